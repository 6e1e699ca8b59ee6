// Blits, raster operations, key colours and DIBs.
#include <gtest/gtest.h>

#include <cstring>

#include "canvas.h"

namespace {

// A 24-bit DIB of w x h pixels given top row first; stored bottom-up or top-down.
struct Dib24 {
  // The constructor sets only the size, the sign of the height and the bit count; tests change
  // other header fields afterwards.
  BITMAPINFO info{};
  std::vector<uint8_t> bits;
  Dib24(int w, int h, const std::vector<COLORREF>& topDown, bool bottomUp) {
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = bottomUp ? h : -h;
    info.bmiHeader.biBitCount = 24;
    // DIB rows are padded to a multiple of 4 bytes: w = 2 needs 6 bytes and gets (48 + 31) / 32 *
    // 4 = 8, w = 3 needs 9 and gets 12.
    int stride = ((w * 24 + 31) / 32) * 4;
    // The padding keeps the value 0xEE, so code that steps by w * 3 instead of the stride would
    // pick up bytes that belong to no pixel.
    bits.assign(size_t(stride) * h, 0xEE);
    for (int y = 0; y < h; ++y) {
      // A positive biHeight means the bottom row comes first in memory: with h = 2, picture row 0
      // goes to memory row 1. With a negative height the rows keep their order.
      int row = bottomUp ? h - 1 - y : y;
      for (int x = 0; x < w; ++x) {
        COLORREF c = topDown[size_t(y) * w + x];
        uint8_t* p = &bits[size_t(row) * stride + x * 3];
        // A 24-bit DIB stores blue first, the reverse of the byte order of a COLORREF, so the
        // channels are written one by one.
        p[0] = GetBValue(c);
        p[1] = GetGValue(c);
        p[2] = GetRValue(c);
      }
    }
  }
};

// Checks each raster operation on a 2 x 2 block in the middle of a 4 x 4 canvas, so that both the
// combined colour and the limits of the rectangle are tested.
TEST(Blits, RasterOperationsCombineSourceAndDestination) {
  struct Case {
    DWORD rop;
    COLORREF expect;
  };
  // The channels are chosen so that the results differ. For red, 0xF0 and 0x3C give 0x30 with AND
  // and 0xFC with OR, while NOTSRCCOPY ignores the destination and gives 0x0F.
  const COLORREF src = RGB(0xF0, 0x0F, 0x33), dst = RGB(0x3C, 0x3C, 0xFF);
  const Case cases[] = {{SRCCOPY, src},
                        {SRCAND, RGB(0x30, 0x0C, 0x33)},
                        {SRCPAINT, RGB(0xFC, 0x3F, 0xFF)},
                        {NOTSRCCOPY, RGB(0x0F, 0xF0, 0xCC)}};
  for (const Case& k : cases) {
    Canvas from(4, 4, src), to(4, 4, dst);
    // The block covers (1, 1) to (2, 2); (0, 0) and (3, 3) touch it diagonally and must keep the
    // destination colour.
    EXPECT_TRUE(to.dc.BitBlt(1, 1, 2, 2, &from.dc, 0, 0, k.rop));
    EXPECT_EQ(to.At(1, 1), k.expect) << std::hex << k.rop;
    EXPECT_EQ(to.At(2, 2), k.expect);
    EXPECT_EQ(to.At(0, 0), dst);
    EXPECT_EQ(to.At(3, 3), dst);
  }
}

// Goes from colour to monochrome and back. On the way in the source DC's background colour decides
// what becomes white; on the way out the destination DC's two colours replace white and black.
TEST(Blits, MonochromeConversionsFollowTheBackgroundAndTextColours) {
  Canvas colour(4, 1, kRed);
  // The left half is blue and the right half stays red, so pixels 0 and 3 stand for the two
  // outcomes.
  colour.dc.FillSolidRect({0, 0, 2, 1}, kBlue);
  CDC monoDc;
  monoDc.CreateCompatibleDC(&colour.dc);
  CBitmap mono;
  // One plane of one bit per pixel makes the bitmap monochrome. No initial bits are needed because
  // the blit below writes all four pixels.
  ASSERT_TRUE(mono.CreateBitmap(4, 1, 1, 1, nullptr));
  EXPECT_TRUE(mono.IsMonochrome());
  monoDc.SelectObject(mono);
  colour.dc.SetBkColor(kBlue);  // the source's background colour becomes white
  monoDc.BitBlt(0, 0, 4, 1, &colour.dc, 0, 0, SRCCOPY);
  EXPECT_EQ(monoDc.GetPixel(0, 0), kWhite);
  EXPECT_EQ(monoDc.GetPixel(3, 0), kBlack);

  // The green background must vanish completely, since white bits turn into blue and black bits
  // into red.
  Canvas back(4, 1, kGreen);
  back.dc.SetTextColor(kRed);  // black becomes the text colour, white the background colour
  back.dc.SetBkColor(kBlue);
  back.dc.BitBlt(0, 0, 4, 1, &monoDc, 0, 0, SRCCOPY);
  EXPECT_EQ(back.At(0, 0), kBlue);
  EXPECT_EQ(back.At(3, 0), kRed);
}

TEST(Blits, CopyHonoursOriginsClipAndOverlap) {
  Canvas c(10, 10);
  // The red block covers 0 to 2 on both axes. Copied one pixel down and right, its corner (2, 2)
  // lands on (3, 3), and (4, 4) is outside the target.
  c.dc.FillRect({0, 0, 3, 3}, CBrush(kRed));
  c.dc.BitBlt(1, 1, 3, 3, &c.dc, 0, 0, SRCCOPY);  // overlapping: reads the pixels as they were
  EXPECT_EQ(c.At(3, 3), kRed);
  EXPECT_EQ(c.At(4, 4), kWhite);

  Canvas to(10, 10);
  // A window origin of (-5, -5) puts logical (0, 0) on device (5, 5), so the 4 x 4 copy aims at
  // device pixels 5 to 8.
  to.dc.SetWindowOrg(-5, -5);
  CRgn clip;
  // The clip region is in device units and is not moved by the window origin: it admits pixels 0
  // to 6. Device (7, 7) would receive the red source pixel (2, 2), so white there shows that the
  // clip worked.
  clip.CreateRectRgn(0, 0, 7, 7);
  to.dc.SelectClipRgn(&clip);
  to.dc.BitBlt(0, 0, 4, 4, &c.dc, 0, 0, SRCCOPY);
  EXPECT_EQ(to.At(5, 5), kRed);
  EXPECT_EQ(to.At(6, 6), kRed);
  EXPECT_EQ(to.At(7, 7), kWhite);  // clipped
  EXPECT_EQ(to.At(4, 4), kWhite);
}

TEST(Blits, StretchBltRepeatsAndSkipsPixels) {
  Canvas src(2, 1);
  src.dc.FillSolidRect({0, 0, 1, 1}, kRed);
  src.dc.FillSolidRect({1, 0, 2, 1}, kBlue);
  Canvas to(6, 2);
  // Two columns spread over four, so source column x fills columns 2x and 2x + 1; the single
  // source row is repeated in both target rows.
  to.dc.StretchBlt(0, 0, 4, 2, &src.dc, 0, 0, 2, 1, SRCCOPY);
  EXPECT_EQ(to.Rows(kRed)[0], "##....");
  EXPECT_EQ(to.Rows(kBlue)[1], "..##..");
  Canvas small(1, 1);
  small.dc.SetStretchBltMode(COLORONCOLOR);  // the pixels dropped leave no trace
  // The 4 x 2 area is red in its left half and blue in its right. One pixel is kept, the top left
  // one, hence red.
  small.dc.StretchBlt(0, 0, 1, 1, &to.dc, 0, 0, 4, 2, SRCCOPY);
  EXPECT_EQ(small.At(0, 0), kRed);
  small.Clear(kWhite);
  // An extreme enlargement must still succeed. Pixel 0 lies 5 into the target, and 5 * 2 /
  // 2000000000 is 0, so it shows the red source column. The extent times the source width no
  // longer fits a signed 32-bit integer.
  EXPECT_TRUE(small.dc.StretchBlt(-5, -5, 2000000000, 2000000000, &src.dc, 0, 0, 2, 1, SRCCOPY));
  EXPECT_EQ(small.At(0, 0), kRed);
}

TEST(Blits, TransparentBlitLeavesKeyColouredPixelsUntouched) {
  const COLORREF key = RGB(255, 0, 255);
  Canvas src(4, 4, key);
  src.dc.FillSolidRect({1, 1, 3, 3}, kBlue);
  Canvas to(6, 6, kGreen);
  // The red strip makes the background uneven, so a key pixel painted over with a single colour
  // would be noticed.
  to.dc.FillSolidRect({0, 0, 6, 1}, kRed);
  // Taken before the blit, because pixels under the key colour are compared with what was there.
  std::vector<COLORREF> before = to.Pixels();
  ASSERT_TRUE(to.dc.TransparentBlt(1, 0, 4, 4, &src.dc, 0, 0, 4, 4, key));
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x) {
      // The blue square sits at 1 to 2 in the source; drawn at (1, 0) it lands on columns 2 to 3
      // and rows 1 to 2.
      bool picture = x >= 2 && x < 4 && y >= 1 && y < 3;
      EXPECT_EQ(to.At(x, y), picture ? kBlue : before[size_t(y) * 6 + x]) << x << "," << y;
    }
}

TEST(Dibs, StretchDIBitsOfTwoByTwoToFourByFourRepeatsPixels) {
  const std::vector<COLORREF> picture = {kRed, kGreen, kBlue, kWhite};
  // Both storage orders hold the same picture and must draw alike.
  for (bool bottomUp : {true, false}) {
    Dib24 dib(2, 2, picture, bottomUp);
    Canvas c(5, 5, kBlack);
    // The result counts source scan lines, so it is 2 although four target rows are written.
    EXPECT_EQ(c.dc.StretchDIBits(0, 0, 4, 4, 0, 0, 2, 2, dib.bits.data(), &dib.info, DIB_RGB_COLORS, SRCCOPY), 2);
    // Halving the coordinates finds the source pixel: (3, 1) reads picture[0 * 2 + 1], which is
    // green.
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) EXPECT_EQ(c.At(x, y), picture[size_t(y / 2) * 2 + x / 2]) << x << "," << y;
    EXPECT_EQ(c.At(4, 4), kBlack);
  }
}

TEST(Dibs, CompressedOrUnsupportedDibsDrawNothing) {
  Dib24 dib(2, 2, {kRed, kRed, kRed, kRed}, true);
  Canvas c(4, 4);
  dib.info.bmiHeader.biCompression = BI_RLE8;
  EXPECT_EQ(c.dc.StretchDIBits(0, 0, 2, 2, 0, 0, 2, 2, dib.bits.data(), &dib.info, DIB_RGB_COLORS, SRCCOPY), 0);
  // Back to uncompressed, so that the bit count alone is the reason for the second refusal.
  dib.info.bmiHeader.biCompression = BI_RGB;
  dib.info.bmiHeader.biBitCount = 8;
  EXPECT_EQ(c.dc.SetDIBitsToDevice(0, 0, 2, 2, 0, 0, 0, 2, dib.bits.data(), &dib.info, DIB_RGB_COLORS), 0);
  // Ink returns its starting box, {width, height, 0, 0}, when it meets no pixel other than white,
  // so this says that neither call drew.
  EXPECT_EQ(c.Ink(), (RECT{4, 4, 0, 0}));
}

TEST(Dibs, BottomUpAndTopDownDibsRoundTripThroughGetDIBits) {
  const int w = 3, h = 2;
  // The two mixed colours have three different channel values, so swapped channels show up. Three
  // pixels per row also force 3 bytes of padding at 24 bits.
  const std::vector<COLORREF> picture = {kRed, kGreen, kBlue, RGB(1, 2, 3), RGB(250, 128, 7), kWhite};
  for (bool drawnBottomUp : {true, false}) {
    Dib24 dib(w, h, picture, drawnBottomUp);
    Canvas c(w, h, kBlack);
    ASSERT_EQ(c.dc.SetDIBitsToDevice(0, 0, w, h, 0, 0, 0, h, dib.bits.data(), &dib.info, DIB_RGB_COLORS), h);
    for (int bits : {24, 32}) {
      for (bool readBottomUp : {true, false}) {
        BITMAPINFO info{};
        info.bmiHeader.biWidth = w;
        info.bmiHeader.biHeight = readBottomUp ? h : -h;
        info.bmiHeader.biBitCount = WORD(bits);
        // Without a buffer the call only completes the header. It has to come first, because
        // biSizeImage gives the size of the buffer allocated next: 24 bytes here at either depth.
        ASSERT_NE(GetDIBits(&c.dc, c.bitmap, 0, h, nullptr, &info, DIB_RGB_COLORS), 0);
        std::vector<uint8_t> out(info.bmiHeader.biSizeImage);
        ASSERT_EQ(GetDIBits(&c.dc, c.bitmap, 0, h, out.data(), &info, DIB_RGB_COLORS), h);
        // Raw bytes can be compared only when depth and row order match the drawn DIB. Of the 12
        // bytes per row just the 9 pixel bytes count; the padding is not compared.
        if (bits == 24 && readBottomUp == drawnBottomUp) {
          for (int row = 0; row < h; ++row)  // the pixel bytes of every row come back as drawn
            EXPECT_EQ(std::memcmp(&out[row * 12], &dib.bits[row * 12], w * 3), 0);
        }
        // Redrawing what was read covers the combinations whose bytes differ from the original
        // layout.
        Canvas again(w, h, kBlack);
        again.dc.SetDIBitsToDevice(0, 0, w, h, 0, 0, 0, h, out.data(), &info, DIB_RGB_COLORS);
        EXPECT_EQ(again.Pixels(), picture) << bits << " " << readBottomUp << " " << drawnBottomUp;
      }
    }
  }
}

TEST(Dibs, GetDIBitsDescribesTheBitmapAndCreateDIBitmapMakesOne) {
  Canvas c(5, 3, kBlue);
  // With a bit count of 0 and no buffer, GetDIBits describes the bitmap itself instead of
  // converting to a requested format.
  BITMAPINFO info{};
  ASSERT_NE(GetDIBits(&c.dc, c.bitmap, 0, 3, nullptr, &info, DIB_RGB_COLORS), 0);
  EXPECT_EQ(info.bmiHeader.biWidth, 5);
  EXPECT_EQ(info.bmiHeader.biHeight, 3);
  EXPECT_EQ(info.bmiHeader.biBitCount, 32);
  EXPECT_EQ(info.bmiHeader.biSizeImage, 5u * 3 * 4);
  // The header filled in above is otherwise usable, so the compression alone causes the refusal.
  info.bmiHeader.biCompression = BI_BITFIELDS;
  EXPECT_EQ(GetDIBits(&c.dc, c.bitmap, 0, 3, nullptr, &info, DIB_RGB_COLORS), 0);

  Dib24 dib(2, 1, {kRed, kGreen}, true);
  // CBM_INIT has the new bitmap filled from the DIB; the 24-bit source becomes a 32-bit bitmap.
  CBitmap made = CreateDIBitmap(&c.dc, &dib.info.bmiHeader, CBM_INIT, dib.bits.data(), &dib.info, DIB_RGB_COLORS);
  ASSERT_FALSE(made.IsNull());
  BITMAP bm;
  made.GetBitmap(&bm);
  EXPECT_EQ(bm.bmWidth, 2);
  EXPECT_EQ(bm.bmBitsPixel, 32);
  CDC reader;
  reader.CreateCompatibleDC(&c.dc);
  reader.SelectObject(made);
  EXPECT_EQ(reader.GetPixel(0, 0), kRed);
  EXPECT_EQ(reader.GetPixel(1, 0), kGreen);
}

}  // namespace

// The struct puts the colour table directly behind the header, where a BITMAPINFO has it, which is
// what the cast below relies on.
TEST(Dibs, CreateDIBitmapTakesEightBitDibsWithTheirColourTable) {
  struct Dib8 {
    BITMAPINFOHEADER header;
    RGBQUAD colors[2];
  } dib;
  dib.header.biWidth = 3;
  dib.header.biHeight = 2;  // bottom-up
  dib.header.biBitCount = 8;
  dib.header.biClrUsed = 2;
  dib.colors[0] = RGBQUAD{0, 0, 255, 0};  // red
  dib.colors[1] = RGBQUAD{255, 0, 0, 0};  // blue
  const uint8_t bits[8] = {1, 0, 7, 0xEE, 0, 1, 1, 0xEE};  // rows of 4 bytes; index 7 is beyond the table
  Canvas c(1, 1);
  const BITMAPINFO* info = reinterpret_cast<const BITMAPINFO*>(&dib);
  CBitmap made = CreateDIBitmap(&c.dc, &dib.header, CBM_INIT, bits, info, DIB_RGB_COLORS);
  ASSERT_FALSE(made.IsNull());
  CDC reader;
  reader.CreateCompatibleDC(&c.dc);
  reader.SelectObject(made);
  // The first four bytes of the data are the bottom row, so 1, 0, 7 appear as blue, red and black
  // in expect[1]: an index beyond the table reads as black.
  const COLORREF expect[2][3] = {{kRed, kBlue, kBlue}, {kBlue, kRed, kBlack}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(reader.GetPixel(x, y), expect[y][x]) << x << "," << y;
}

// Shrinking in the default stretch mode (BLACKONWHITE) ANDs the pixels dropped with the one kept,
// WHITEONBLACK ORs them, COLORONCOLOR drops them; StretchDIBits shrinks the same way.
TEST(Blits, ShrinkingFollowsTheStretchMode) {
  Canvas from(2, 1);
  // White is the pixel kept and black the one dropped, so AND gives black, while OR and plain
  // dropping give white.
  from.dc.FillSolidRect({0, 0, 1, 1}, kWhite);
  from.dc.FillSolidRect({1, 0, 2, 1}, kBlack);
  Dib24 dib(2, 1, {kWhite, kBlack}, true);
  struct Case {
    int mode;
    COLORREF expect;
  };
  // Mode 0 stands for leaving the DC as created, which must behave like BLACKONWHITE.
  for (Case c : {Case{0, kBlack}, Case{BLACKONWHITE, kBlack}, Case{WHITEONBLACK, kWhite}, Case{COLORONCOLOR, kWhite}}) {
    SCOPED_TRACE(c.mode);
    Canvas to(1, 1, kRed);
    EXPECT_EQ(to.dc.GetStretchBltMode(), BLACKONWHITE);
    if (c.mode) {
      // The setter returns the mode it replaces, here the default.
      EXPECT_EQ(to.dc.SetStretchBltMode(c.mode), BLACKONWHITE);
    }
    EXPECT_TRUE(to.dc.StretchBlt(0, 0, 1, 1, &from.dc, 0, 0, 2, 1, SRCCOPY));
    EXPECT_EQ(to.At(0, 0), c.expect);
    // Repainted so that the second result cannot be left over from the first.
    to.Clear(kRed);
    EXPECT_EQ(to.dc.StretchDIBits(0, 0, 1, 1, 0, 0, 2, 1, dib.bits.data(), &dib.info, DIB_RGB_COLORS, SRCCOPY), 1);
    EXPECT_EQ(to.At(0, 0), c.expect);
  }
}

// Extents of different signs mirror; the rectangle of a negative extent runs back from its origin.
TEST(Blits, NegativeExtentsMirror) {
  Canvas from(3, 2);
  // Three different colours on top show a horizontal mirror, and the black second row shows a
  // vertical one.
  const COLORREF top[] = {kRed, kGreen, kBlue};
  for (int x = 0; x < 3; ++x) {
    from.dc.FillSolidRect({x, 0, x + 1, 1}, top[x]);
    from.dc.FillSolidRect({x, 1, x + 1, 2}, kBlack);
  }
  Canvas mirrored(3, 2, kWhite);
  // Starting at 3 with extent -3 covers columns 2 down to 0, so source column 0 ends up in column
  // 2.
  EXPECT_TRUE(mirrored.dc.StretchBlt(3, 0, -3, 2, &from.dc, 0, 0, 3, 2, SRCCOPY));
  EXPECT_EQ(mirrored.At(0, 0), kBlue);
  EXPECT_EQ(mirrored.At(1, 0), kGreen);
  EXPECT_EQ(mirrored.At(2, 0), kRed);
  Canvas flipped(3, 2, kWhite);
  // Here the source runs backwards: from 2 with extent -2 it reads row 1 first, which puts black
  // on top.
  EXPECT_TRUE(flipped.dc.StretchBlt(0, 0, 3, 2, &from.dc, 0, 2, 3, -2, SRCCOPY));
  EXPECT_EQ(flipped.At(0, 0), kBlack);
  EXPECT_EQ(flipped.At(0, 1), kRed);
  Canvas both(3, 2, kWhite);
  EXPECT_TRUE(both.dc.StretchBlt(3, 0, -3, 2, &from.dc, 3, 0, -3, 2, SRCCOPY));  // mirrored twice
  EXPECT_EQ(both.Pixels(), from.Pixels());
  Dib24 dib(3, 1, {kRed, kGreen, kBlue}, true);
  Canvas fromDib(3, 1, kWhite);
  EXPECT_EQ(fromDib.dc.StretchDIBits(3, 0, -3, 1, 0, 0, 3, 1, dib.bits.data(), &dib.info, DIB_RGB_COLORS, SRCCOPY), 1);
  EXPECT_EQ(fromDib.Pixels(), (std::vector<COLORREF>{kBlue, kGreen, kRed}));
}

// A bitmap compatible with a memory DC takes the format of the bitmap the DC holds: monochrome
// while it holds its initial one, colour once a colour bitmap is selected; an empty size gives
// 1 x 1 monochrome on any device.
TEST(Bitmaps, CompatibleBitmapsFollowTheMemoryDcsBitmap) {
  CScreenDC screen;
  CDC memory;
  ASSERT_TRUE(memory.CreateCompatibleDC(&screen));
  CBitmap fresh;
  ASSERT_TRUE(fresh.CreateCompatibleBitmap(&memory, 3, 2));
  EXPECT_TRUE(fresh.IsMonochrome());
  EXPECT_EQ(fresh.GetSize().cx, 3);
  // SelectObject hands back the bitmap it replaces; it is kept so that the DC's initial one can be
  // selected again.
  CBitmap previous = memory.SelectObject(fresh);
  memory.FillSolidRect({0, 0, 3, 2}, kRed);  // a colour other than white is black there
  EXPECT_EQ(memory.GetPixel(1, 1), kBlack);
  memory.SelectObject(previous);

  CBitmap colour;
  ASSERT_TRUE(colour.CreateCompatibleBitmap(&screen, 3, 2));
  EXPECT_FALSE(colour.IsMonochrome());
  memory.SelectObject(colour);
  CBitmap second;
  // The same DC now yields a colour bitmap, because a colour bitmap is selected into it.
  ASSERT_TRUE(second.CreateCompatibleBitmap(&memory, 3, 2));
  EXPECT_FALSE(second.IsMonochrome());
  memory.SelectObject(second);
  memory.FillSolidRect({0, 0, 3, 2}, kRed);
  EXPECT_EQ(memory.GetPixel(1, 1), kRed);

  // One empty dimension is enough: 0 x 5 also becomes 1 x 1.
  for (SIZE size : {SIZE{0, 5}, SIZE{5, 0}, SIZE{0, 0}}) {
    CBitmap empty;
    ASSERT_TRUE(empty.CreateCompatibleBitmap(&screen, size.cx, size.cy));
    EXPECT_TRUE(empty.IsMonochrome());
    EXPECT_EQ(empty.GetSize().cx, 1);
    EXPECT_EQ(empty.GetSize().cy, 1);
  }
  CBitmap negative;
  // A negative size is refused, unlike an empty one.
  EXPECT_FALSE(negative.CreateCompatibleBitmap(&screen, -1, 4));
}
