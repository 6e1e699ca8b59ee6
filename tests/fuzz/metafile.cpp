// A Metafile object's picture: the records checked, then played into a rectangle and into a
// mirrored one.
#include <vector>

#include "objects/metafile_player.h"
#include "platform/drawing/dc.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::unique_ptr<CMMetaFile> picture = CMMetaFile::FromBits(std::vector<BYTE>(data, data + size));
  if (!picture) return 0;
  CScreenDC screen;
  CDC dc;
  CBitmap surface;
  if (!dc.CreateCompatibleDC(&screen) || !surface.CreateCompatibleBitmap(&screen, 64, 48)) return 0;
  dc.SelectObject(surface);
  picture->Draw(dc, RECT{2, 3, 60, 40});
  picture->Draw(dc, RECT{50, 40, 10, 0});
  return 0;
}
