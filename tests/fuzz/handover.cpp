// The hand-over of a later start as the running instance takes it: the bytes from the socket
// decoded, then the main window's handling of the message (the sender's executable name, its
// command line, the document that names: a ZLD document, another file, or none).
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "platform/global_atoms.h"
#include "platform/single_instance.h"
#include "player/player_app.h"
#include "player/player_dlg.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// The running copy's working folder, a private one, and the fuzzer's own.
std::string g_folder;
int g_fuzzerFolder = -1;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  QuietMessages();
  // The running copy is "show.exe"; its working folder holds what the seeds name: the start of a
  // document ("show.zld") and a file that is none ("notes.txt").
  theApp.m_strAppName = "show.exe";
  g_folder = ScratchFile("handover-XXXXXX");
  g_fuzzerFolder = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  static const uint8_t document[] = "\x0cQelstudio 29";
  static const uint8_t notes[] = "just text";
  if (g_fuzzerFolder < 0 || !::mkdtemp(g_folder.data()) ||
      !WriteScratch(g_folder + "/show.zld", document, sizeof document - 1) ||
      !WriteScratch(g_folder + "/notes.txt", notes, sizeof notes - 1)) {
    std::perror("handover fuzz folder");
    std::abort();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string fileName, commandLine;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (DecodeHandOver(bytes, fileName, commandLine) != HandOverBytes::kComplete) return 0;
  // Only while the window takes the message: the fuzzer's own paths are relative to its folder.
  if (::chdir(g_folder.c_str()) != 0) std::abort();
  {
    CPlayerDlg dlg;
    dlg.m_bQuiet = 1;
    const ATOM name = GlobalAddAtom(fileName), line = GlobalAddAtom(commandLine);
    dlg.WindowProc(g_nActivateMsg, name, line);
    // The sender's atom, and the command line's, which the window would have kept.
    GlobalDeleteAtom(name);
    GlobalDeleteAtom(line);
  }
  if (::fchdir(g_fuzzerFolder) != 0) std::abort();
  return 0;
}
