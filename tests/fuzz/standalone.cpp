// A stand-alone copy from bytes: the tail, then the appended document.
#include <unistd.h>

#include "player/player_dlg.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  QuietMessages();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = ScratchFile("standalone");
  if (!WriteScratch(path, data, size)) return 0;
  {
    CPlayerDlg dlg;
    dlg.m_bLoading = 1;
    dlg.m_bQuiet = 1;
    dlg.m_bNewWindow = 1;  // never a hand-over to another fuzzing process
    dlg.LoadStandalone(path, "");
  }
  ::unlink(path.c_str());
  return 0;
}
