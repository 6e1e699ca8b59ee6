// Whether a point lies on an object: the rectangle, then the picture, mask, polygon or sheet.
#include <gtest/gtest.h>

#include "document/page_object_types.h"
#include "tests/object_drawing/page_fixture.h"

namespace {

constexpr COLORREF kKey = RGB(255, 0, 255);

struct Case {
  const char* name;
  TestObject object;
  int state;
  POINT point;
  int tolerance;
  BOOL refine;
  BOOL hit;
};

// The 10 x 10 picture is scrolled by 5, so it covers 15 to 24 both ways and its one keyed pixel
// lies at (15, 15). Point (12, 12) is inside the rectangle but before the picture, a difference
// that shows when refine is on.
TestObject KeyedBitmap() {
  TestObject o = MakeObject(OBJ_BITMAP, {10, 10, 40, 40});
  std::vector<COLORREF> pixels(100, RGB(1, 2, 3));
  pixels[0] = kKey;
  o.pictures[0] = PictureOf(10, 10, pixels);
  o.options[0] = 1;
  o.colours[0] = kKey;
  o.scrollX = 5;
  o.scrollY = 5;
  return o;
}

// The mask's red channel decides: x = 10 meets 127 and misses, x = 11 meets 128 and hits, and x =
// 12 is past the two-pixel mask and misses.
TestObject MaskedBitmap() {
  TestObject o = MakeObject(OBJ_BITMAP, {10, 10, 40, 40});
  o.pictures[0] = SolidPicture(2, 1, RGB(1, 2, 3));
  o.pictures[2] = PictureOf(2, 1, {RGB(127, 0, 0), RGB(128, 0, 0)});
  o.option4 = 1;
  return o;
}

// Points count from the rectangle's corner: (13, 13) becomes (3, 3), inside the triangle since 3 +
// 3 is under 20, while (28, 28) becomes (18, 18), beyond the slanted side. The original size
// equals the rectangle's, so scaling changes nothing.
TestObject PolygonHotSpot() {
  TestObject o = MakeObject(OBJ_POLYGON_HOTSPOT, {10, 10, 30, 30});
  o.points = {{0, 0}, {20, 0}, {0, 20}};
  o.pointsOrig = o.points;
  o.cxPointsOrig = o.cyPointsOrig = 20;
  return o;
}

// The 4 x 4 sheet holds 2 x 2 faces, with the masks in the lower right quarter. A channel of 11
// hits; 10 misses, as do the 9s elsewhere.
TestObject SheetButton() {
  TestObject o = MakeObject(OBJ_IMAGE_BUTTON, {10, 10, 14, 14});
  std::vector<COLORREF> sheet(16, RGB(9, 9, 9));
  sheet[2 * 4 + 2] = RGB(11, 10, 200);  // the mask of (0, 0): state 0 in red, 1 in green, 2 in blue
  o.pictures[0] = PictureOf(4, 4, sheet);
  o.extras[1] = 1;
  return o;
}

std::vector<Case> Cases() {
  // Left and top exceed right and bottom, so the edges have to be put in order before a point is
  // compared.
  TestObject line = MakeObject(OBJ_LINE, {30, 30, 10, 10});
  TestObject square = MakeObject(OBJ_RECTANGLE, {10, 10, 20, 20});
  TestObject hotSpot = MakeObject(OBJ_HOTSPOT, {10, 10, 20, 20});
  hotSpot.pictures[0] = SolidPicture(2, 2, RGB(1, 2, 3));
  TestObject filled = hotSpot;
  // With the frame filled, (15, 15) hits although the 2 x 2 picture ends at 12.
  filled.fillFrame = 1;
  return {
      {"reversed line", line, 0, {20, 20}, 0, TRUE, TRUE},
      {"reversed line, outside", line, 0, {31, 20}, 0, TRUE, FALSE},
      {"tolerance widens", square, 0, {9, 20}, 1, FALSE, TRUE},
      {"tolerance ends", square, 0, {8, 15}, 1, FALSE, FALSE},
      {"right edge excluded", square, 0, {20, 15}, 0, TRUE, FALSE},
      {"keyed bitmap over its key", KeyedBitmap(), 0, {15, 15}, 0, TRUE, FALSE},
      {"keyed bitmap over a pixel", KeyedBitmap(), 0, {16, 15}, 0, TRUE, TRUE},
      {"keyed bitmap, refine off", KeyedBitmap(), 0, {15, 15}, 0, FALSE, TRUE},
      {"beside the scrolled picture", KeyedBitmap(), 0, {12, 12}, 0, TRUE, FALSE},
      {"hot spot beside its picture", hotSpot, 0, {15, 15}, 0, TRUE, FALSE},
      {"hot spot with frame fill", filled, 0, {15, 15}, 0, TRUE, TRUE},
      {"mask 127", MaskedBitmap(), 0, {10, 10}, 0, TRUE, FALSE},
      {"mask 128", MaskedBitmap(), 0, {11, 10}, 0, TRUE, TRUE},
      {"beside the mask", MaskedBitmap(), 0, {12, 10}, 0, TRUE, FALSE},
      {"polygon hot spot inside", PolygonHotSpot(), 0, {13, 13}, 0, TRUE, TRUE},
      {"polygon hot spot corner", PolygonHotSpot(), 0, {28, 28}, 0, TRUE, FALSE},
      {"sheet state 0, 11", SheetButton(), 0, {10, 10}, 0, TRUE, TRUE},
      {"sheet state 1, 10", SheetButton(), 1, {10, 10}, 0, TRUE, FALSE},
      {"sheet state 2", SheetButton(), 2, {10, 10}, 0, TRUE, TRUE},
      {"sheet elsewhere", SheetButton(), 0, {11, 10}, 0, TRUE, FALSE},
      {"input", MakeObject(OBJ_INPUT, {10, 10, 20, 20}), 0, {15, 15}, 0, TRUE, TRUE},
  };
}

}  // namespace

TEST(HitTest, Table) {
  for (const Case& c : Cases()) {
    TestPages pages({c.object});
    CPageObject& o = pages.Object(0);
    o.m_nState = c.state;
    EXPECT_EQ(o.HitTest(c.point.x, c.point.y, c.tolerance, c.refine), c.hit) << c.name;
  }
}

TEST(HitTest, PicturesAreIndexedByTheirOwnSizes) {
  // A mask smaller than the picture, and a picture whose sizes promise more than it holds.
  TestPages pages({MaskedBitmap()});
  CPageObject& o = pages.Object(0);
  // Thirty bytes make ten pixels of one row. Point x = 15 is column 5, inside this picture but
  // past the mask's two columns.
  o.m_pImage.assign(30, 0);
  o.m_cxImage = 10;
  o.m_cyImage = 1;
  EXPECT_FALSE(o.HitTestMask(15, 10));
  EXPECT_TRUE(o.HitTestMask(11, 10));
  o.m_nOption4 = 0;
  // Row 3 is within the five promised rows, so it takes a comparison with the bytes held to refuse
  // the point.
  o.m_cyImage = 5;  // 150 bytes promised, 30 held
  EXPECT_FALSE(o.HitTestImage(11, 13));
  EXPECT_TRUE(o.HitTest(11, 13, 0, TRUE));  // no usable picture: the rectangle answers
}
