// Picture geometry: angles, turned pictures with their masks and frames, sizes, percentages,
// scrolling and centring, and transforms too large to make.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "document/page_object_types.h"
#include "tests/object_drawing/page_fixture.h"
#include "tests/support/allocation_probe.h"

namespace {

// The pixel number is coded in red and green, so neighbours differ: pixel 300 is RGB(44, 1, 9).
// The colours repeat only after 65536 pixels.
TestObject Bitmap(RECT frame, int w, int h, bool stretch) {
  TestObject o = MakeObject(OBJ_BITMAP, frame);
  std::vector<COLORREF> pixels;
  for (int i = 0; i < w * h; ++i) pixels.push_back(RGB(i % 256, (i / 256) % 256, 9));
  o.pictures[0] = PictureOf(w, h, pixels);
  o.stretch = stretch;
  return o;
}

// Reads three bytes per pixel in the order red, green, blue, with no padding between rows; w must
// be the picture's own width. With w = 2, pixel 1,2 starts at byte 15.
COLORREF PixelOf(const CPicture& p, int w, int x, int y) {
  const BYTE* b = p.data() + (size_t(y) * w + x) * 3;
  return RGB(b[0], b[1], b[2]);
}

}  // namespace

// Negative angles come out above 0 and up to 360 inclusive, so -360 stays 360 although 360 itself
// becomes 0.
TEST(Geometry, AnglesAreNormalised) {
  const std::pair<double, double> cases[] = {{-90, 270}, {725.5, 5.5}, {-360, 360}, {360, 0}, {45, 45}};
  for (const auto& [given, kept] : cases) {
    TestPages pages({Bitmap({0, 0, 10, 10}, 10, 10, true)});
    pages.Object(0).RotateImageTo(given);
    EXPECT_EQ(pages.Object(0).m_dAngle, kept) << given;
  }
}

TEST(Geometry, QuarterTurnOfASmallPicture) {
  const COLORREF A = RGB(1, 0, 0), B = RGB(2, 0, 0), C = RGB(3, 0, 0), D = RGB(4, 0, 0), E = RGB(5, 0, 0),
                 F = RGB(6, 0, 0);
  TestObject o = MakeObject(OBJ_BITMAP, {0, 0, 3, 2});
  o.pictures[0] = PictureOf(3, 2, {A, B, C, D, E, F});
  TestPages pages({o});
  CPageObject& b = pages.Object(0);
  // The turn is clockwise: the top row A B C becomes the right column. The frame turns about its
  // centre 1.5,1, which puts the 2 x 3 result at 0.5,-0.5; the halves go up, to 1,0.
  b.RotateImageTo(90);
  EXPECT_EQ(b.m_rect, (RECT{1, 0, 3, 3}));
  ASSERT_EQ(b.m_cxImage2, 2);
  ASSERT_EQ(b.m_cyImage2, 3);
  const COLORREF expected[3][2] = {{D, A}, {E, B}, {F, C}};
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 2; ++x) EXPECT_EQ(PixelOf(b.m_pImage2, 2, x, y), expected[y][x]) << x << "," << y;
  // A mask has three bytes for each of the 2 x 3 pixels, and a quarter turn leaves no empty
  // corners, so all 18 are 255.
  EXPECT_EQ(b.m_pImage3, CPicture(18, 255));
  EXPECT_EQ(b.m_nParam1, 1);
  EXPECT_EQ(b.m_nOption4, 1);
  EXPECT_EQ(b.m_dOpacity, 1.0);
  EXPECT_EQ(b.m_pImage, o.pictures[0].bytes);  // the loaded picture stays
}

TEST(Geometry, TurnedPictureGetsAMaskThatIsClearInTheCorners) {
  TestPages pages({Bitmap({0, 0, 40, 40}, 40, 40, true)});
  CPageObject& b = pages.Object(0);
  b.RotateImageTo(45);
  const int w = b.m_cxImage3, h = b.m_cyImage3;
  // The diagonal of a 40 x 40 picture is about 56.6, so the turned one needs a larger box, with
  // corners that no source pixel covers.
  ASSERT_GT(w, 40);
  EXPECT_EQ(w, b.m_cxImage2);
  EXPECT_EQ(PixelOf(b.m_pImage3, w, 0, 0), 0u);
  EXPECT_EQ(PixelOf(b.m_pImage3, w, w - 1, h - 1), 0u);
  EXPECT_EQ(PixelOf(b.m_pImage3, w, w / 2, h / 2), RGB(255, 255, 255));
  EXPECT_EQ(b.m_nOption4, 1);
  // Drawn, the corners leave the page as it was.
  PageCanvas canvas(80, 80, {-10, -10});
  canvas.Compose(pages.Manager());
  EXPECT_EQ(canvas.At(b.m_rect.left, b.m_rect.top), kPageColour);
  EXPECT_NE(canvas.At((b.m_rect.left + b.m_rect.right) / 2, (b.m_rect.top + b.m_rect.bottom) / 2), kPageColour);
}

TEST(Geometry, SizeOfAStretchedPictureRoundsItsBoundsOutward) {
  TestPages pages({Bitmap({0, 0, 100, 100}, 100, 100, true)});
  CPageObject& b = pages.Object(0);
  // The size is laid around the centre 50,50: 50 - 50.5 = -0.5 goes down to -1 and 100.5 up to
  // 101. The picture is made 102 wide to fill that frame.
  b.SetImageSize(101, 101);
  EXPECT_EQ(b.m_rect, (RECT{-1, -1, 101, 101}));
  EXPECT_EQ(b.m_cxImage2, 102);
  EXPECT_EQ(b.m_cyImage2, 102);
  // A picture that is not stretched keeps its pixels: only the frame changes.
  TestPages plain({Bitmap({0, 0, 100, 100}, 100, 100, false)});
  plain.Object(0).SetImageSize(60, 50);
  EXPECT_EQ(plain.Object(0).m_rect, (RECT{20, 25, 80, 75}));
  EXPECT_EQ(plain.Object(0).m_nParam1, 0);
}

TEST(Geometry, ScrollingClampsAndCentringTruncates) {
  struct Case {
    int pictureWidth;
    bool centred;
    int asked, kept;
  };
  // Without centring, the scroll stays between 0 and frame minus picture: -40 to 0 for 140 in 100,
  // and 0 to 40 for 60. With centring, the value asked for is ignored, and the results fit (101 -
  // width) / 2 cut toward zero: 142 gives -20.5 and so -20, and 61 gives 20.
  const Case cases[] = {{140, false, 10, 0},   {140, false, -100, -40}, {140, false, -7, -7},
                        {60, false, 50, 40},   {60, false, -3, 0},      {141, true, 0, -20},
                        {142, true, 0, -20},   {61, true, -9, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pictureWidth << " " << c.asked);
    TestObject o = Bitmap({0, 0, 100, 100}, c.pictureWidth, 1, false);
    o.center = c.centred;
    TestPages pages({o});
    CPageObject& b = pages.Object(0);
    b.ScrollImageTo(c.asked, 0);
    EXPECT_EQ(b.m_nScrollX, c.kept);
  }
}

TEST(Geometry, Percentages) {
  TestObject o = Bitmap({0, 0, 30, 30}, 100, 80, false);
  o.scrollX = -20;
  o.scrollY = -10;
  TestPages pages({o});
  CPageObject& b = pages.Object(0);
  b.ScaleImagePercent(0);
  EXPECT_EQ(b.m_nParam1, 0);
  EXPECT_EQ(b.m_nScrollX, -20);
  // The scroll offsets shrink with the picture, so the same part stays in view, while the frame
  // keeps its size.
  b.ScaleImagePercent(50);
  EXPECT_EQ(b.m_nParam1, 1);
  EXPECT_EQ(b.m_cxImage2, 50);
  EXPECT_EQ(b.m_cyImage2, 40);
  EXPECT_EQ(b.m_nScrollX, -10);
  EXPECT_EQ(b.m_nScrollY, -5);
  EXPECT_EQ(b.m_rect, (RECT{0, 0, 30, 30}));
  // (size x percent) x 0.01, left to right: 29 % of 100 is 29.
  TestPages square({Bitmap({0, 0, 30, 30}, 100, 100, false)});
  // The order matters in floating point: 100 x (29 x 0.01) falls just below 29 and would be cut to
  // 28.
  square.Object(0).ScaleImagePercent(29);
  EXPECT_EQ(square.Object(0).m_cxImage2, 29);
}

TEST(Geometry, TransformsTooLargeChangeNothing) {
  TestPages pages({Bitmap({0, 0, 100, 100}, 100, 100, true)});
  CPageObject& b = pages.Object(0);
  // A first valid resize makes a picture and a frame that the refused calls below could spoil.
  b.SetImageSize(50, 50);
  const RECT frame = b.m_rect;
  const CPicture picture = b.m_pImage2;
  // The result alone is not enough: a refusal has to come before the memory is asked for, and
  // 100000 x 100000 pixels would take about 30 GB.
  const size_t largest = LargestAllocationDuring([&] {
    b.SetImageSize(100000, 100000);
    b.RotateImageTo(std::numeric_limits<double>::quiet_NaN());
    b.RotateImageTo(1e300);
    b.RotateImageBy(-1e300);
    b.ScaleImagePercent(2000000000);
  });
  EXPECT_LT(largest, size_t(1) << 20);
  EXPECT_EQ(b.m_rect, frame);
  EXPECT_EQ(b.m_pImage2, picture);
  EXPECT_EQ(b.m_dAngle, 0);
}

TEST(Geometry, MatrixCellsKeepTheirShapeAndStayBounded) {
  TestPages pages({MakeObject(OBJ_MATRIX, {0, 0, 10, 10})});
  CPageObject& m = pages.Object(0);
  struct Case {
    int columns, rows;
    size_t cells;
  };
  // One million cells is the largest size accepted; 1001 x 1000 is refused, and 65536 x 32768 is
  // 2^31, one more than an int can hold. The rows share one object, so a refusal must also clear
  // the cells and both counts of the row before.
  const Case cases[] = {{3, 2, 6}, {0, 5, 0}, {5, -1, 0}, {1000, 1000, 1000000}, {1001, 1000, 0}, {65536, 32768, 0}};
  for (const Case& c : cases) {
    const size_t largest = LargestAllocationDuring([&] { m.MatrixAlloc(c.columns, c.rows); });
    EXPECT_EQ(m.m_pMatrixCells.size(), c.cells) << c.columns << " x " << c.rows;
    EXPECT_EQ(m.m_nMatrixColumns, c.cells ? c.columns : 0);
    EXPECT_EQ(m.m_nMatrixRows, c.cells ? c.rows : 0);
    // One byte per cell is the most allowed; the 64 leaves room for small allocations when no
    // cells are made.
    EXPECT_LE(largest, std::max<size_t>(c.cells, 64));
  }
  // A Matrix whose parameters ask for 2^31 cells draws nothing and makes none.
  m.m_nParam1 = 65536;
  m.m_nParam2 = 32768;
  m.m_pMatrixCells.clear();
  PageCanvas canvas(10, 10);
  // Drawing is a second way to the cells, with the sizes taken from the parameters, so it has to
  // keep the limit as well.
  const size_t largest = LargestAllocationDuring([&] { canvas.Compose(pages.Manager()); });
  EXPECT_LT(largest, size_t(1) << 20);
  EXPECT_TRUE(m.m_pMatrixCells.empty());
}
