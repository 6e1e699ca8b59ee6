// A whole document from bytes: the container in each of its forms, the top-level record, the page
// manager, pages, objects, embedded items and scripts.
#include "platform/archive.h"
#include "player/player_dlg.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  QuietMessages();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CPlayerDlg dlg;
  dlg.m_bLoading = 1;
  dlg.m_bQuiet = 1;
  CArchive ar(data, size, "fuzz.zld");
  dlg.Serialize(ar);
  return 0;
}
