// GDI's pixel rules for lines, fills and shapes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "canvas.h"

namespace {

// Counts exact colour matches over the whole canvas, so a test that knows the expected number also
// notices pixels drawn where none belong.
int Count(const Canvas& c, COLORREF colour) {
  int n = 0;
  for (COLORREF p : c.Pixels()) n += p == colour;
  return n;
}

// One line and the full list of pixels it should paint, each listed once, because the list's size
// is compared with the pixel count.
struct LineCase {
  POINT from, to;
  std::vector<POINT> covered;
};

TEST(Lines, LineToLeavesOutItsEndPoint) {
  const LineCase cases[] = {
      {{2, 2}, {6, 2}, {{2, 2}, {3, 2}, {4, 2}, {5, 2}}},
      {{6, 3}, {2, 3}, {{6, 3}, {5, 3}, {4, 3}, {3, 3}}},
      {{1, 1}, {1, 4}, {{1, 1}, {1, 2}, {1, 3}}},
      {{0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}}},
      {{4, 4}, {4, 4}, {}},
  };
  for (const LineCase& lc : cases) {
    Canvas c(10, 10);
    c.dc.SelectObject(CPen(PS_SOLID, 1, kRed));
    c.dc.MoveTo(lc.from.x, lc.from.y);
    c.dc.LineTo(lc.to.x, lc.to.y);
    // The count together with the pixel checks below pins the line exactly: every listed pixel is
    // red and no other one can be. The case from (4, 4) to (4, 4) expects nothing at all.
    EXPECT_EQ(Count(c, kRed), int(lc.covered.size())) << lc.from.x << "," << lc.from.y;
    for (POINT p : lc.covered) EXPECT_EQ(c.At(p.x, p.y), kRed) << p.x << "," << p.y;
    EXPECT_EQ(c.At(lc.to.x, lc.to.y), kWhite);
  }
}

TEST(Lines, ConnectedLinesCoverEveryCornerOnce) {
  Canvas c(8, 8);
  c.dc.MoveTo(1, 1);
  c.dc.LineTo(5, 1);
  c.dc.LineTo(5, 5);
  c.dc.LineTo(1, 5);
  c.dc.LineTo(1, 1);
  // Each side paints 4 pixels, its start but not its end, and the next side starts on the pixel
  // left out. The last side ends on the first one's start, so 4 x 4 = 16 with no gap.
  EXPECT_EQ(Count(c, kBlack), 16);
  EXPECT_EQ(c.At(5, 5), kBlack);
  EXPECT_EQ(c.At(3, 3), kWhite);
}

TEST(Lines, ShapesFarBeyondTheSurfaceAreDrawnWhereTheyCrossIt) {
  Canvas c(10, 10);
  // The end points lie 4,000,000,000 apart, more than a 32-bit int holds, so the line's length
  // must be worked out in a wider type or after cutting it to the surface.
  c.dc.MoveTo(-2000000000, 5);
  c.dc.LineTo(2000000000, 5);
  EXPECT_EQ(c.Rows(kBlack)[5], "##########");
  c.Clear(kWhite);
  c.dc.MoveTo(-1000, -1000);
  c.dc.LineTo(1000, 1000);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(c.At(i, i), kBlack) << i;
  // Together with the loop above this shows that the long diagonal has no pixel beside (i, i).
  EXPECT_EQ(Count(c, kBlack), 10);

  c.Clear(kWhite);
  c.dc.SelectObject(CBrush(kBlue));
  // The surface lies next to the ellipse's centre and the outline is far away, so all 10 x 10
  // pixels get the brush and none the pen.
  c.dc.Ellipse(-2000000000, -2000000000, 2000000000, 2000000000);
  EXPECT_EQ(Count(c, kBlue), 100);
  // At y = 0, halfway between base and tip, this triangle still reaches from -1,000,000,000 to
  // 1,000,000,000, so it covers the whole surface.
  const POINT huge[] = {{-2000000000, -2000000000}, {2000000000, -2000000000}, {0, 2000000000}};
  c.dc.SelectObject(CBrush(kRed));
  c.dc.Polygon(huge, 3);
  EXPECT_EQ(Count(c, kRed), 100);
  CRgn region;
  // The region is built from the same points as the polygon and has to cope with the same
  // coordinate range.
  ASSERT_TRUE(region.CreatePolygonRgn(huge, 3, ALTERNATE));
  EXPECT_TRUE(region.PtInRegion(0, 0));
}

TEST(Fills, FillRectLeavesOutRightAndBottomEdges) {
  Canvas c(10, 10);
  c.dc.FillRect({2, 3, 6, 7}, CBrush(kBlue));
  // Columns 2 to 5 and rows 3 to 6 make 4 x 4 pixels; (5, 6) is the last one inside.
  EXPECT_EQ(Count(c, kBlue), 16);
  EXPECT_EQ(c.At(2, 3), kBlue);
  EXPECT_EQ(c.At(5, 6), kBlue);
  EXPECT_EQ(c.At(6, 6), kWhite);
  EXPECT_EQ(c.At(5, 7), kWhite);
  c.dc.FillRect({8, 8, 7, 9}, CBrush(kBlue));  // inverted: nothing
  // The stock null brush paints nothing, so the count below stays at 16; this rectangle shares no
  // pixel with the blue one, and any blue added here would show.
  c.dc.FillRect({0, 0, 3, 3}, CBrush::Stock(NULL_BRUSH));
  EXPECT_EQ(Count(c, kBlue), 16);
}

TEST(Fills, FrameRectIsOnePixelInsideTheRectangle) {
  Canvas c(10, 10);
  // The frame runs over columns 1 to 4 and rows 1 to 3, inside the right and bottom edges, which
  // leaves only columns 2 and 3 of row 2 open.
  c.dc.FrameRect({1, 1, 5, 4}, CBrush(kRed));
  EXPECT_EQ(c.Rows(kRed)[0], "..........");
  EXPECT_EQ(c.Rows(kRed)[1], ".####.....");
  EXPECT_EQ(c.Rows(kRed)[2], ".#..#.....");
  EXPECT_EQ(c.Rows(kRed)[3], ".####.....");
  EXPECT_EQ(c.Rows(kRed)[4], "..........");
}

TEST(Shapes, RectangleWithAOnePixelPenCoversGdisPixels) {
  Canvas c(12, 9);
  c.dc.SelectObject(CPen(PS_SOLID, 1, kRed));
  c.dc.SelectObject(CBrush(kBlue));
  // The pen takes columns 2 to 8 and rows 1 to 5, as the right and bottom edges are left out. The
  // brush gets what is inside that outline, 5 x 3 pixels from (3, 2).
  c.dc.Rectangle(2, 1, 9, 6);
  std::vector<std::string> pen = c.Rows(kRed), fill = c.Rows(kBlue);
  const char* expectPen[] = {"............", "..#######...", "..#.....#...", "..#.....#...",
                             "..#.....#...", "..#######...", "............"};
  const char* expectFill[] = {"............", "............", "...#####....", "...#####....",
                              "...#####....", "............", "............"};
  for (int y = 0; y < 7; ++y) {
    EXPECT_EQ(pen[y], expectPen[y]) << "row " << y;
    EXPECT_EQ(fill[y], expectFill[y]) << "row " << y;
  }
}

TEST(Shapes, RectangleWithoutPenFillsOnePixelLess) {
  Canvas c(8, 8);
  c.dc.SelectObject(CPen::Stock(NULL_PEN));
  c.dc.SelectObject(CBrush(kBlue));
  c.dc.Rectangle(1, 1, 5, 4);
  // The box spans 4 x 3 pixels, but without a pen the fill also gives up the last column and row:
  // columns 1 to 3 and rows 1 and 2 remain.
  EXPECT_EQ(Count(c, kBlue), 3 * 2);
  EXPECT_EQ(c.At(3, 2), kBlue);
  EXPECT_EQ(c.At(4, 2), kWhite);
}

TEST(Shapes, EllipseIsSymmetricAndInsideItsBox) {
  // Odd and even sizes are mixed because the centre falls on a pixel in one case and between two
  // in the other; the last two boxes are so small that hardly any curve is left.
  const RECT boxes[] = {{3, 2, 24, 13}, {1, 1, 19, 19}, {2, 2, 9, 30}, {0, 0, 1, 1}, {4, 4, 6, 5}};
  for (const RECT& b : boxes) {
    Canvas c(32, 32);
    c.dc.SelectObject(CPen(PS_SOLID, 1, kRed));
    c.dc.SelectObject(CBrush(kBlue));
    c.dc.Ellipse(b);
    RECT ink = c.Ink();
    // The ink has to touch all four sides of the box without crossing any of them.
    EXPECT_EQ(ink, b) << b.left << "," << b.top << "," << b.right << "," << b.bottom;
    for (int y = b.top; y < b.bottom; ++y)
      for (int x = b.left; x < b.right; ++x) {
        COLORREF p = c.At(x, y);
        // In a half-open box the mirror of column x is left + right - 1 - x: in the first box
        // column 3 pairs with 3 + 24 - 1 - 3 = 23, the last column inside.
        EXPECT_EQ(p, c.At(b.left + b.right - 1 - x, y)) << x << "," << y;
        EXPECT_EQ(p, c.At(x, b.top + b.bottom - 1 - y)) << x << "," << y;
      }
    // The 1 x 1 and 2 x 1 boxes have no inside, so centre, corner and edge can't be told apart
    // there.
    if (b.right - b.left > 4 && b.bottom - b.top > 4) {
      EXPECT_EQ(c.At((b.left + b.right) / 2, (b.top + b.bottom) / 2), kBlue);
      EXPECT_EQ(c.At(b.left, b.top), kWhite);  // corners stay outside
      EXPECT_EQ(c.At(b.left, (b.top + b.bottom) / 2), kRed);
    }
  }
}

TEST(Shapes, HollowEllipseDrawsOnlyItsOutline) {
  Canvas c(20, 20);
  c.dc.SelectObject(CBrush::Stock(HOLLOW_BRUSH));
  c.dc.Ellipse(2, 2, 18, 14);
  // The hollow brush leaves the inside as it was, while the default black pen still draws. The
  // bottom of the outline is row 13, since 14 is left out.
  EXPECT_EQ(c.At(10, 8), kWhite);
  EXPECT_EQ(c.At(2, 8), kBlack);
  EXPECT_EQ(c.At(10, 2), kBlack);
  EXPECT_EQ(c.At(10, 13), kBlack);
}

// The points of a five-pointed star in drawing order; each edge skips a neighbouring tip, so the
// edges cross and enclose a pentagon in the middle.
const POINT kPentagram[] = {{20, 2}, {31, 36}, {2, 14}, {38, 14}, {9, 36}};

TEST(Shapes, SelfCrossingPolygonIsFilledEvenOdd) {
  Canvas c(40, 40);
  c.dc.SelectObject(CPen::Stock(NULL_PEN));
  c.dc.SelectObject(CBrush(kBlue));
  // No fill mode has been set on this canvas, so the result also fixes the default as ALTERNATE.
  c.dc.Polygon(kPentagram, 5);
  EXPECT_EQ(c.At(20, 20), kWhite);  // the centre is crossed twice
  EXPECT_EQ(c.At(20, 8), kBlue);    // the top point
  EXPECT_EQ(c.At(8, 15), kBlue);    // the left point

  Canvas w(40, 40);
  w.dc.SelectObject(CPen::Stock(NULL_PEN));
  w.dc.SelectObject(CBrush(kBlue));
  w.dc.SetPolyFillMode(WINDING);
  w.dc.Polygon(kPentagram, 5);
  // The outline runs twice round the centre in the same direction. Its winding number is therefore
  // not zero and WINDING fills it, where even-odd counting leaves a hole.
  EXPECT_EQ(w.At(20, 20), kBlue);
}

TEST(Shapes, PolygonFillLeavesOutRightAndBottomAndPenClosesIt) {
  const POINT square[] = {{2, 2}, {6, 2}, {6, 5}, {2, 5}};
  Canvas c(10, 10);
  c.dc.SelectObject(CPen::Stock(NULL_PEN));
  c.dc.SelectObject(CBrush(kBlue));
  c.dc.Polygon(square, 4);
  EXPECT_EQ(Count(c, kBlue), 4 * 3);
  EXPECT_EQ(c.At(6, 2), kWhite);
  c.dc.SelectObject(CPen(PS_SOLID, 1, kRed));
  c.dc.Polygon(square, 4);
  EXPECT_EQ(c.At(6, 5), kRed);  // the outline reaches every corner
  EXPECT_EQ(c.At(2, 5), kRed);
  // The outline covers columns 2 to 6 and rows 2 to 5, 5 x 4 = 20 pixels less the 3 x 2 inside,
  // which makes 14.
  EXPECT_EQ(Count(c, kRed), 14);
}

TEST(Clipping, ClipRegionWithAWindowOriginClipsAndIsRestored) {
  Canvas c(40, 40);
  c.dc.SetWindowOrg(100, 50);  // logical (100, 50) is device (0, 0)
  CRgn clip;
  clip.CreateRectRgn(5, 5, 15, 15);  // device coordinates
  // The clip region is taken in device coordinates and isn't moved by the window origin, unlike
  // the rectangles passed to the drawing calls and to IntersectClipRect.
  c.dc.SelectClipRgn(&clip);
  RECT box;
  EXPECT_EQ(c.dc.GetClipBox(&box), SIMPLEREGION);
  // The box comes back in logical coordinates: device (5, 5) plus the origin (100, 50) gives (105,
  // 55).
  EXPECT_EQ(box, (RECT{105, 55, 115, 65}));
  EXPECT_TRUE(c.dc.RectVisible({110, 60, 111, 61}));
  // This rectangle is device (0, 0) to (5, 5); it ends where the clip begins, and touching is not
  // overlapping.
  EXPECT_FALSE(c.dc.RectVisible({100, 50, 105, 55}));

  c.dc.FillRect({100, 50, 120, 70}, CBrush(kBlue));
  EXPECT_EQ(c.Ink(), (RECT{5, 5, 15, 15}));

  int saved = c.dc.SaveDC();
  // The new clip is the overlap of both, device (10, 10) to (15, 15), although the rectangle given
  // reaches to (30, 30).
  c.dc.IntersectClipRect(110, 60, 130, 80);  // logical: device (10, 10) on
  c.dc.FillRect({100, 50, 140, 90}, CBrush(kRed));
  EXPECT_EQ(c.At(10, 10), kRed);
  EXPECT_EQ(c.At(9, 10), kBlue);
  EXPECT_EQ(c.At(15, 15), kWhite);
  EXPECT_TRUE(c.dc.RestoreDC(saved));
  c.dc.GetClipBox(&box);
  // RestoreDC has to bring back the wider clip that was in force at SaveDC.
  EXPECT_EQ(box, (RECT{105, 55, 115, 65}));

  c.dc.SelectClipRgn(nullptr);
  c.dc.GetClipBox(&box);
  // Without a clip region the box is the whole 40 x 40 surface, again in logical coordinates.
  EXPECT_EQ(box, (RECT{100, 50, 140, 90}));
  c.dc.FillRect({100, 50, 101, 51}, CBrush(kGreen));
  EXPECT_EQ(c.At(0, 0), kGreen);
}

TEST(Clipping, ComplexClipRegionLeavesItsHoleUntouched) {
  Canvas c(20, 20);
  CRgn outer, hole, ring;
  outer.CreateRectRgn(2, 2, 18, 18);
  hole.CreateRectRgn(6, 6, 14, 14);
  ring.CombineRgn(&outer, &hole, RGN_DIFF);
  c.dc.SelectClipRgn(&ring);
  c.dc.SelectObject(CPen(PS_SOLID, 1, kRed));
  c.dc.SelectObject(CBrush(kRed));
  // Pen and brush are both red and the ellipse covers all three points tested below, so a white
  // pixel can only come from the clip: (10, 10) lies in the hole and (1, 10) outside the ring.
  c.dc.Ellipse(0, 0, 20, 20);
  EXPECT_EQ(c.At(10, 10), kWhite);
  EXPECT_EQ(c.At(4, 10), kRed);
  EXPECT_EQ(c.At(1, 10), kWhite);
}

TEST(Xor, FocusRectDrawnTwiceChangesNothing) {
  Canvas c(16, 12);
  c.dc.FillRect({0, 0, 8, 12}, CBrush(kBlue));
  c.dc.FillRect({8, 0, 16, 12}, CBrush(RGB(10, 200, 30)));
  std::vector<COLORREF> before = c.Pixels();
  // The two halves have different colours, so the rectangle crosses both and inversion is tested
  // on more than one background.
  c.dc.DrawFocusRect({2, 2, 14, 10});
  std::vector<COLORREF> once = c.Pixels();
  EXPECT_NE(once, before);
  EXPECT_EQ(c.At(2, 2), RGB(255, 255, 0));  // blue inverted
  EXPECT_EQ(c.At(3, 2), kBlue);             // dotted
  EXPECT_EQ(c.At(5, 5), kBlue);             // inside untouched
  c.dc.DrawFocusRect({2, 2, 14, 10});
  // Inverting twice gives the old colour back, but only if the second call hits the same dots as
  // the first.
  EXPECT_EQ(c.Pixels(), before);
}

TEST(Look, Draw3dRectPaintsTopLeftAndBottomRightEdges) {
  Canvas c(8, 8);
  c.dc.Draw3dRect({1, 1, 6, 5}, kRed, kBlue);
  // The top edge stops one pixel short: both the top right and the bottom left corner belong to
  // the second colour, as the blue rows show.
  EXPECT_EQ(c.Rows(kRed)[1], ".####...");
  EXPECT_EQ(c.Rows(kRed)[3], ".#......");
  EXPECT_EQ(c.Rows(kBlue)[1], ".....#..");
  EXPECT_EQ(c.Rows(kBlue)[4], ".#####..");
  EXPECT_EQ(c.Rows(kRed)[4], "........");
}

TEST(Look, PushButtonIsRaisedAndSinksWhenPushed) {
  Canvas c(20, 12);
  RECT r{0, 0, 20, 12};
  // Two rings of one pixel surround the face. (0, 0) and (19, 11) lie on the outer ring, (1, 1)
  // and (18, 10) on the inner one.
  ASSERT_TRUE(c.dc.DrawFrameControl(r, DFC_BUTTON, DFCS_BUTTONPUSH));
  EXPECT_EQ(c.At(0, 0), GetSysColor(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(c.At(19, 11), GetSysColor(COLOR_3DDKSHADOW));
  EXPECT_EQ(c.At(18, 10), GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(c.At(1, 1), GetSysColor(COLOR_3DLIGHT));
  EXPECT_EQ(c.At(10, 6), GetSysColor(COLOR_BTNFACE));
  // Drawn over the raised button without clearing, so the pushed frame must repaint the pixels it
  // shares with it.
  ASSERT_TRUE(c.dc.DrawFrameControl(r, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_PUSHED));
  EXPECT_EQ(c.At(0, 0), GetSysColor(COLOR_3DDKSHADOW));
  EXPECT_EQ(c.At(19, 11), GetSysColor(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(c.At(1, 1), GetSysColor(COLOR_BTNSHADOW));
  EXPECT_FALSE(c.dc.DrawFrameControl(r, 1, 0));  // captions and menus are not drawn
}

TEST(Look, ScrollArrowsPointTheirWayAndShowFlatPushedAndMonoFrames) {
  const COLORREF ink = GetSysColor(COLOR_BTNTEXT);
  // The arrow's rows in a 15 x 15 box: 1, 3, 5, 7 pixels from the tip.
  struct Case {
    UINT state;
    POINT tip, base;  // the tip pixel and the middle of the widest row
    COLORREF corner;  // the frame's top-left pixel
  };
  // A pushed button moves its arrow one pixel right and down, so tip (7, 5) becomes (8, 6). Flat
  // and mono change the frame's corner but not the arrow's place.
  const Case cases[] = {
      {DFCS_SCROLLUP, {7, 5}, {7, 8}, GetSysColor(COLOR_BTNHIGHLIGHT)},
      {DFCS_SCROLLDOWN, {7, 9}, {7, 6}, GetSysColor(COLOR_BTNHIGHLIGHT)},
      {DFCS_SCROLLLEFT, {5, 7}, {8, 7}, GetSysColor(COLOR_BTNHIGHLIGHT)},
      {DFCS_SCROLLUP | DFCS_FLAT, {7, 5}, {7, 8}, GetSysColor(COLOR_BTNSHADOW)},
      {DFCS_SCROLLUP | DFCS_FLAT | DFCS_PUSHED, {8, 6}, {8, 9}, GetSysColor(COLOR_BTNSHADOW)},
      {DFCS_SCROLLDOWN | DFCS_PUSHED, {8, 10}, {8, 7}, GetSysColor(COLOR_3DDKSHADOW)},
      {DFCS_SCROLLDOWN | DFCS_MONO, {7, 9}, {7, 6}, kBlack},
  };
  for (const Case& k : cases) {
    Canvas c(15, 15, kRed);
    ASSERT_TRUE(c.dc.DrawFrameControl({0, 0, 15, 15}, DFC_SCROLL, k.state));
    EXPECT_EQ(c.At(0, 0), k.corner) << std::hex << k.state;
    EXPECT_EQ(c.At(k.tip.x, k.tip.y), ink) << std::hex << k.state;
    // The low two bits hold the direction, with up 0, down 1 and left 2. dx and dy then step
    // across the arrow, at right angles to the way it points.
    const bool vertical = (k.state & 3) < 2;
    const int dx = vertical ? 1 : 0, dy = vertical ? 0 : 1;
    EXPECT_NE(c.At(k.tip.x + dx, k.tip.y + dy), ink) << std::hex << k.state;  // the tip is one pixel
    // The widest row has 7 pixels, 3 on each side of its middle, so the third step is still ink
    // and the fourth is not.
    EXPECT_EQ(c.At(k.base.x + 3 * dx, k.base.y + 3 * dy), ink) << std::hex << k.state;
    EXPECT_NE(c.At(k.base.x + 4 * dx, k.base.y + 4 * dy), ink) << std::hex << k.state;
    // The canvas started red, so this shows that the control paints out to all four edges of its
    // box.
    EXPECT_EQ(c.Ink(kRed), (RECT{0, 0, 15, 15}));
  }
  // A mono push button has a black frame.
  Canvas c(10, 10, kRed);
  ASSERT_TRUE(c.dc.DrawFrameControl({0, 0, 10, 10}, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_FLAT | DFCS_MONO));
  EXPECT_EQ(c.At(0, 0), kBlack);
  EXPECT_EQ(c.At(5, 5), GetSysColor(COLOR_BTNFACE));
}

TEST(DeviceContexts, PrinterAndMemoryDcsReportTheirDevice) {
  CPrinterDC printer(850, 1100, 100);
  ASSERT_TRUE(printer.IsValid());
  EXPECT_EQ(printer.GetDeviceCaps(TECHNOLOGY), DT_RASPRINTER);
  EXPECT_EQ(printer.GetDeviceCaps(HORZRES), 850);
  EXPECT_EQ(printer.GetDeviceCaps(VERTRES), 1100);
  EXPECT_EQ(printer.GetDeviceCaps(LOGPIXELSY), 100);
  EXPECT_TRUE(printer.GetDeviceCaps(RASTERCAPS) & RC_STRETCHDIB);
  EXPECT_EQ(printer.GetPixel(0, 0), kWhite);
  // The new value replaces the whole mask, so RC_STRETCHDIB from the check above is gone.
  printer.SetRasterCaps(RC_BITBLT);
  EXPECT_EQ(printer.GetDeviceCaps(RASTERCAPS), RC_BITBLT);

  CDC memory;
  ASSERT_TRUE(memory.CreateCompatibleDC(&printer));
  EXPECT_EQ(memory.GetDeviceCaps(TECHNOLOGY), DT_RASPRINTER);
  EXPECT_EQ(memory.GetDeviceCaps(BITSPIXEL), 1);  // the initial 1 x 1 monochrome bitmap
  CBitmap colour;
  colour.CreateCompatibleBitmap(&printer, 4, 4);
  // The colour depth follows the selected bitmap, while the technology was taken over from the
  // printer.
  memory.SelectObject(colour);
  EXPECT_EQ(memory.GetDeviceCaps(BITSPIXEL), 32);

  CDC none;
  EXPECT_FALSE(none.IsValid());
  // Drawing on a context without a device reports failure through its return value.
  EXPECT_FALSE(none.Rectangle(0, 0, 2, 2));
  CScreenDC screen;
  EXPECT_TRUE(screen.IsValid());
  EXPECT_FALSE(memory.CreateCompatibleDC(&none));
}

TEST(DeviceContexts, SurfaceDumpsAsPng) {
  Canvas c(3, 2, kRed);
  std::string path = testing::TempDir() + "drawing_dump.png";
  ASSERT_TRUE(c.dc.SavePng(path));
  FILE* f = std::fopen(path.c_str(), "rb");
  ASSERT_TRUE(f);
  unsigned char signature[8] = {};
  EXPECT_EQ(std::fread(signature, 1, 8, f), 8u);
  std::fclose(f);
  // The file is removed before the signature is compared, so a mismatch leaves nothing behind.
  std::remove(path.c_str());
  EXPECT_EQ(std::memcmp(signature, "\x89PNG\r\n\x1a\n", 8), 0);
  CDC none;
  EXPECT_FALSE(none.SavePng(path));
}

TEST(DeviceContexts, SaveAndRestoreBringBackObjectsAndColours) {
  Canvas c(6, 6);
  int saved = c.dc.SaveDC();
  c.dc.SetTextColor(kRed);
  c.dc.SetBkMode(TRANSPARENT);
  c.dc.SelectObject(CBrush(kBlue));
  c.dc.SetWindowOrg(3, 3);
  ASSERT_TRUE(c.dc.RestoreDC(saved));
  EXPECT_EQ(c.dc.GetTextColor(), kBlack);
  EXPECT_EQ(c.dc.GetBkMode(), OPAQUE);
  EXPECT_EQ(c.dc.GetWindowOrg(), (POINT{0, 0}));
  c.dc.Rectangle(0, 0, 4, 4);
  EXPECT_EQ(c.At(1, 1), kWhite);  // the default white brush again
  // The earlier RestoreDC used up the only saved state, so asking for the most recent one fails.
  EXPECT_FALSE(c.dc.RestoreDC(-1));
}

}  // namespace
