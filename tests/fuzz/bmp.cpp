// BMP files, read from a file as the player reads them.
#include "imaging/img_lib.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = ScratchFile("picture.bmp");
  if (!WriteScratch(path, data, size)) return 0;
  UINT width = 0, height = 0;
  CRgbBuffer picture = ImgLoadBmpFile(path.c_str(), &width, &height);
  return 0;
}
