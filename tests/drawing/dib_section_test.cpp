// The 32-bit bottom-up pixel buffer: fills, draws, masked blending and cross-fades.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "canvas.h"
#include "document/dib_section.h"

namespace {

// Blue, green, red, fourth byte of a pixel by memory row (0 = the picture's bottom row).
std::array<BYTE, 4> MemoryPixel(const CDIBSection& dib, int memoryRow, int column) {
  // Pixels take 4 bytes and rows need no padding, so in a buffer 2 wide, row 1, column 0 starts at
  // byte (1 * 2 + 0) * 4 = 8.
  const BYTE* p = dib.GetBits() + (size_t(memoryRow) * dib.Width() + column) * 4;
  return {p[0], p[1], p[2], p[3]};
}

// Sets the fourth byte as well, so that tests can tell whether an operation preserves it.
void Fill(CDIBSection& dib, BYTE b, BYTE g, BYTE r, BYTE fourth) {
  for (size_t i = 0; i < dib.ByteSize(); i += 4) {
    BYTE* p = dib.GetBits() + i;
    p[0] = b;
    p[1] = g;
    p[2] = r;
    p[3] = fourth;
  }
}

TEST(DibSection, NewBufferDrawsNothingUntilCreated) {
  // Before Create the buffer already reports 8 x 8 pixels and 256 bytes, yet it counts as empty
  // and both drawing calls return 0 without touching the canvas.
  CDIBSection dib;
  EXPECT_TRUE(dib.IsEmpty());
  EXPECT_EQ(dib.Width(), 8);
  EXPECT_EQ(dib.ByteSize(), 8u * 8 * 4);
  Canvas c(10, 10);
  EXPECT_EQ(dib.Draw(&c.dc, 0, 0), 0);
  EXPECT_EQ(dib.StretchDraw(&c.dc, 0, 0, 10, 10), 0);
  EXPECT_EQ(c.At(0, 0), kWhite);
  dib.Create(2, 2, 32, 0);
  EXPECT_FALSE(dib.IsEmpty());
  EXPECT_NE(dib.Draw(&c.dc, 0, 0), 0);
  EXPECT_EQ(c.At(1, 1), kBlack);  // zero-filled
  EXPECT_EQ(c.At(2, 2), kWhite);

  CDIBSection vga;
  // Without further arguments the pixels still take 4 bytes: 640 * 480 * 4 = 1228800.
  vga.Create(640, 480);
  EXPECT_EQ(vga.ByteSize(), 1228800u);
}

TEST(DibSection, FromRgb24StoresRowsBottomUpWithOpaqueFourthByte) {
  const BYTE rgb[] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 10, 20, 30};  // red green / blue (10,20,30)
  CDIBSection dib;
  dib.FromRGB24(rgb, 2, 2);
  // Memory row 1 is the picture's top row, so its first pixel is red, stored as blue, green, red.
  // The bottom right pixel (10, 20, 30) is in row 0 as 30, 20, 10.
  EXPECT_EQ(MemoryPixel(dib, 1, 0), (std::array<BYTE, 4>{0, 0, 255, 255}));
  EXPECT_EQ(MemoryPixel(dib, 0, 1), (std::array<BYTE, 4>{30, 20, 10, 255}));

  Canvas c(6, 6);
  dib.Draw(&c.dc, 1, 1);
  EXPECT_EQ(c.At(1, 1), kRed);
  EXPECT_EQ(c.At(2, 1), kGreen);
  EXPECT_EQ(c.At(1, 2), kBlue);
  // Doubled from (2, 2), each pixel covers a 2 x 2 block: red ends at (3, 3), green begins at
  // column 4, and (5, 5) shows the bottom right pixel.
  dib.StretchDraw(&c.dc, 2, 2, 4, 4);
  EXPECT_EQ(c.At(3, 3), kRed);
  EXPECT_EQ(c.At(4, 3), kGreen);
  EXPECT_EQ(c.At(5, 5), RGB(10, 20, 30));
}

TEST(DibSection, GrabFromDcCopiesTheRectangleAndDrawsItBack) {
  Canvas c(12, 8);
  // Painted before the window origin moves, so these rectangles are in device pixels.
  c.dc.FillSolidRect({2, 1, 4, 2}, kRed);
  c.dc.FillSolidRect({2, 2, 4, 3}, kBlue);
  c.dc.SetWindowOrg(1, 0);  // logical (3, 1) is device (2, 1)
  CDIBSection dib;
  ASSERT_TRUE(dib.GrabFromDC(&c.dc, 3, 1, 2, 2));
  // The fourth byte is 0 after a grab, whereas FromRGB24 sets it to 255.
  EXPECT_EQ(MemoryPixel(dib, 1, 0), (std::array<BYTE, 4>{0, 0, 255, 0}));  // the top row is the last in memory
  EXPECT_EQ(MemoryPixel(dib, 0, 1), (std::array<BYTE, 4>{255, 0, 0, 0}));
  // Drawing goes through the origin too: logical column 9 is device column 8.
  dib.Draw(&c.dc, 9, 5);
  EXPECT_EQ(c.At(8, 5), kRed);
  EXPECT_EQ(c.At(9, 6), kBlue);

  CDC none;
  // A DC without a device makes the grab fail, but the buffer still takes the new size 3 x 2 and
  // is cleared, so the earlier picture is gone.
  EXPECT_FALSE(dib.GrabFromDC(&none, 0, 0, 3, 2));
  EXPECT_EQ(dib.Width(), 3);
  EXPECT_EQ(dib.Height(), 2);
  EXPECT_EQ(MemoryPixel(dib, 0, 0), (std::array<BYTE, 4>{0, 0, 0, 0}));
}

TEST(DibSection, FromBitmapNeedsTheReadingCapability) {
  Canvas c(3, 2, kGreen);
  CDIBSection dib;
  // Success returns the number of rows read, here 2.
  EXPECT_EQ(dib.FromBitmap(c.bitmap, &c.dc), 2);
  EXPECT_EQ(dib.Width(), 3);
  EXPECT_EQ(MemoryPixel(dib, 1, 2), (std::array<BYTE, 4>{0, 255, 0, 0}));
  // Leaving only RC_BITBLT takes away the capability to read DIB bits, and the same call then
  // returns 0.
  c.dc.SetRasterCaps(RC_BITBLT);
  EXPECT_EQ(dib.FromBitmap(c.bitmap, &c.dc), 0);
  EXPECT_EQ(dib.FromBitmap(c.bitmap, nullptr), 0);
}

// A 4 x 4 sheet: 2 x 2 faces for states 0, 1, 2 and the masks; each face red on its top row and
// blue on its bottom row, with the state's number in green.
std::vector<BYTE> Sheet(int width, BYTE maskRed, BYTE maskGreen, BYTE maskBlue) {
  const int height = 4;
  std::vector<BYTE> s(size_t(width) * height * 3, 0);
  auto put = [&](int x, int y, BYTE r, BYTE g, BYTE b) {
    BYTE* p = &s[(size_t(y) * width + x) * 3];
    p[0] = r;
    p[1] = g;
    p[2] = b;
  };
  // The integer half: a sheet 5 wide has faces of 2 columns, and the mask area takes the remaining
  // 3.
  const int w = width / 2;
  // State 0 is at the top left, 1 at the top right and 2 at the bottom left; the bottom right
  // quarter is the mask.
  const int origins[3][2] = {{0, 0}, {w, 0}, {0, 2}};
  for (int state = 0; state < 3; ++state)
    for (int j = 0; j < w; ++j) {
      put(origins[state][0] + j, origins[state][1], 200, BYTE(state * 50), 0);
      put(origins[state][0] + j, origins[state][1] + 1, 0, BYTE(state * 50), 200);
    }
  for (int i = 2; i < 4; ++i)
    for (int j = w; j < width; ++j) put(j, i, maskRed, maskGreen, maskBlue);
  return s;
}

TEST(DibSection, MaskedDrawBlendsTheStatesFaceUprightOverTheDc) {
  for (int state : {0, 1, 2}) {
    Canvas c(6, 6, kBlack);
    // A mask of 255 must give the face exactly: 200 stays 200, although (200 * 255) >> 8 would be
    // 199.
    std::vector<BYTE> sheet = Sheet(4, 255, 255, 255);
    CDIBSection dib;
    dib.DrawMasked(&c.dc, 1, 1, sheet.data(), 4, 4, state);
    EXPECT_EQ(c.At(1, 1), RGB(200, state * 50, 0)) << state;  // the face's top row on top
    EXPECT_EQ(c.At(2, 2), RGB(0, state * 50, 200)) << state;
    EXPECT_EQ(c.At(3, 3), kBlack);
  }
  // Each state reads its own channel of the mask: 0 keeps the background, 128 halves over black.
  struct Case {
    int state;
    BYTE r, g, b;
    COLORREF expectTop;
  };
  // The mask's red serves state 0, green state 1 and blue state 2. For state 1, 128 turns 200 into
  // 100 and 50 into 25; for state 2, 254 turns 200 into 198 although red and green are 255.
  const Case cases[] = {{0, 128, 0, 0, RGB((200 * 128) >> 8, 0, 0)},
                        {0, 0, 255, 255, kBlack},
                        {1, 0, 128, 0, RGB((200 * 128) >> 8, (50 * 128) >> 8, 0)},
                        {2, 255, 255, 254, RGB((200 * 254) >> 8, (100 * 254) >> 8, 0)}};
  for (const Case& k : cases) {
    Canvas c(4, 4, kBlack);
    std::vector<BYTE> sheet = Sheet(4, k.r, k.g, k.b);
    CDIBSection dib;
    dib.DrawMasked(&c.dc, 0, 0, sheet.data(), 4, 4, k.state);
    EXPECT_EQ(c.At(0, 0), k.expectTop) << "state " << k.state;
  }
}

TEST(DibSection, MaskedDrawWithOddSheetWidthUsesTheIntegerHalf) {
  std::vector<BYTE> sheet = Sheet(5, 255, 255, 255);  // faces of 2 columns; the fifth is ignored
  Canvas c(5, 3, kWhite);
  CDIBSection dib;
  dib.DrawMasked(&c.dc, 0, 0, sheet.data(), 5, 4, 0);
  EXPECT_EQ(c.At(1, 0), RGB(200, 0, 0));
  EXPECT_EQ(c.At(2, 0), kWhite);
  Canvas none(2, 2, kWhite);
  // Half of a sheet 1 wide is 0 columns, so nothing is drawn; a null sheet likewise leaves the
  // canvas alone.
  dib.DrawMasked(&none.dc, 0, 0, sheet.data(), 1, 4, 0);
  dib.DrawMasked(&none.dc, 0, 0, nullptr, 4, 4, 0);
  EXPECT_EQ(none.At(0, 0), kWhite);
}

TEST(DibSection, CrossFadeWeighsTheTwoBuffersAndKeepsTheFourthByte) {
  CDIBSection black, white, out;
  black.Create(4, 3);
  white.Create(4, 3);
  out.Create(4, 3);
  Fill(white, 255, 255, 255, 255);
  Fill(out, 1, 1, 1, 77);
  // The weights are 255 - t for the first buffer and t for the second, and the sum is shifted
  // right by 8. Full white therefore gives (255 * 255) >> 8 = 254, not 255.
  out.CrossFade(black, white, 255);
  EXPECT_EQ(MemoryPixel(out, 2, 3), (std::array<BYTE, 4>{254, 254, 254, 77}));
  out.CrossFade(white, black, 0);
  EXPECT_EQ(MemoryPixel(out, 0, 0), (std::array<BYTE, 4>{254, 254, 254, 77}));

  CDIBSection a, b;
  a.Create(4, 3);
  b.Create(4, 3);
  Fill(a, 10, 100, 200, 0);
  Fill(b, 250, 50, 0, 0);
  // At 64 the weights are 191 and 64: blue is (1910 + 16000) >> 8 = 69, green 87 and red 149.
  out.CrossFade(a, b, 64);
  EXPECT_EQ(MemoryPixel(out, 1, 1), (std::array<BYTE, 4>{BYTE((10 * 191 + 250 * 64) >> 8),
                                                           BYTE((100 * 191 + 50 * 64) >> 8),
                                                           BYTE((200 * 191) >> 8), 77}));
  // Only the area every buffer covers is blended.
  CDIBSection small;
  // The common area is memory row 0, columns 0 and 1; pixels outside it keep their 9s.
  small.Create(2, 1);
  Fill(out, 9, 9, 9, 9);
  out.CrossFade(small, white, 255);
  EXPECT_EQ(MemoryPixel(out, 0, 1), (std::array<BYTE, 4>{254, 254, 254, 9}));
  EXPECT_EQ(MemoryPixel(out, 0, 2), (std::array<BYTE, 4>{9, 9, 9, 9}));
  EXPECT_EQ(MemoryPixel(out, 1, 0), (std::array<BYTE, 4>{9, 9, 9, 9}));
  Fill(out, 9, 9, 9, 9);
  // The small buffer limits the area even as the second operand with weight 0.
  out.CrossFade(white, small, 0);
  EXPECT_EQ(MemoryPixel(out, 0, 2), (std::array<BYTE, 4>{9, 9, 9, 9}));
}

}  // namespace
