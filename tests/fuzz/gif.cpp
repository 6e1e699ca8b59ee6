// An animated GIF object's block: the file parsed into frames, then the first frames drawn in turn,
// opaque and with their key colour, as the object shows them.
#include <algorithm>

#include "objects/gif_decoder.h"
#include "platform/drawing/dc.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CGifDecoder gif;
  if (!gif.LoadFromMemory(data, size)) return 0;
  CScreenDC screen;
  CDC dc;
  CBitmap surface;
  if (!dc.CreateCompatibleDC(&screen) || !surface.CreateCompatibleBitmap(&screen, 64, 48)) return 0;
  dc.SelectObject(surface);
  gif.GetBackgroundColor();
  // Drawing is what costs: a few frames show every disposal after every other.
  const int frames = std::min(gif.GetFrameCount(), 6);
  for (int pass = 0; pass < 2; ++pass) {
    gif.SetUseOwnKey(pass == 0);
    for (int frame = 0; frame < frames; ++frame) gif.DrawFrame(dc, 5, -3, frame, frame & 1, RGB(255, 0, 255));
  }
  return 0;
}
