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

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  QuietMessages();
  // The running copy is "show.exe"; its working folder, a private one, holds what the seeds name:
  // the start of a document ("show.zld") and a file that is none ("notes.txt").
  theApp.m_strAppName = "show.exe";
  std::string folder = ScratchFile("handover-XXXXXX");
  if (!::mkdtemp(folder.data()) || ::chdir(folder.c_str()) != 0) {
    std::perror("handover fuzz folder");
    std::abort();
  }
  static const uint8_t document[] = "\x0cQelstudio 29";
  static const uint8_t notes[] = "just text";
  if (!WriteScratch("show.zld", document, sizeof document - 1) || !WriteScratch("notes.txt", notes, sizeof notes - 1))
    std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string fileName, commandLine;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (DecodeHandOver(bytes, fileName, commandLine) != HandOverBytes::kComplete) return 0;
  CPlayerDlg dlg;
  dlg.m_bQuiet = 1;
  const ATOM name = GlobalAddAtom(fileName), line = GlobalAddAtom(commandLine);
  dlg.WindowProc(g_nActivateMsg, name, line);
  // The sender's atom, and the command line's, which the window would have kept.
  GlobalDeleteAtom(name);
  GlobalDeleteAtom(line);
  return 0;
}
