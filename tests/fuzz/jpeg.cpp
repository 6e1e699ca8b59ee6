// JPEG data in memory, as documents store it.
#include "imaging/img_lib.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  UINT width = 0, height = 0;
  CRgbBuffer picture = ImgLoadJpegMemory(data, size, &width, &height);
  return 0;
}
