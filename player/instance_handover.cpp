// One instance of a single-instance project: the second start hands its command line to the first.
#include "platform/archive.h"
#include "platform/file_system.h"
#include "platform/global_atoms.h"
#include "platform/message_loop.h"
#include "player/main_window_modules.h"
#include "player/player_app.h"
#include "player/player_dlg.h"

DWORD g_dwMutexError = ERROR_SUCCESS;

namespace {

// How long a later start waits for the running instance to take its hand-over.
constexpr int kHandOverTimeoutMs = 10000;
constexpr size_t kMaxHandedCommandLine = 1024;

constexpr size_t kMaxHandedFileName = 256;
// The first archive string of a ZLD document, the magic word and its version, fits in these.
constexpr size_t kZldTestBytes = 1024;
constexpr UINT kPendingDocumentPeriodMs = 100;

// Whether the first archive string holds the magic word of a ZLD document.
bool BeginsWithZldMagic(const std::vector<uint8_t>& start) {
  try {
    CArchive ar(start.data(), start.size(), "");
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
  if (LOWORD(fileNameAtom) != 0 &&
      GlobalGetAtomName(LOWORD(fileNameAtom)).substr(0, kMaxHandedFileName) != theApp.m_strAppName)
    return;
  SetForegroundWindow();
  g_atomPendingCmdLine = static_cast<ATOM>(commandLineAtom);
  m_args.Parse(GlobalGetAtomName(g_atomPendingCmdLine).substr(0, kMaxHandedCommandLine));
  if (m_pModules) m_pModules->ApplyCommandLine();
  const char* document = m_args.GetAt(0);
  if (!document) return;
  const std::string written = document;
  std::string path = written;
  if (path.find_first_of("\\/") == std::string::npos) path = "./" + path;
  std::vector<uint8_t> start;
  if (!ReadRegularFileStart(path, kZldTestBytes, start)) return;
  if (!BeginsWithZldMagic(start)) {
    SendMessage(WM_DELETE_ATOM, g_atomPendingCmdLine);
    return;
  }
  if (CPage* page = m_pages.GetCurrentPage()) {
    page->m_scriptClose.m_strName = page->m_strName;
    RunScript(page->m_scriptClose);
  }
  StopAllScripts();
  m_strPendingDocument = written;
  m_strPendingPage.clear();
  m_bScriptRunning = 0;
  SetTimer(kPendingDocumentTimer, kPendingDocumentPeriodMs);
}
