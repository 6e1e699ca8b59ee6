// Page backgrounds, pixel by pixel: the colour, a picture once or tiled with the white strips
// beyond the page, the first page's background, the device bitmap kept between paints, and
// pictures loaded from files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "document/page.h"
#include "drawing/canvas.h"
#include "platform_base/scratch.h"
#include "support/jpeg_writer.h"
#include "support/message_log.h"

namespace {

// Paints CPage backgrounds onto a canvas and reads back single pixels; the colours differ, so a
// pixel tells whether the picture, the page colour, a white strip or nothing reached it.
// SetPicture writes pixels straight into the page, and the first paint builds the device bitmap
// from them. LoadBackgroundImage fills the same fields from a file and has the bitmap ready at
// once. Later paints reuse the bitmap until DeleteBackgroundBitmap drops it.
constexpr COLORREF kMarker = RGB(255, 0, 0);
constexpr COLORREF kPicture = RGB(0, 128, 0);
constexpr COLORREF kPageColour = RGB(0, 0, 200);
constexpr COLORREF kUntouched = RGB(10, 10, 10);

// A w x h picture of kPicture with its top-left pixel kMarker, so that each tile shows where it went.
void SetPicture(CPage& page, int w, int h) {
  // Three bytes per pixel, red first, with no padding between rows, so pixel i starts at byte i *
  // 3.
  page.m_pBackground.assign(size_t(w) * h * 3, 0);
  for (int i = 0; i < w * h; ++i) page.m_pBackground[i * 3 + 1] = 128;
  page.m_pBackground[0] = 255;
  // The loop gave pixel 0 a green of 128 too; without this line the marker would be RGB(255, 128,
  // 0).
  page.m_pBackground[1] = 0;
  page.m_cxBackground = w;
  page.m_cyBackground = h;
  page.m_bHasBackground = TRUE;
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  // The temporary stream is flushed and closed at the end of the statement, so the file can be
  // read right after.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// The tests look only at the size of these pictures, not at their colours.
std::vector<uint8_t> Jpeg(int w, int h) {
  CJpegSpec spec;
  spec.m_nWidth = w;
  spec.m_nHeight = h;
  return EncodeJpeg(spec);
}

TEST(PageBackground, TiledPictureFillsThePageAndClearsBeyondIt) {
  CPage page;
  page.m_cxPage = page.m_cyPage = 250;
  page.m_clrBackground = kPageColour;
  page.m_bTile = TRUE;
  SetPicture(page, 100, 100);
  Canvas canvas(360, 360, kUntouched);
  // Tiles of 100 need three each way to cover 250. The picture reaches one pixel past the page, to
  // 250; white runs from 251 to 349, and from 350 on the canvas keeps its fill. At 360 the canvas
  // has room to show that last edge.
  page.PaintBackground(canvas.dc);
  struct Case {
    int x, y;
    COLORREF colour;
  } cases[] = {
      // 3 x 3 tiles, each with its marker at its own top-left corner.
      {0, 0, kMarker},       {100, 0, kMarker},    {200, 0, kMarker},  {0, 100, kMarker},
      {200, 200, kMarker},   {1, 0, kPicture},     {99, 99, kPicture}, {250, 250, kPicture},
      {250, 120, kPicture},  {120, 250, kPicture}, {10, 251, kWhite},  {250, 251, kWhite},
      {251, 10, kWhite},     {349, 349, kWhite},   {300, 0, kWhite},   {0, 349, kWhite},
      {350, 10, kUntouched}, {10, 350, kUntouched}};
  for (const Case& c : cases) EXPECT_EQ(c.colour, canvas.At(c.x, c.y)) << c.x << ", " << c.y;
}

TEST(PageBackground, APictureOnceAtItsOwnSizeOverThePageColour) {
  CPage page;
  page.m_cxPage = page.m_cyPage = 60;
  page.m_clrBackground = kPageColour;
  SetPicture(page, 20, 10);
  Canvas canvas(80, 80, kUntouched);
  page.PaintBackground(canvas.dc);
  EXPECT_EQ(kMarker, canvas.At(0, 0));
  EXPECT_EQ(kPicture, canvas.At(19, 9));
  EXPECT_EQ(kPageColour, canvas.At(20, 0));
  EXPECT_EQ(kPageColour, canvas.At(59, 59));
  // Without tiling the painting ends at the page edge: 59 is the last page pixel, and there is no
  // white beyond it.
  EXPECT_EQ(kUntouched, canvas.At(60, 0));
}

TEST(PageBackground, NoPictureOrOneWithAZeroSideLeavesThePageColour) {
  struct Case {
    BOOL hasBackground;
    int width;
  } cases[] = {{FALSE, 10}, {TRUE, 0}};
  for (const Case& c : cases) {
    CPage page;
    page.m_cxPage = page.m_cyPage = 40;
    page.m_clrBackground = kPageColour;
    // SetPicture sets the flag and both sides, so the case's values have to be written after it.
    // In the first case the pixels are there and only the flag is off; in the second the flag is
    // on with a width of 0.
    SetPicture(page, 10, 10);
    page.m_cxBackground = c.width;
    page.m_bHasBackground = c.hasBackground;
    page.m_bTile = TRUE;
    Canvas canvas(50, 50, kUntouched);
    page.PaintBackground(canvas.dc);
    EXPECT_EQ(kPageColour, canvas.At(0, 0)) << c.width;
    // Although tiling is on, no white strip appears beyond the page when there is no usable
    // picture.
    EXPECT_EQ(kUntouched, canvas.At(45, 45)) << c.width;
  }
}

TEST(PageBackground, FirstPageBackgroundIsTheFirstPagesOwn) {
  CPage first, page;
  for (CPage* p : {&first, &page}) p->m_cxPage = p->m_cyPage = 30;
  first.m_clrBackground = kPageColour;
  SetPicture(first, 10, 10);
  page.m_clrBackground = RGB(50, 50, 50);
  page.m_bFirstPageBackground = TRUE;
  Canvas canvas(30, 30);
  // Picture and colour both come from the first page: 0, 0 is its marker and 20, 20, past its 10 x
  // 10 picture, its colour.
  page.DrawBackground(&canvas.dc, &first);
  EXPECT_EQ(kMarker, canvas.At(0, 0));
  EXPECT_EQ(kPageColour, canvas.At(20, 20));
  // Without the flag, or offered no first page, the page draws its own.
  page.m_bFirstPageBackground = FALSE;
  // The same canvas serves again. This page has no picture, so its own colour replaces the marker
  // at 0, 0.
  page.DrawBackground(&canvas.dc, &first);
  EXPECT_EQ(RGB(50, 50, 50), canvas.At(0, 0));
  page.m_bFirstPageBackground = TRUE;
  page.DrawBackground(&canvas.dc, nullptr);
  EXPECT_EQ(RGB(50, 50, 50), canvas.At(0, 0));
}

TEST(PageBackground, TheDeviceBitmapIsMadeOnceAndKeptUntilDeleted) {
  CPage page;
  page.m_cxPage = page.m_cyPage = 20;
  SetPicture(page, 10, 10);
  Canvas canvas(20, 20);
  EXPECT_TRUE(page.m_hBackgroundBitmap.IsNull());
  page.PaintBackground(canvas.dc);
  const CBitmap made = page.m_hBackgroundBitmap;
  ASSERT_FALSE(made.IsNull());
  page.PaintBackground(canvas.dc);
  // Equality shows that the second paint did not build a new bitmap.
  EXPECT_TRUE(made == page.m_hBackgroundBitmap);
  page.DeleteBackgroundBitmap();
  EXPECT_TRUE(page.m_hBackgroundBitmap.IsNull());
}

TEST(PageBackground, LoadedPicturesAreCutToThePageWhenTheyCoverIt) {
  ScratchFolder folder;
  WriteFile(folder / "big.JPG", Jpeg(300, 300));
  WriteFile(folder / "wide.jpg", Jpeg(300, 200));
  WriteFile(folder / "small.jpg", Jpeg(40, 30));
  // Only the picture larger than the page both ways is cut: 300 x 300 becomes 250 x 250 and stops
  // tiling, while 300 x 200 falls short in height and keeps its size and the flag.
  struct Case {
    const char* file;
    int cx, cy;
    BOOL tileAfter;
  } cases[] = {{"big.JPG", 250, 250, FALSE}, {"wide.jpg", 300, 200, TRUE}, {"small.jpg", 40, 30, TRUE}};
  for (const Case& c : cases) {
    CPage page;
    page.m_cxPage = page.m_cyPage = 250;
    page.m_bTile = TRUE;
    EXPECT_TRUE(page.LoadBackgroundImage(folder / c.file)) << c.file;
    EXPECT_TRUE(page.m_bHasBackground);
    EXPECT_EQ(c.cx, page.m_cxBackground) << c.file;
    EXPECT_EQ(c.cy, page.m_cyBackground) << c.file;
    // For the cut picture this is 250 x 250 x 3 = 187500 bytes: rows of 750 bytes, not rounded up
    // to a multiple of 4.
    EXPECT_EQ(size_t(c.cx) * c.cy * 3, page.m_pBackground.size());
    EXPECT_EQ(c.tileAfter, page.m_bTile) << c.file;
    EXPECT_FALSE(page.m_hBackgroundBitmap.IsNull());
  }
}

TEST(PageBackground, AFileThatDoesNotLoadLeavesNoBackground) {
  ScratchFolder folder;
  // Valid JPEG data under a .png name, so good content alone does not get a file loaded. The .bmp
  // below starts with the right two letters but ends after four bytes.
  WriteFile(folder / "picture.png", Jpeg(20, 20));
  WriteFile(folder / "broken.bmp", {'B', 'M', 1, 2});
  CMessageLogCapture log;
  for (const std::string& name : {folder / "picture.png", folder / "broken.bmp", folder / "missing.jpg"}) {
    log.Clear();
    CPage page;
    page.m_cxPage = page.m_cyPage = 50;
    // A background is in place first, to show that a failed load removes it instead of keeping the
    // old one.
    SetPicture(page, 10, 10);
    EXPECT_FALSE(page.LoadBackgroundImage(name)) << name;
    EXPECT_FALSE(page.m_bHasBackground);
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"Image Load Error"}) << name;
  }
  CPage page;
  SetPicture(page, 10, 10);
  log.Clear();
  // An empty name removes the background in the same way, but without a message.
  EXPECT_FALSE(page.LoadBackgroundImage(""));
  EXPECT_FALSE(page.m_bHasBackground);
  EXPECT_TRUE(log.Texts().empty());
}

}  // namespace
