// Drawing GIF frames: transparency by the GIF's own key or the object's, disposal of the previous
// frame, and devices that cannot draw transparently.
#include <gtest/gtest.h>

#include <cstring>

#include "drawing/canvas.h"
#include "objects/gif_decoder.h"
#include "support/gif_writer.h"
#include "support/malloc_probe.h"

namespace {

// Index 0 white, 1 and 2 red, 3 green.
const std::vector<uint8_t> kColors = {255, 255, 255, 255, 0, 0, 255, 0, 0, 0, 255, 0};

TestGifImage Image(uint16_t left, uint16_t top, uint16_t w, uint16_t h, std::vector<uint8_t> pixels) {
  TestGifImage image;
  image.left = left;
  image.top = top;
  image.width = w;
  image.height = h;
  image.minCodeSize = 2;
  image.pixels = std::move(pixels);
  return image;
}

void Load(CGifDecoder& gif, const CTestGif& file) {
  std::vector<uint8_t> block = file.Block();
  ASSERT_TRUE(gif.LoadFromMemory(block.data(), block.size()));
}

RGBQUAD PaletteEntry(const CGifDecoder& gif, int frame, int index) {
  RGBQUAD q;
  std::memcpy(&q, gif.FrameDib(frame).data() + 40 + 4 * index, sizeof q);
  return q;
}

TEST(GifDrawing, TheOwnKeyLeavesOutEveryPixelOfItsColour) {
  CGifDecoder gif;
  Load(gif, CTestGif(4, 1, kColors).Control(0, 0, 1).Image(Image(0, 0, 4, 1, {0, 1, 2, 3})));
  Canvas c(6, 1, kBlue);
  gif.DrawFrame(c.dc, 1, 0, 0, FALSE, kGreen);  // the object's flag and key do not count
  EXPECT_EQ(c.Pixels(), (std::vector<COLORREF>{kBlue, kWhite, kBlue, kBlue, kGreen, kBlue}));
}

TEST(GifDrawing, TheObjectsKeyGoesIntoTheFramesPaletteForGood) {
  CGifDecoder gif;
  const TestGifImage image = Image(0, 0, 3, 1, {0, 1, 3});
  Load(gif, CTestGif(3, 1, kColors).Image(image).Image(image).Control(0, 0, 1).Image(image));
  gif.SetUseOwnKey(FALSE);
  Canvas c(3, 1, kBlue);
  gif.DrawFrame(c.dc, 0, 0, 2, TRUE, kGreen);
  // Index 1 now holds the key, and the key's pixels (index 3 too) are left out.
  EXPECT_EQ(c.Pixels(), (std::vector<COLORREF>{kWhite, kBlue, kBlue}));
  RGBQUAD q = PaletteEntry(gif, 2, 1);
  EXPECT_EQ(RGB(q.rgbRed, q.rgbGreen, q.rgbBlue), kGreen);
  q = PaletteEntry(gif, 1, 1);
  EXPECT_EQ(RGB(q.rgbRed, q.rgbGreen, q.rgbBlue), kRed);  // other frames keep theirs

  // Drawn without transparency afterwards, the frame shows the key it was given.
  c.Clear(kBlue);
  gif.DrawFrame(c.dc, 0, 0, 2, FALSE, kBlack);
  EXPECT_EQ(c.Pixels(), (std::vector<COLORREF>{kWhite, kGreen, kGreen}));
}

TEST(GifDrawing, DisposalOfThePreviousFrame) {
  // Background index 3 (green). Frame 0 fills the screen red and asks to be restored to the
  // background (8); frame 1 asks to be restored to the previous (12); frame 2 is small.
  CTestGif file(4, 2, kColors, 3);
  file.Control(2, 10).Image(Image(0, 0, 4, 2, {1, 1, 1, 1, 1, 1, 1, 1}));
  file.Control(3, 10).Image(Image(2, 0, 2, 2, {0, 0, 0, 0}));
  file.Image(Image(3, 1, 1, 1, {0}));
  CGifDecoder gif;
  Load(gif, file);
  gif.SetUseOwnKey(FALSE);
  Canvas c(6, 3, kBlue);
  gif.DrawFrame(c.dc, 1, 1, 0, FALSE, 0);
  gif.DrawFrame(c.dc, 1, 1, 1, FALSE, 0);
  // The background fills frame 1's size at the GIF's origin, then frame 1 goes to its place.
  EXPECT_EQ(c.Rows(kGreen), (std::vector<std::string>{"......", ".##...", ".##..."}));
  EXPECT_EQ(c.Rows(kWhite), (std::vector<std::string>{"......", "...##.", "...##."}));
  c.Clear(kBlue);
  gif.DrawFrame(c.dc, 1, 1, 2, FALSE, 0);
  // Frame 0 (two back) first, then frame 2.
  EXPECT_EQ(c.Rows(kRed), (std::vector<std::string>{"......", ".####.", ".###.."}));
  EXPECT_EQ(c.At(4, 2), kWhite);

  // Frame 0 starts afresh: no disposal before it.
  c.Clear(kBlue);
  gif.DrawFrame(c.dc, 1, 1, 0, FALSE, 0);
  EXPECT_EQ(c.Rows(kRed), (std::vector<std::string>{"......", ".####.", ".####."}));
}

TEST(GifDrawing, AFramePastTheDevicesEdgesDrawsWhatShowsOfTheWholeFrame) {
  // A 5 x 4 frame of every index, index 1 the GIF's key, drawn whole on a large canvas and cut by
  // the edges of a small one.
  std::vector<uint8_t> pixels;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 5; ++x) pixels.push_back(static_cast<uint8_t>((x + 2 * y) % 4));
  for (BOOL ownKey : {FALSE, TRUE}) {
    SCOPED_TRACE(ownKey);
    CGifDecoder gif;
    Load(gif, CTestGif(5, 4, kColors).Control(0, 0, 1).Image(Image(0, 0, 5, 4, pixels)));
    gif.SetUseOwnKey(ownKey);
    Canvas whole(7, 6, kBlue);
    gif.DrawFrame(whole.dc, 1, 1, 0, FALSE, 0);
    for (POINT at : {POINT{-2, -1}, POINT{1, 1}, POINT{2, -3}, POINT{-4, 0}, POINT{3, 2}}) {
      Canvas part(3, 2, kBlue);
      gif.DrawFrame(part.dc, at.x, at.y, 0, FALSE, 0);
      for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
          const int fx = x - at.x, fy = y - at.y;  // the frame's pixel here, if any
          const bool inside = fx >= 0 && fx < 5 && fy >= 0 && fy < 4;
          EXPECT_EQ(part.At(x, y), inside ? whole.At(1 + fx, 1 + fy) : kBlue)
              << "at " << at.x << "," << at.y << " pixel " << x << "," << y;
        }
    }
  }
}

TEST(GifDrawing, AFrameFarLargerThanTheDeviceTakesNoBitmapOfItsSize) {
  if (!CanProbeMalloc()) GTEST_SKIP() << "no allocator hooks in this build";
  // 2,000 x 2,000 of one index: its whole bitmap would take 16 MB at 32 bits a pixel.
  CTestGif file(2000, 2000, kColors);
  file.Image(Image(0, 0, 2000, 2000, std::vector<uint8_t>(size_t(2000) * 2000, 3)));
  CGifDecoder gif;
  Load(gif, file);
  Canvas c(3, 2, kBlue);
  const size_t largest = LargestMallocDuring([&] { gif.DrawFrame(c.dc, -500, -700, 0, FALSE, 0); });
  EXPECT_LT(largest, size_t(1) << 20);
  EXPECT_EQ(c.Pixels(), std::vector<COLORREF>(6, kGreen));
}

TEST(GifDrawing, TransparencyNeedsADeviceThatCanDrawIt) {
  CGifDecoder gif;
  Load(gif, CTestGif(2, 1, kColors).Control(0, 0, 1).Image(Image(0, 0, 2, 1, {0, 1})));
  Canvas c(2, 1, kBlue);
  c.dc.SetRasterCaps(RC_BITBLT);
  gif.DrawFrame(c.dc, 0, 0, 0, FALSE, 0);
  EXPECT_EQ(c.Pixels(), (std::vector<COLORREF>{kBlue, kBlue}));
  gif.SetUseOwnKey(FALSE);
  gif.DrawFrame(c.dc, 0, 0, 0, FALSE, 0);  // not transparent: copied
  EXPECT_EQ(c.Pixels(), (std::vector<COLORREF>{kWhite, kRed}));
}

TEST(GifDrawing, IndexesBeyondTheTableDrawBlackAndFramesBeyondTheCountNothing) {
  CGifDecoder gif;
  const std::vector<uint8_t> two = {255, 255, 255, 255, 0, 0};
  Load(gif, CTestGif(3, 1, two).Control(0, 0, 255).Image(Image(0, 0, 3, 1, {0, 1, 3})));
  Canvas c(3, 1, kBlue);
  gif.DrawFrame(c.dc, 0, 0, 1, FALSE, 0);
  gif.DrawFrame(c.dc, 0, 0, -1, FALSE, 0);
  EXPECT_EQ(c.Pixels(), (std::vector<COLORREF>{kBlue, kBlue, kBlue}));
  // Transparent index 255 of a 2-colour table: its padded entry takes the object's key.
  gif.SetUseOwnKey(FALSE);
  gif.DrawFrame(c.dc, 0, 0, 0, TRUE, kGreen);
  EXPECT_EQ(c.Pixels(), (std::vector<COLORREF>{kWhite, kRed, kBlack}));
  RGBQUAD q = PaletteEntry(gif, 0, 255);
  EXPECT_EQ(RGB(q.rgbRed, q.rgbGreen, q.rgbBlue), kGreen);
}

}  // namespace
