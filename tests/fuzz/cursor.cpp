// Windows cursor files (.CUR), bitmap and PNG pictures.
#include "platform/cursor_file.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  StartToolkit();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CCursor cursor = LoadCursorFromBytes(data, size);
  return 0;
}
