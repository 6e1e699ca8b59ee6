// The image library's bridge between RGB pictures, DIBs and bitmaps, and its two drawing calls.
#include <gtest/gtest.h>

#include <cstring>

#include "canvas.h"
#include "imaging/img_bridge.h"
#include "imaging/img_lib.h"
#include "imaging/img_thread_state.h"
#include "platform/drawing/screen_device.h"

namespace {

// The bridge calls leave their result code in a per-thread state, on success as well as on
// failure, so this must run on the calling thread and before the next bridge call.
int LastCode() { return CImgTlsSlot::GetThreadState()->m_nLastCode; }

// The step of 37 makes neighbouring bytes differ (11, 48, 85, ...) and repeats only after 256
// bytes, so shifted rows or swapped channels change the comparison.
std::vector<BYTE> Picture(UINT w, UINT h) {
  std::vector<BYTE> rgb(size_t(w) * h * 3);
  for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = BYTE(i * 37 + 11);
  return rgb;
}

// The screen's availability and capabilities outlive a single test. TearDown restores them even
// when an ASSERT leaves a test early.
class Bridge : public testing::Test {
 protected:
  void TearDown() override {
    SetScreenAvailable(true);
    SetScreenRasterCaps(DefaultScreenRasterCaps());
  }
};

TEST_F(Bridge, RgbToBitmapToRgbRoundTripsBitExact) {
  // The widths cover rows with and without padding in a 24-bit DIB: 5 pixels take 15 bytes and 1
  // pixel takes 3, while 4 and 64 pixels already end on a multiple of 4.
  for (auto [w, h] : {std::pair<UINT, UINT>{5, 3}, {1, 4}, {4, 1}, {64, 17}}) {
    std::vector<BYTE> rgb = Picture(w, h);
    CBitmap bitmap = ImgRgbToHbitmap(rgb.data(), w, h, nullptr);
    ASSERT_FALSE(bitmap.IsNull());
    EXPECT_EQ(LastCode(), IMG_OK);
    EXPECT_EQ(bitmap.GetSize(), (SIZE{LONG(w), LONG(h)}));
    UINT outW = 0, outH = 0;
    CRgbBuffer back = ImgHbitmapToRgb(bitmap, &outW, &outH, nullptr);
    ASSERT_FALSE(back.IsEmpty());
    EXPECT_EQ(LastCode(), IMG_OK);
    EXPECT_EQ(outW, w);
    EXPECT_EQ(outH, h);
    ASSERT_EQ(back.Size(), rgb.size());
    EXPECT_EQ(std::memcmp(back.Bytes(), rgb.data(), rgb.size()), 0) << w << "x" << h;
  }
}

TEST_F(Bridge, PalettesChangeNoPixelOfATrueColourSurface) {
  std::vector<BYTE> rgb = Picture(7, 5);
  PALETTEENTRY entries[2] = {{1, 2, 3, 0}, {4, 5, 6, 0}};
  CPalette palette;
  ASSERT_TRUE(palette.CreatePalette(entries, 2));
  SetScreenRasterCaps(DefaultScreenRasterCaps() | RC_PALETTE);  // the system palette is used when none is given
  // Runs once with no palette and once with an explicit one; both must return the original bytes.
  const CPalette* choices[] = {nullptr, &palette};
  for (const CPalette* given : choices) {
    CBitmap bitmap = ImgRgbToHbitmap(rgb.data(), 7, 5, given);
    UINT w, h;
    CRgbBuffer back = ImgHbitmapToRgb(bitmap, &w, &h, given);
    ASSERT_FALSE(back.IsEmpty());
    EXPECT_EQ(std::memcmp(back.Bytes(), rgb.data(), rgb.size()), 0);
  }
}

TEST_F(Bridge, MonochromeBitmapReadsAsBlackAndWhite) {
  // Each monochrome row takes 2 bytes with the leftmost pixel in the highest bit: 0xA0 starts 101
  // and 0x40 starts 010, where 1 is white.
  const BYTE rows[] = {0xA0, 0x00, 0x40, 0x00};  // 3 x 2: white black white / black white black
  CBitmap mono;
  ASSERT_TRUE(mono.CreateBitmap(3, 2, 1, 1, rows));
  UINT w, h;
  CRgbBuffer rgb = ImgHbitmapToRgb(mono, &w, &h, nullptr);
  ASSERT_FALSE(rgb.IsEmpty());
  const BYTE expect[] = {255, 255, 255, 0, 0, 0, 255, 255, 255, 0, 0, 0, 255, 255, 255, 0, 0, 0};
  EXPECT_EQ(std::memcmp(rgb.Bytes(), expect, sizeof expect), 0);
}

// A DIB with the given rows (bottom row first in memory, each padded to 4 bytes by the caller).
struct DibCase {
  WORD bits;
  std::vector<BYTE> rows;          // 2 x 2 picture, stored bottom-up
  // When empty, the test passes a null table and a colour count of 0.
  std::vector<RGBQUAD> colours;    // colour table
  std::vector<BYTE> expectTopDown;  // RGB of the picture, top row first
};

TEST_F(Bridge, DibsOfEveryBitCountConvert) {
  const std::vector<RGBQUAD> table = {{0, 0, 0, 0}, {255, 0, 0, 0}, {0, 255, 0, 0}, {0, 0, 255, 0}};
  // Picture: top row red, green; bottom row blue, black (as RGB).
  const std::vector<BYTE> expect = {255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0};
  // The first half of the bytes is the bottom row. At 4 bits 0x32 is index 3, red, then 2, green.
  // The 16-bit words hold 5 bits per channel, 0x7C00 being red, and a channel v becomes v * 8 + 7:
  // 31 gives 255 and 0 gives 7, so black reads as 7, 7, 7.
  const DibCase cases[] = {
      {1, {0x80, 0, 0, 0, 0x40, 0, 0, 0}, {{0, 0, 0, 0}, {255, 255, 255, 0}},
       {0, 0, 0, 255, 255, 255, 255, 255, 255, 0, 0, 0}},
      {4, {0x10, 0, 0, 0, 0x32, 0, 0, 0}, table, expect},
      {8, {1, 0, 0, 0, 3, 2, 0, 0}, table, expect},
      {16, {0x1F, 0x00, 0x00, 0x00, 0x00, 0x7C, 0xE0, 0x03}, {},
       {255, 7, 7, 7, 255, 7, 7, 7, 255, 7, 7, 7}},
      {24, {255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 0, 255, 0, 0, 0}, {}, expect},
      {32, {255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 0, 0, 255, 0, 0}, {}, expect},
  };
  for (const DibCase& c : cases) {
    BITMAPINFOHEADER h;
    h.biWidth = 2;
    h.biHeight = 2;
    h.biBitCount = c.bits;
    h.biClrUsed = DWORD(c.colours.size());
    CRgbBuffer rgb = ImgDibToRgb(c.rows.data(), &h, c.colours.empty() ? nullptr : c.colours.data());
    ASSERT_FALSE(rgb.IsEmpty()) << c.bits;
    EXPECT_EQ(LastCode(), IMG_OK);
    EXPECT_EQ(std::vector<BYTE>(rgb.Bytes(), rgb.Bytes() + rgb.Size()), c.expectTopDown) << c.bits << " bits";

    // The same rows read as top-down give the picture upside down.
    size_t stride = c.rows.size() / 2;
    // With two rows, exchanging the halves reverses their order, and the negative height then
    // cancels that, so the result must equal the bottom-up one.
    std::vector<BYTE> flipped(c.rows.begin() + stride, c.rows.end());
    flipped.insert(flipped.end(), c.rows.begin(), c.rows.begin() + stride);
    h.biHeight = -2;
    CRgbBuffer topDown = ImgDibToRgb(flipped.data(), &h, c.colours.empty() ? nullptr : c.colours.data());
    ASSERT_FALSE(topDown.IsEmpty());
    EXPECT_EQ(std::memcmp(topDown.Bytes(), rgb.Bytes(), rgb.Size()), 0) << c.bits << " bits top-down";
  }
}

TEST_F(Bridge, CompressedDibsGiveCodeSeven) {
  const BYTE bits[16] = {};
  BITMAPINFOHEADER h;
  h.biWidth = 2;
  h.biHeight = 2;
  h.biBitCount = 8;
  // The header is otherwise the same in each round, so the code comes from the compression field.
  for (DWORD compression : {BI_RLE8, BI_RLE4, BI_BITFIELDS}) {
    h.biCompression = compression;
    EXPECT_TRUE(ImgDibToRgb(bits, &h, nullptr).IsEmpty());
    EXPECT_EQ(LastCode(), IMG_ERR_COMPRESSED_DIB);
  }
  // The header still says BI_BITFIELDS here, yet the code is the argument one: null bits are
  // reported ahead of the compression.
  EXPECT_TRUE(ImgDibToRgb(nullptr, &h, nullptr).IsEmpty());
  EXPECT_EQ(LastCode(), IMG_ERR_ARGUMENT);
}

TEST_F(Bridge, MissingDeviceGivesTenAndMissingRasterCapabilityTwentySix) {
  std::vector<BYTE> rgb = Picture(3, 3);
  // Made while the screen is still intact, because the later reading failures need a valid bitmap.
  CBitmap bitmap = ImgRgbToHbitmap(rgb.data(), 3, 3, nullptr);
  ASSERT_FALSE(bitmap.IsNull());

  SetScreenRasterCaps(DefaultScreenRasterCaps() & ~RC_DI_BITMAP);
  // Starting from 9 shows that a failed read resets the reported width to 0 instead of leaving it
  // alone.
  UINT w = 9, h = 9;
  EXPECT_TRUE(ImgHbitmapToRgb(bitmap, &w, &h, nullptr).IsEmpty());
  EXPECT_EQ(LastCode(), IMG_ERR_RASTER_CAPS);
  EXPECT_EQ(w, 0u);
  SetScreenRasterCaps(DefaultScreenRasterCaps());

  SetScreenAvailable(false);
  EXPECT_TRUE(ImgRgbToHbitmap(rgb.data(), 3, 3, nullptr).IsNull());
  EXPECT_EQ(LastCode(), IMG_ERR_NO_DC);
  EXPECT_TRUE(ImgHbitmapToRgb(bitmap, &w, &h, nullptr).IsEmpty());
  EXPECT_EQ(LastCode(), IMG_ERR_RASTER_CAPS);  // no screen fails the capability test too
  SetScreenAvailable(true);

  CPrinterDC printer(20, 20, 300);
  // These two capabilities are not enough for ImgDrawRgb, which stretches the picture to its
  // target rectangle.
  printer.SetRasterCaps(RC_BITBLT | RC_DI_BITMAP);
  EXPECT_FALSE(ImgDrawRgb(&printer, rgb.data(), 3, 3, 0, 0, 6, 6));
  EXPECT_EQ(LastCode(), IMG_ERR_RASTER_CAPS);
  EXPECT_EQ(printer.GetPixel(0, 0), kWhite);  // nothing drawn

  // A DC that was never created is reported as having no device, while the null DC pointer below
  // counts as a bad argument.
  CDC none;
  EXPECT_FALSE(ImgDrawRgbTransparent(&none, rgb.data(), 3, 3, 0, 0, kRed));
  EXPECT_EQ(LastCode(), IMG_ERR_NO_DC);
  EXPECT_FALSE(ImgDrawRgb(nullptr, rgb.data(), 3, 3, 0, 0, 3, 3));
  EXPECT_EQ(LastCode(), IMG_ERR_ARGUMENT);
  // The printer still lacks the capability, but the null picture is what gets reported, so the
  // arguments are checked first.
  EXPECT_FALSE(ImgDrawRgb(&printer, nullptr, 3, 3, 0, 0, 3, 3));
  EXPECT_EQ(LastCode(), IMG_ERR_ARGUMENT);
  EXPECT_TRUE(ImgRgbToHbitmap(nullptr, 3, 3, nullptr).IsNull());
  EXPECT_EQ(LastCode(), IMG_ERR_ARGUMENT);
}

TEST_F(Bridge, DrawRgbStretchesToTheDestination) {
  const BYTE rgb[] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};  // red green / blue white
  Canvas c(6, 6, kBlack);
  // Each source pixel fills a 2 x 2 block from (1, 1): red covers columns 1 and 2, green 3 and 4,
  // and the lower pair begins at row 3. Row and column 5 stay black.
  ASSERT_TRUE(ImgDrawRgb(&c.dc, rgb, 2, 2, 1, 1, 4, 4));
  EXPECT_EQ(LastCode(), IMG_OK);
  EXPECT_EQ(c.At(1, 1), kRed);
  EXPECT_EQ(c.At(2, 2), kRed);
  EXPECT_EQ(c.At(3, 1), kGreen);
  EXPECT_EQ(c.At(1, 4), kBlue);
  EXPECT_EQ(c.At(4, 4), kWhite);
  EXPECT_EQ(c.At(5, 5), kBlack);
  EXPECT_EQ(c.At(0, 0), kBlack);

  // An empty picture width is reported as a memory failure, not as a bad argument.
  EXPECT_FALSE(ImgDrawRgb(&c.dc, rgb, 0, 2, 0, 0, 4, 4));
  EXPECT_EQ(LastCode(), IMG_ERR_MEMORY);
}

TEST_F(Bridge, TransparentDrawKeysOutItsColour) {
  // 3 x 2: magenta where the background must show.
  const BYTE rgb[] = {255, 0, 255, 255, 0, 0, 255, 0, 255, 0, 0, 255, 255, 0, 255, 0, 255, 0};
  const COLORREF magenta = RGB(255, 0, 255);
  Canvas c(6, 4, kGreen);
  // Two background colours let the test see that a key pixel shows what lies beneath: white in row
  // 0, green in row 1.
  c.dc.FillSolidRect({0, 0, 6, 1}, kWhite);
  std::vector<COLORREF> before = c.Pixels();
  // Drawn at (1, 0), so picture column x appears in canvas column x + 1; canvas columns 0 and 4
  // lie just outside.
  ASSERT_TRUE(ImgDrawRgbTransparent(&c.dc, rgb, 3, 2, 1, 0, magenta));
  EXPECT_EQ(LastCode(), IMG_OK);
  EXPECT_EQ(c.At(1, 0), kWhite);
  EXPECT_EQ(c.At(2, 0), kRed);
  EXPECT_EQ(c.At(3, 0), kWhite);
  EXPECT_EQ(c.At(1, 1), kBlue);
  EXPECT_EQ(c.At(2, 1), kGreen);
  EXPECT_EQ(c.At(3, 1), kGreen);
  EXPECT_EQ(c.At(0, 0), kWhite);
  EXPECT_EQ(c.At(4, 1), kGreen);

  Canvas whole(3, 2, kBlack);
  ASSERT_TRUE(ImgDrawRgbTransparent(&whole.dc, rgb, 3, 2, 0, 0, RGB(1, 2, 3)));
  EXPECT_EQ(whole.At(0, 0), magenta);  // a key the picture lacks: everything drawn

  // When the whole picture has the key colour the call still succeeds and the canvas stays as it
  // was.
  const BYTE allKey[] = {9, 8, 7, 9, 8, 7};
  Canvas kept(2, 1, kBlue);
  ASSERT_TRUE(ImgDrawRgbTransparent(&kept.dc, allKey, 2, 1, 0, 0, RGB(9, 8, 7)));
  EXPECT_EQ(kept.At(0, 0), kBlue);
  EXPECT_EQ(kept.At(1, 0), kBlue);
}

TEST_F(Bridge, TransparentDrawWorksThroughAWindowOrigin) {
  const BYTE rgb[] = {0, 0, 255, 1, 1, 1};
  Canvas c(8, 4, kGreen);
  // With the origin at 10, logical column 12 is device column 2. The second pixel has the key
  // colour, so device column 3 keeps its green.
  c.dc.SetWindowOrg(10, 0);
  ASSERT_TRUE(ImgDrawRgbTransparent(&c.dc, rgb, 2, 1, 12, 1, RGB(1, 1, 1)));
  EXPECT_EQ(c.At(2, 1), kBlue);
  EXPECT_EQ(c.At(3, 1), kGreen);
}

}  // namespace
