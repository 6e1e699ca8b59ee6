// The window-shape regions, pixel for pixel.
#include <gtest/gtest.h>

#include <chrono>

#include "tests/support/allocation_probe.h"
#include "document/window_shape_region.h"

namespace {

// The region over a w x h grid, one text row per pixel row: '#' inside, '.' outside.
std::vector<std::string> Picture(const CRgn& region, int w, int h) {
  std::vector<std::string> rows;
  for (int y = 0; y < h; ++y) {
    std::string row;
    for (int x = 0; x < w; ++x) row += region.PtInRegion(x, y) ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

TEST(MaskRegion, FourByTwoMaskTestsTheFirstByteOfEachPixelAgainstKeyAndTolerance) {
  // Three bytes per pixel; key 128, tolerance 10: inside below 118 or above 138.
  const BYTE mask[] = {0,   9, 9, 128, 0, 0, 200, 0, 0, 138, 255, 255,
                       139, 0, 0, 117, 0, 0, 118, 0, 0, 128, 0,   0};
  std::optional<CRgn> region = CreateRegionFromMask(mask, sizeof mask, 4, 2, 3, 128, 10);
  ASSERT_TRUE(region);
  EXPECT_EQ(Picture(*region, 5, 3), (std::vector<std::string>{"#.#..", "##...", "....."}));
  EXPECT_EQ(region->GetRects(), (std::vector<RECT>{{0, 0, 1, 1}, {2, 0, 3, 1}, {0, 1, 2, 2}}));
}

TEST(MaskRegion, RowsWithinTheToleranceAddNothing) {
  const BYTE mask[] = {5, 6, 4, 0, 0, 0, 5, 5, 5};
  std::optional<CRgn> region = CreateRegionFromMask(mask, sizeof mask, 3, 3, 1, 5, 1);
  ASSERT_TRUE(region);
  EXPECT_EQ(Picture(*region, 3, 3), (std::vector<std::string>{"...", "###", "..."}));
}

TEST(MaskRegion, MoreThanOneBatchOfRunsGivesTheSameRegionAsOneBatch) {
  // A 100 x 50 checkerboard: 2500 one-pixel runs.
  std::vector<BYTE> mask(100 * 50);
  std::vector<RECT> runs;
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 100; ++x)
      if ((mask[y * 100 + x] = (x + y) % 2 ? 255 : 0)) runs.push_back({x, y, x + 1, y + 1});
  ASSERT_GT(runs.size(), 2000u);
  std::optional<CRgn> region = CreateRegionFromMask(mask.data(), mask.size(), 100, 50, 1, 0, 0);
  ASSERT_TRUE(region);
  CRgn oneBatch;
  oneBatch.CreateFromRects(runs.data(), static_cast<int>(runs.size()));
  EXPECT_TRUE(*region == oneBatch);
}

TEST(MaskRegion, NoRegionForMissingShortOrEmptyMasks) {
  const BYTE mask[12] = {255};
  EXPECT_FALSE(CreateRegionFromMask(nullptr, 0, 2, 2, 3, 0, 0));
  EXPECT_FALSE(CreateRegionFromMask(mask, 12, 0, 2, 3, 0, 0));
  EXPECT_FALSE(CreateRegionFromMask(mask, 12, 2, -1, 3, 0, 0));
  // The stored byte count must cover width x height x bytes per pixel.
  EXPECT_FALSE(CreateRegionFromMask(mask, 11, 2, 2, 3, 0, 0));
  EXPECT_FALSE(CreateRegionFromMask(mask, 12, 0x40000000, 0x40000000, 4, 0, 0));
  EXPECT_TRUE(CreateRegionFromMask(mask, 12, 2, 2, 3, 0, 0));
}

// A window large enough for every polygon below.
constexpr RECT kAnyWindow{-100, -100, 30000, 30000};

TEST(PolygonRegion, SquareGainsItsOutlineButNotTheClosingEdge) {
  const POINT square[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
  std::optional<CRgn> region = CreatePolygonRegion(square, 4, kAnyWindow);
  ASSERT_TRUE(region);
  // The fill covers [0,4) x [0,4); the outline adds the right edge and the bottom edge from
  // (4,4) towards (0,4), whose last point is left out; the closing edge adds nothing.
  EXPECT_EQ(Picture(*region, 6, 6), (std::vector<std::string>{
                                        "#####.",
                                        "#####.",
                                        "#####.",
                                        "#####.",
                                        ".####.",
                                        "......",
                                    }));
  // The same square at negative coordinates is the same region, moved.
  const POINT shifted[] = {{-9, -7}, {-5, -7}, {-5, -3}, {-9, -3}};
  std::optional<CRgn> moved = CreatePolygonRegion(shifted, 4, kAnyWindow);
  ASSERT_TRUE(moved);
  moved->OffsetRgn(9, 7);
  EXPECT_TRUE(*moved == *region);
}

TEST(PolygonRegion, AwayFromTheOriginAndWithAHole) {
  // An outer square and, in the same path, an inner one: alternate fill leaves the inner one a
  // hole whose outline (as traced) stays in the region.
  const POINT path[] = {{10, 20}, {18, 20}, {18, 28}, {10, 28}, {10, 20},
                        {13, 23}, {16, 23}, {16, 26}, {13, 26}, {13, 23}};
  std::optional<CRgn> region = CreatePolygonRegion(path, 10, kAnyWindow);
  ASSERT_TRUE(region);
  std::vector<std::string> rows = Picture(*region, 20, 30);
  std::vector<std::string> box;
  for (int y = 19; y < 30; ++y) box.push_back(rows[y].substr(9, 11));
  EXPECT_EQ(box, (std::vector<std::string>{
                     "...........",
                     ".#########.",
                     ".#########.",
                     ".#########.",
                     ".#########.",
                     ".####..###.",
                     ".####..###.",
                     ".#########.",
                     ".#########.",
                     ".#########.",
                     "...........",
                 }));
}

TEST(PolygonRegion, NoPointsNoRegionAndHugeBoxesNoOutlineBuffer) {
  const POINT one[] = {{3, 3}};
  EXPECT_FALSE(CreatePolygonRegion(one, 0, kAnyWindow));
  EXPECT_FALSE(CreatePolygonRegion(nullptr, 3, kAnyWindow));
  const POINT thin[] = {{0, 0}, {20000, 0}, {20000, 4000}};  // a box of 80,000,000 bytes
  std::optional<CRgn> region;
  size_t largest = LargestAllocationDuring([&] { region = CreatePolygonRegion(thin, 3, kAnyWindow); });
  ASSERT_TRUE(region);
  EXPECT_LT(largest, kMaxOutlineMaskBytes);
  // The fill is there; the outline beyond it (the right edge) is not traced for such a box.
  EXPECT_TRUE(region->PtInRegion(19990, 1));
  EXPECT_FALSE(region->PtInRegion(20000, 1));
}

// What lies outside the window cannot show: a polygon reaching far beyond it is traced only inside.
TEST(PolygonRegion, OnlyWhatLiesInsideTheWindowIsTraced) {
  const POINT far[] = {{0, 0}, {50000000, 0}, {0, 3}};
  const RECT window{0, 0, 640, 480};
  std::optional<CRgn> region;
  auto start = std::chrono::steady_clock::now();
  size_t largest = LargestAllocationDuring([&] { region = CreatePolygonRegion(far, 3, window); });
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  EXPECT_LE(largest, size_t{640} * 480);
  ASSERT_TRUE(region);
  EXPECT_TRUE(region->PtInRegion(639, 0));    // the outline of the first edge, to the window's edge
  EXPECT_TRUE(region->PtInRegion(300, 1));    // the fill
  EXPECT_FALSE(region->PtInRegion(640, 0));   // nothing beyond the window
  EXPECT_FALSE(region->PtInRegion(10, 100));
  CRgn box;
  box.CreateRectRgn(0, 0, 640, 480);
  CRgn outside;
  outside.CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(outside.CombineRgn(&*region, &box, RGN_DIFF), NULLREGION);
}

}  // namespace
