// Rectangles, circles, lines, polygons and the hosted program's placeholder, pixel by pixel.
#include <gtest/gtest.h>

#include "document/page_object_types.h"
#include "tests/object_drawing/page_fixture.h"

namespace {

constexpr COLORREF kFill = RGB(200, 30, 30);
constexpr COLORREF kPen = RGB(30, 30, 200);

TestObject Rectangle(int style) {
  TestObject o = MakeObject(OBJ_RECTANGLE, {10, 10, 30, 25});
  o.params[0] = style;
  o.colours = {kFill, kPen, 0};
  return o;
}

}  // namespace

TEST(Shapes, RectangleBordersByStyle) {
  struct Case {
    int style;
    COLORREF topLeft, inside, innerBottomRight, bottomRight;
  };
  const Case cases[] = {
      {0, kPen, kFill, kFill, kPen},
      {1, 0xFFFFFF, 0xE0E0E0, 0x808080, 0x404040},
      {2, 0x808080, 0x404040, 0xE0E0E0, 0xFFFFFF},
      {3, kFill, kFill, kFill, kPageColour},
      {9, kFill, kFill, kFill, kPageColour},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    TestPages pages({Rectangle(c.style)});
    // The object is drawn at its draw offset, into a DC whose origin is not the bitmap's corner.
    pages.Object(0).m_nDrawDx = 3;
    pages.Object(0).m_nDrawDy = 2;
    PageCanvas canvas(60, 40, {5, 7});
    canvas.Compose(pages.Manager());
    const int l = 13, t = 12, r = 33, b = 27;
    EXPECT_EQ(canvas.At(l, t), c.topLeft);
    EXPECT_EQ(canvas.At(l + 1, t + 1), c.inside);
    EXPECT_EQ(canvas.At(r - 1, b - 1), c.innerBottomRight);
    EXPECT_EQ(canvas.At(r, b), c.bottomRight);
    EXPECT_EQ(canvas.At(l + 8, t + 6), kFill);
    EXPECT_EQ(canvas.At(r + 1, t + 5), kPageColour);
    EXPECT_EQ(canvas.At(l - 1, t + 5), kPageColour);
  }
  // The line style's outline covers the right column and the bottom row.
  TestPages pages({Rectangle(0)});
  PageCanvas canvas(60, 40);
  canvas.Compose(pages.Manager());
  EXPECT_EQ(canvas.InkOf(kPen), (RECT{10, 10, 31, 26}));
  EXPECT_EQ(canvas.InkOf(kFill), (RECT{11, 11, 30, 25}));
}

TEST(Shapes, CircleStyles) {
  const COLORREF bevel[] = {0xFFFFFF, 0xE0E0E0, 0x808080, 0x404040};
  for (int style : {0, 1, 2, 3, 7}) {
    SCOPED_TRACE(style);
    TestObject circle = MakeObject(OBJ_CIRCLE, {10, 10, 50, 40});
    circle.params[0] = style;
    circle.colours = {kFill, kPen, 0};
    TestPages pages({circle});
    PageCanvas canvas(60, 50);
    canvas.Compose(pages.Manager());
    EXPECT_EQ(canvas.At(30, 25), kFill);
    EXPECT_EQ(canvas.At(11, 11), kPageColour);
    int pen = 0, bevelled = 0, other = 0;
    for (int y = 0; y < 50; ++y)
      for (int x = 0; x < 60; ++x) {
        const COLORREF p = canvas.At(x, y);
        if (p == kPen) ++pen;
        else if (std::find(std::begin(bevel), std::end(bevel), p) != std::end(bevel)) ++bevelled;
        else if (p != kFill && p != kPageColour) ++other;
      }
    EXPECT_EQ(other, 0);
    EXPECT_EQ(pen > 0, style == 0);
    EXPECT_EQ(bevelled > 0, style == 1 || style == 2);
    if (style == 1) {
      // Light at the upper left, dark at the lower right.
      EXPECT_EQ(canvas.At(30, 10), 0xFFFFFFu);
      EXPECT_EQ(canvas.At(30, 39), 0x404040u);
    }
    if (style == 2) {
      EXPECT_EQ(canvas.At(30, 10), 0x808080u);
      EXPECT_EQ(canvas.At(30, 39), 0xFFFFFFu);
    }
    EXPECT_EQ(canvas.Ink(), (RECT{10, 10, 50, 40}));
  }
}

TEST(Shapes, BevelledCircleLeavesTheClipRegionAsItWas) {
  // Two separate bands may be painted; a rectangle drawn after the circle must not reach the gap.
  for (int style : {1, 2}) {
    SCOPED_TRACE(style);
    TestObject circle = MakeObject(OBJ_CIRCLE, {10, 10, 50, 40});
    circle.params[0] = style;
    circle.colours = {kFill, kPen, 0};
    TestObject after = Rectangle(3);
    after.rect = {0, 0, 60, 50};
    after.colours = {RGB(0, 200, 0), 0, 0};
    TestPages pages({circle, after});
    PageCanvas canvas(60, 50);
    CRgn bands, lower;
    bands.CreateRectRgn(0, 0, 60, 20);
    lower.CreateRectRgn(0, 30, 60, 50);
    bands.CombineRgn(&bands, &lower, RGN_OR);
    canvas.dc.SelectClipRgn(&bands);
    canvas.Compose(pages.Manager());
    EXPECT_EQ(canvas.At(30, 5), RGB(0, 200, 0));
    EXPECT_EQ(canvas.At(30, 45), RGB(0, 200, 0));
    EXPECT_EQ(canvas.At(30, 25), kPageColour);
    EXPECT_EQ(canvas.At(55, 25), kPageColour);
  }
}

TEST(Shapes, LineRunsEitherWayWithoutItsEndPoint) {
  for (int rising : {0, 1}) {
    SCOPED_TRACE(rising);
    TestObject line = MakeObject(OBJ_LINE, {10, 10, 20, 20});
    line.params[1] = rising;
    line.colours = {kPen, 0, 0};
    TestPages pages({line});
    PageCanvas canvas(30, 30);
    canvas.Compose(pages.Manager());
    const int startY = rising ? 19 : 10, step = rising ? -1 : 1;
    for (int i = 0; i < 9; ++i) EXPECT_EQ(canvas.At(10 + i, startY + step * i), kPen) << i;
    EXPECT_EQ(canvas.At(19, startY + step * 9), kPageColour);  // the end point
    EXPECT_EQ(canvas.InkOf(kPen), (rising ? RECT{10, 11, 19, 20} : RECT{10, 10, 19, 19}));
  }
}

TEST(Shapes, PentagramIsFilledAlternately) {
  TestObject star = MakeObject(OBJ_POLYGON, {20, 10, 80, 70});
  star.colours = {kFill, kPen, 0};
  // Relative to the frame's top-left: the five points in drawing order of a pentagram.
  star.points = {{30, 0}, {48, 57}, {1, 22}, {59, 22}, {12, 57}};
  TestPages pages({star});
  PageCanvas canvas(100, 80);
  canvas.Compose(pages.Manager());
  EXPECT_EQ(canvas.At(20 + 30, 10 + 30), kPageColour);  // the centre
  EXPECT_EQ(canvas.At(20 + 30, 10 + 8), kFill);          // the upper arm
  EXPECT_EQ(canvas.At(20 + 30, 10 + 0), kPen);           // its tip, on the outline
  EXPECT_EQ(canvas.Ink(), (RECT{21, 10, 80, 68}));
}

TEST(Shapes, HostedProgramPlaceholder) {
  TestObject host = MakeObject(OBJ_HOSTED_PROGRAM, {10, 10, 60, 50});
  host.extras[2] = 1;   // the push-button frame
  host.options[1] = 1;  // the sizing corner
  TestPages pages({host});
  PageCanvas canvas(70, 60);
  canvas.Compose(pages.Manager());
  EXPECT_EQ(canvas.At(30, 25), RGB(192, 192, 192));
  EXPECT_EQ(canvas.Ink(), (RECT{10, 10, 60, 50}));
  // The corner box of 17 + 2 pixels: shadow at its upper left, highlight and light at the lower right.
  EXPECT_EQ(canvas.At(41, 31), RGB(128, 128, 128));
  EXPECT_EQ(canvas.At(59, 49), RGB(255, 255, 255));
  EXPECT_EQ(canvas.At(58, 48), RGB(223, 223, 223));
  EXPECT_EQ(canvas.At(40, 30), canvas.At(30, 25));
}
