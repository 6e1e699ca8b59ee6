// One instance of a single-instance project: the second start hands its command line to the first.
#include "platform/archive.h"
#include "platform/file_system.h"
#include "platform/global_atoms.h"
#include "platform/message_loop.h"
#include "player/player_app.h"
#include "player/player_dlg.h"

DWORD g_dwMutexError = ERROR_SUCCESS;

namespace {

// How long a later start waits for the running instance to take its hand-over.
constexpr int kHandOverTimeoutMs = 10000;
constexpr size_t kMaxHandedCommandLine = 1024;

// Whether the file begins with the magic word of a ZLD document.
bool IsZldDocument(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (!ReadFileBytes(path, bytes, uint64_t{1} << 30)) return false;
  try {
    CArchive ar(bytes.data(), bytes.size(), path);
    return ar.ReadString().find("Qelstudio") != std::string::npos;
  } catch (const CArchiveException&) {
    return false;
  }
}

}  // namespace

BOOL CPlayerDlg::HandOverToRunningInstance(const std::string& exeFileName,
                                           const std::vector<std::string>& args) {
  return SendHandOver(m_szInstanceGuid, exeFileName, args, kHandOverTimeoutMs);
}

void CPlayerDlg::AcceptHandOvers() { m_instanceMutex.AcceptHandOvers(g_nActivateMsg); }

void CPlayerDlg::OnActivateMessage(WPARAM fileNameAtom, LPARAM commandLineAtom) {
  if (LOWORD(fileNameAtom) != 0 && GlobalGetAtomName(LOWORD(fileNameAtom)) != theApp.m_strAppName) return;
  const ATOM commandLine = static_cast<ATOM>(commandLineAtom);
  ShowWindow(SW_SHOW);
  m_args.Parse(GlobalGetAtomName(commandLine).substr(0, kMaxHandedCommandLine));
  const char* document = m_args.GetAt(0);
  if (document && IsZldDocument(document) && OpenDocument(document)) {
    ApplyDocumentToWindow();
    UpdateWindow();
  }
  GlobalDeleteAtom(commandLine);
}
