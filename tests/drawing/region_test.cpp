// Regions: combination, equality and their agreement with the shapes that fill them.
#include <gtest/gtest.h>

#include "canvas.h"

namespace {

TEST(Regions, CombineOffsetAndCompare) {
  CRgn a, b, both, either, left, ex;
  a.CreateRectRgn(0, 0, 10, 10);
  b.CreateRectRgn(5, 5, 15, 15);
  // The squares overlap in one 5 x 5 square, a single rectangle; the union, the difference and the
  // XOR each need several rectangles, so they report COMPLEXREGION.
  EXPECT_EQ(both.CombineRgn(&a, &b, RGN_AND), SIMPLEREGION);
  EXPECT_EQ(either.CombineRgn(&a, &b, RGN_OR), COMPLEXREGION);
  EXPECT_EQ(left.CombineRgn(&a, &b, RGN_DIFF), COMPLEXREGION);
  EXPECT_EQ(ex.CombineRgn(&a, &b, RGN_XOR), COMPLEXREGION);
  RECT box;
  both.GetRgnBox(&box);
  EXPECT_EQ(box, (RECT{5, 5, 10, 10}));
  EXPECT_TRUE(either.PtInRegion(14, 14));
  // The right edge of b is left out: column 14 is its last, column 15 is already outside.
  EXPECT_FALSE(either.PtInRegion(15, 14));
  EXPECT_FALSE(left.PtInRegion(7, 7));
  EXPECT_FALSE(ex.PtInRegion(7, 7));
  EXPECT_TRUE(ex.PtInRegion(12, 12));

  CRgn moved;
  moved.CopyRgn(&both);
  EXPECT_TRUE(moved == both);
  moved.OffsetRgn(1, 0);
  EXPECT_FALSE(moved == both);
  moved.OffsetRgn(-1, 0);
  EXPECT_TRUE(moved.EqualRgn(both));

  // The same pixels built another way are the same region.
  const RECT parts[] = {{5, 5, 10, 7}, {5, 7, 8, 10}, {8, 7, 10, 10}};
  // The parts hold 10, 9 and 6 pixels, together the 25 of both without overlap, so equality must
  // not depend on how the area is cut up.
  CRgn pieced;
  pieced.CreateFromRects(parts, 3);
  EXPECT_TRUE(pieced == both);

  CRgn none, empty;
  EXPECT_FALSE(none.IsCreated());
  empty.CreateRectRgn(3, 3, 3, 9);
  EXPECT_TRUE(empty.IsEmpty());
  EXPECT_EQ(none.CombineRgn(&a, nullptr, RGN_AND), RGN_ERROR);
}

TEST(Regions, PolygonRegionHoldsExactlyThePixelsPolygonFills) {
  const POINT shapes[][5] = {{{20, 2}, {31, 36}, {2, 14}, {38, 14}, {9, 36}},
                             {{3, 3}, {30, 8}, {25, 33}, {8, 28}, {3, 3}}};
  for (const auto& pts : shapes) {
    for (int mode : {ALTERNATE, WINDING}) {
      Canvas c(40, 40);
      c.dc.SelectObject(CPen::Stock(NULL_PEN));
      c.dc.SelectObject(CBrush(kBlue));
      c.dc.SetPolyFillMode(mode);
      c.dc.Polygon(pts, 5);
      CRgn rgn;
      ASSERT_TRUE(rgn.CreatePolygonRgn(pts, 5, mode));
      // Every pixel of the canvas is compared, so the region may hold neither more nor fewer
      // pixels than Polygon painted without a pen.
      for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
          ASSERT_EQ(bool(rgn.PtInRegion(x, y)), c.At(x, y) == kBlue) << x << "," << y << " mode " << mode;
      std::vector<RECT> rects = rgn.GetRects();
      // The region's own rectangles must be enough to build an equal region again.
      CRgn rebuilt;
      rebuilt.CreateFromRects(rects.data(), int(rects.size()));
      EXPECT_TRUE(rebuilt == rgn);
    }
  }
}

}  // namespace
