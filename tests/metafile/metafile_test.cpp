// Metafile pictures: which bits make one, and where their records land in the object's rectangle
// (compared with the same shapes drawn directly at the mapped places).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "drawing/canvas.h"
#include "objects/metafile_player.h"
#include "support/emf_writer.h"

namespace {

// The number stored in the mapping mode record for the isotropic case below.
constexpr int MM_ISOTROPIC = 7;

// A frame of 100 x 50 reference pixels (1 pixel a hundredth of a millimetre), drawn at twice the
// size into a 200 x 100 object at (10, 20).
CTestEmf Picture() { return CTestEmf({0, 0, 100, 50}, {1000, 1000}, {10, 10}); }
// Reference point (x, y) lands at (10 + 2x, 20 + 2y). The directly drawn shapes below use this
// rule: (10, 5) becomes (30, 30) and (40, 5) becomes (90, 30).
const RECT kObject{10, 20, 210, 120};

std::vector<COLORREF> Played(const CTestEmf& emf, const RECT& rect = kObject) {
  auto picture = CMMetaFile::FromBits(emf.Bits());
  // A failed EXPECT does not leave the function, so the pointer is tested again before drawing. A
  // picture that was refused leaves the canvas blank.
  EXPECT_TRUE(picture);
  Canvas c(220, 130);
  if (picture) picture->Draw(c.dc, rect);
  return c.Pixels();
}

std::vector<COLORREF> Direct(const std::function<void(CDC&)>& draw) {
  // The canvas must have the same size as the one in Played, because the two pixel lists are
  // compared whole.
  Canvas c(220, 130);
  draw(c.dc);
  return c.Pixels();
}

// The pen takes handle 1 and the brush handle 2, and both are selected for the records that
// follow. The picture is passed by value, so the caller's own copy stays as it was.
CTestEmf RedPenAndBrush(CTestEmf emf) {
  return emf.CreatePen(1, PS_SOLID, kRed).CreateBrush(2, 0, kRed).SelectObject(1).SelectObject(2);
}

TEST(MetaFile, TheFrameMapsOntoTheRectanglePerAxis) {
  CTestEmf emf = RedPenAndBrush(Picture()).Rectangle({0, 0, 50, 50}).Eof();
  Canvas c(220, 130);
  auto picture = CMMetaFile::FromBits(emf.Bits());
  ASSERT_TRUE(picture);
  picture->Draw(c.dc, kObject);
  // The 50 x 50 square doubles to 100 x 100 and starts at the object's corner (10, 20).
  EXPECT_EQ(c.Ink(), (RECT{10, 20, 110, 120}));  // the left half
  c.Clear(kWhite);
  // With left at 210 and right at 10 the rule becomes x = 210 - 2x, so 0 to 50 covers 210 down to
  // 110.
  picture->Draw(c.dc, {210, 20, 10, 120});  // left and right exchanged: mirrored
  EXPECT_EQ(c.Ink(), (RECT{110, 20, 210, 120}));
  c.Clear(kWhite);
  // The width of 100 gives a scale of 1 across, so 0 to 50 covers 10 to 60. Downwards y = 120 -
  // 2y, so 0 to 50 covers 120 up to 20.
  picture->Draw(c.dc, {10, 120, 110, 20});  // half as wide, upside down
  EXPECT_EQ(c.Ink(), (RECT{10, 20, 60, 120}));
}

TEST(MetaFile, ShapesLandWhereTheyWouldBeDrawn) {
  CPen red(PS_SOLID, 1, kRed);
  CBrush blue(kBlue);
  struct Case {
    std::string name;
    std::function<void(CTestEmf&)> records;
    std::function<void(CDC&)> direct;
  };
  // Both outlines run in the same direction. The alternate fill therefore leaves the inner one
  // empty, while the winding fill covers it, and the two ring cases can tell the modes apart.
  const std::vector<std::vector<POINT>> ring = {{{10, 5}, {60, 5}, {60, 45}, {10, 45}}, {{20, 15}, {50, 15}, {50, 35}, {20, 35}}};
  const std::vector<POINT> ringDirect = {{30, 30}, {130, 30}, {130, 110}, {30, 110}, {50, 50}, {110, 50}, {110, 90}, {50, 90}};
  const int ringCounts[] = {4, 4};
  const Case cases[] = {
      {"polygon", [](CTestEmf& e) { e.Poly(3, {{10, 5}, {40, 5}, {10, 40}}); },
       [](CDC& dc) { POINT p[] = {{30, 30}, {90, 30}, {30, 100}}; dc.Polygon(p, 3); }},
      {"polygon of 16-bit points", [](CTestEmf& e) { e.Poly(86, {{10, 5}, {40, 5}, {10, 40}}); },
       [](CDC& dc) { POINT p[] = {{30, 30}, {90, 30}, {30, 100}}; dc.Polygon(p, 3); }},
      {"polyline", [](CTestEmf& e) { e.Poly(4, {{0, 0}, {50, 25}, {100, 0}}); },
       [](CDC& dc) { dc.MoveTo(10, 20); dc.LineTo(110, 70); dc.LineTo(210, 20); }},
      {"move and line", [](CTestEmf& e) { e.Ints(27, {5, 5}).Ints(54, {20, 40}); },
       [](CDC& dc) { dc.MoveTo(20, 30); dc.LineTo(50, 100); }},
      {"a ring: holes by the alternate fill", [&](CTestEmf& e) { e.PolyPoly(8, ring); },
       [&](CDC& dc) { dc.PolyPolygon(ringDirect.data(), ringCounts, 2); }},
      {"a ring filled by winding", [&](CTestEmf& e) { e.Ints(19, {WINDING}).PolyPoly(91, ring); },
       [&](CDC& dc) { dc.SetPolyFillMode(WINDING); dc.PolyPolygon(ringDirect.data(), ringCounts, 2); }},
      {"ellipse", [](CTestEmf& e) { e.Ints(42, {10, 5, 60, 30}); }, [](CDC& dc) { dc.Ellipse(30, 30, 130, 80); }},
      {"anisotropic mapping", [](CTestEmf& e) {
         // A window of 1000 x 1000 maps to 100 x -50 from (0, 50), so 500 across is 50 and 500
         // down is 50 - 25 = 25. On the object these are x 10 to 110 and y 120 to 70.
         e.SetMapMode(MM_ANISOTROPIC).SetWindowExt(1000, 1000).SetViewportExt(100, -50).SetViewportOrg(0, 50)
             .Rectangle({0, 0, 500, 500});
       },
       [](CDC& dc) { dc.Rectangle(10, 120, 110, 70); }},
      {"isotropic mapping takes the smaller scale", [](CTestEmf& e) {
         // The scales would be 200 / 100 = 2 across and 100 / 100 = 1 down. The smaller, 1, serves
         // both axes, so the square stays 50 x 50 in reference pixels and is drawn 100 x 100.
         e.SetMapMode(MM_ISOTROPIC).SetWindowExt(100, 100).SetViewportExt(200, 100).Rectangle({0, 0, 50, 50});
       },
       [](CDC& dc) { dc.Rectangle(10, 20, 110, 120); }},
      {"window origin in text mode; extents do not count there", [](CTestEmf& e) {
         // Subtracting the origin (-10, -5) moves point (0, 0) to (10, 5) and (20, 20) to (30,
         // 25), which are (30, 30) and (70, 70) on the object. The extents 1 and 7 would distort
         // this if they counted.
         e.SetWindowOrg(-10, -5).SetWindowExt(1, 7).Rectangle({0, 0, 20, 20});
       },
       [](CDC& dc) { dc.Rectangle(30, 30, 70, 70); }},
      {"a saved state comes back", [](CTestEmf& e) {
         // The origin and the empty brush are set between saving and restoring. If either
         // survived, the rectangle would be shifted by 80 pixels or left unfilled.
         e.Ints(33, {}).SetViewportOrg(40, 0).SelectObject(0x80000000 | NULL_BRUSH).Ints(34, {-1}).Rectangle({0, 0, 20, 20});
       },
       [](CDC& dc) { dc.Rectangle(10, 20, 50, 60); }},
      {"unknown and text records are passed over", [](CTestEmf& e) {
         // The rectangle comes last here and in the cases below, to show that playing goes on
         // after the records that are passed over.
         e.Record(84, std::vector<uint8_t>(68, 0x41)).Record(0x12345, {}).Rectangle({0, 0, 20, 20});
       },
       [](CDC& dc) { dc.Rectangle(10, 20, 50, 60); }},
      {"unset and out-of-range handles select nothing", [](CTestEmf& e) {
         // The red pen and blue brush selected before the case must still be in use when the
         // rectangle is drawn.
         e.SelectObject(5).SelectObject(200).Ints(40, {1}).SelectObject(1).Rectangle({0, 0, 20, 20});
       },
       [](CDC& dc) { dc.Rectangle(10, 20, 50, 60); }},
      {"a hatched brush is not made", [](CTestEmf& e) {
         // Since handle 3 stays unset, selecting it changes nothing and the rectangle is filled
         // blue, not green.
         e.CreateBrush(3, 2, kGreen).SelectObject(3).Rectangle({0, 0, 20, 20});
       },
       [](CDC& dc) { dc.Rectangle(10, 20, 50, 60); }},
      {"counts beyond their record are passed over", [](CTestEmf& e) {
         // One count claims 1000 points and another is -1, with hardly any data behind them. Such
         // a record draws nothing and does not make the whole picture invalid.
         e.Ints(3, {0, 0, 0, 0, 1000, 1, 1}).Ints(8, {0, 0, 0, 0, 2, 3, 3, 0}).Ints(86, {0, 0, 0, 0, -1})
             .Rectangle({0, 0, 20, 20});
       },
       [](CDC& dc) { dc.Rectangle(10, 20, 50, 60); }},
  };
  for (const Case& k : cases) {
    // Each case starts from a fresh picture with the red pen and blue brush, the same pair that
    // the direct drawing selects below.
    CTestEmf emf = Picture().CreatePen(1, PS_SOLID, kRed).CreateBrush(2, 0, kBlue).SelectObject(1).SelectObject(2);
    k.records(emf);
    emf.Eof();
    EXPECT_EQ(Played(emf), Direct([&](CDC& dc) {
                dc.SelectObject(red);
                dc.SelectObject(blue);
                k.direct(dc);
              }))
        << k.name;
  }
}

TEST(MetaFile, StretchDIBitsScalesAndMirrorsTheBitmap) {
  // The 10 x 10 target doubles to 20 x 20, so each of the four bitmap pixels covers 10 x 10 on the
  // canvas. Right and bottom are exclusive, hence the corner checks at 49 and 59.
  CTestEmf emf = Picture().StretchDIBits({10, 10, 20, 20}, 2, 2, {kRed, kGreen, kBlue, kBlack}).Eof();
  auto picture = CMMetaFile::FromBits(emf.Bits());
  ASSERT_TRUE(picture);
  Canvas c(220, 130);
  picture->Draw(c.dc, kObject);
  EXPECT_EQ(c.Ink(), (RECT{30, 40, 50, 60}));
  EXPECT_EQ(c.At(30, 40), kRed);
  EXPECT_EQ(c.At(49, 40), kGreen);
  EXPECT_EQ(c.At(30, 59), kBlue);
  EXPECT_EQ(c.At(49, 59), kBlack);
  c.Clear(kWhite);
  picture->Draw(c.dc, {210, 20, 10, 120});
  // Mirrored by x = 210 - 2x, the target's 10 to 20 becomes 190 to 170, and the left and right
  // colours change places.
  EXPECT_EQ(c.Ink(), (RECT{170, 40, 190, 60}));
  EXPECT_EQ(c.At(170, 40), kGreen);
  EXPECT_EQ(c.At(189, 40), kRed);
}

TEST(MetaFile, BitsThatAreNoPictureDrawNothing) {
  // A function and not a shared picture, so each case spoils a copy of its own. The end-of-file
  // record is left out and added where a case needs it.
  auto good = [] { return RedPenAndBrush(Picture()).Rectangle({0, 0, 50, 50}); };
  struct Case {
    std::string name;
    std::vector<uint8_t> bits;
  };
  CTestEmf badSignature = good();
  badSignature.signature = 0x464D4521;
  CTestEmf tooLong = good();
  tooLong.declaredBytes = uint32_t(good().Bits().size() + 4);
  std::vector<uint8_t> pastTheEnd = good().Eof().Bits();
  // The record begins 20 bytes before the end, with its type first and then its size. A size of 40
  // therefore reaches 20 bytes past the data.
  pastTheEnd[pastTheEnd.size() - 16] = 40;  // the end-of-file record's size
  const Case cases[] = {
      {"no bits", {}},
      {"a header alone, cut short", [&] { auto b = good().Bits(); b.resize(80); return b; }()},
      {"a bad signature", badSignature.Bits()},
      {"more bytes declared than there are", tooLong.Bits()},
      {"a record past the end", pastTheEnd},
      {"a record not a multiple of 4", good().Record(70, {1, 2, 3}).Eof().Bits()},
      {"a record of less than 8 bytes", [&] { auto b = good().Ints(70, {}).Bits(); b[b.size() - 4] = 4; return b; }()},
  };
  for (const Case& k : cases) EXPECT_FALSE(CMMetaFile::FromBits(k.bits)) << k.name;
  EXPECT_TRUE(CMMetaFile::FromBits(good().Bits()));  // without an end-of-file record

  // The object's record makes its picture through the installed player.
  InstallMetaFileFactory();
  CMetaFileRecord record;
  // The record has no bits yet, so even with the player installed there is no picture to make.
  EXPECT_FALSE(MakeMetaFilePart(record));
  record.m_bits = good().Eof().Bits();
  EXPECT_TRUE(MakeMetaFilePart(record));
  // The installed player would outlast this test, so it is taken out again for the tests that
  // follow.
  SetMetaFilePartFactory(nullptr);
}

}  // namespace
