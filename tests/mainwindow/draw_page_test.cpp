// The page composed off screen and copied in one block: page colour, background picture, what the
// page modules draw, and the border on the outermost pixels.
#include <gtest/gtest.h>

#include <utility>

#include "platform/archive.h"
#include "platform/drawing/dc.h"
#include "player/player_dlg.h"
#include "recording_modules.h"
#include "support/document_writer.h"

namespace {

constexpr COLORREF kPageColour = RGB(20, 140, 60);
constexpr COLORREF kUntouched = RGB(7, 7, 7);

void Read(CPlayerDlg& dlg, const TestDocument& doc) {
  std::vector<uint8_t> bytes = WritePlainDocument(doc);
  CArchive ar(bytes.data(), bytes.size(), "");
  dlg.Serialize(ar);
  ASSERT_FALSE(dlg.m_bLoadError);
}

// A memory DC of the page size, filled with kUntouched first, as the target of DrawPage.
class PageTarget {
 public:
  PageTarget(int cx, int cy) {
    m_dc.CreateCompatibleDC(nullptr);
    CScreenDC screen;  // a colour bitmap: a memory DC would make a monochrome one
    m_bitmap.CreateCompatibleBitmap(&screen, cx, cy);
    m_dc.SelectObject(m_bitmap);
    m_dc.FillSolidRect(RECT{0, 0, cx, cy}, kUntouched);
  }
  CDC& Dc() { return m_dc; }
  COLORREF At(int x, int y) const { return m_dc.GetPixel(x, y); }

 private:
  CDC m_dc;
  CBitmap m_bitmap;
};

class DrawPage : public testing::Test {
 protected:
  void Load(const TestDocument& doc) {
    Read(m_dlg, doc);
    m_dlg.m_rcClient = RECT{0, 0, m_dlg.m_cxPage, m_dlg.m_cyPage};
  }
  CPlayerDlg m_dlg;
};

}  // namespace

TEST_F(DrawPage, PageColourBorderAndBackgroundPicture) {
  TestDocument doc = TestDocument::Simple("Paint", 40, 30, kPageColour);
  doc.pageManager.pages[0].hasBackground = true;
  doc.pageManager.pages[0].background = TestPicture::Solid(10, 5, RGB(200, 10, 10), TestPicture::kPackedZlib);
  doc.border = 1;
  Load(doc);
  PageTarget target(40, 30);
  m_dlg.DrawPage(target.Dc());
  // The border lies on the client area's outermost pixels, all four corners included.
  for (POINT p : {POINT{0, 0}, POINT{39, 0}, POINT{39, 29}, POINT{0, 29}, POINT{20, 0}, POINT{0, 15}, POINT{39, 15},
                  POINT{20, 29}})
    EXPECT_EQ(target.At(p.x, p.y), RGB(0, 0, 0)) << p.x << "," << p.y;
  EXPECT_EQ(target.At(1, 1), RGB(200, 10, 10));
  EXPECT_EQ(target.At(9, 4), RGB(200, 10, 10));
  EXPECT_EQ(target.At(10, 4), kPageColour);
  EXPECT_EQ(target.At(1, 5), kPageColour);
  EXPECT_EQ(target.At(38, 28), kPageColour);
}

TEST_F(DrawPage, OnlyTheClipBoxIsPainted) {
  Load(TestDocument::Simple("Clip", 40, 30, kPageColour));
  PageTarget target(40, 30);
  target.Dc().IntersectClipRect(10, 5, 20, 25);
  m_dlg.DrawPage(target.Dc());
  target.Dc().SelectClipRgn(nullptr);
  EXPECT_EQ(target.At(10, 5), kPageColour);
  EXPECT_EQ(target.At(19, 24), kPageColour);
  EXPECT_EQ(target.At(9, 5), kUntouched);
  EXPECT_EQ(target.At(20, 24), kUntouched);
  EXPECT_EQ(target.At(10, 25), kUntouched);
}

TEST_F(DrawPage, NoCurrentPageOrNoBackgroundLeavesTheColour) {
  Load(TestDocument::Simple("None", 20, 20, kPageColour));
  m_dlg.m_bNoBackground = 1;
  PageTarget without(20, 20);
  m_dlg.DrawPage(without.Dc());
  EXPECT_EQ(without.At(5, 5), RGB(0, 0, 0)) << "the composing bitmap starts black; no page colour";

  m_dlg.m_bNoBackground = 0;
  m_dlg.m_pages.RemoveAllPages();
  PageTarget nothing(20, 20);
  m_dlg.DrawPage(nothing.Dc());
  EXPECT_EQ(nothing.At(5, 5), kUntouched);
}

// The page modules draw the background and what lies on it, the border over them.
TEST_F(DrawPage, ModulesDrawBetweenColourAndBorder) {
  TestDocument doc = TestDocument::Simple("Modules", 30, 30, kPageColour);
  doc.border = 1;
  doc.pageManager.pages[0].hasBackground = true;
  doc.pageManager.pages[0].background = TestPicture::Solid(30, 30, RGB(200, 10, 10));
  Load(doc);
  CRecordingModules modules;
  modules.drawn = RECT{0, 0, 10, 10};
  modules.background = RGB(1, 2, 3);
  modules.backgroundRect = RECT{0, 0, 30, 30};
  m_dlg.SetModules(&modules);
  PageTarget target(30, 30);
  m_dlg.DrawPage(target.Dc());
  EXPECT_EQ(modules.calls, std::vector<std::string>{"DrawPages"});
  EXPECT_EQ(target.At(0, 0), RGB(0, 0, 0));
  EXPECT_EQ(target.At(5, 5), RGB(0, 0, 255));
  EXPECT_EQ(target.At(20, 20), RGB(1, 2, 3)) << "the background is the modules' to draw";
  EXPECT_EQ(m_dlg.m_pages.m_cxPage, 30);

  // A running transition owns the window's pixels.
  modules.transitionRunning = true;
  PageTarget during(30, 30);
  m_dlg.DrawPage(during.Dc());
  EXPECT_EQ(during.At(5, 5), kUntouched);
}

// The composing bitmap is kept between paints of one size: what a paint shows never depends on
// the paints before it.
TEST_F(DrawPage, KeptBitmapShowsOnlyTheCurrentPaint) {
  TestDocument doc = TestDocument::Simple("Kept", 40, 30, kPageColour);
  doc.pageManager.pages[0].hasBackground = true;
  doc.pageManager.pages[0].background = TestPicture::Solid(40, 30, RGB(200, 10, 10));
  TestPage second;
  second.name = "Second";
  second.colour = RGB(90, 80, 70);
  doc.pageManager.pages.push_back(second);
  Load(doc);
  PageTarget first(40, 30);
  m_dlg.DrawPage(first.Dc());
  EXPECT_EQ(first.At(39, 29), RGB(200, 10, 10));

  // Another page at the same size.
  ASSERT_TRUE(m_dlg.m_pages.GoToPage(3));
  PageTarget next(40, 30);
  m_dlg.DrawPage(next.Dc());
  EXPECT_EQ(next.At(0, 0), RGB(90, 80, 70));
  EXPECT_EQ(next.At(39, 29), RGB(90, 80, 70));

  // A larger window, then the client area of the page's size in it: outside the page and the
  // client area the bitmap is black, as a new one is.
  m_dlg.m_rcClient = RECT{0, 0, 60, 50};
  PageTarget larger(60, 50);
  m_dlg.DrawPage(larger.Dc());
  EXPECT_EQ(larger.At(59, 49), RGB(90, 80, 70));
  m_dlg.m_rcClient = RECT{0, 0, 40, 30};
  PageTarget wider(60, 50);
  m_dlg.DrawPage(wider.Dc());
  EXPECT_EQ(wider.At(39, 29), RGB(90, 80, 70));
  EXPECT_EQ(wider.At(40, 0), RGB(0, 0, 0));
  EXPECT_EQ(wider.At(59, 49), RGB(0, 0, 0));

  // A DC holding a monochrome bitmap composes in monochrome: a light page colour is white there,
  // where a colour bitmap copied into it would give black.
  m_dlg.m_pages.GetCurrentPage()->m_clrBackground = RGB(200, 200, 200);
  CDC monoDc;
  monoDc.CreateCompatibleDC(nullptr);
  CBitmap mono;
  ASSERT_TRUE(mono.CreateBitmap(60, 50, 1, 1, nullptr));
  monoDc.SelectObject(mono);
  m_dlg.DrawPage(monoDc);
  EXPECT_EQ(monoDc.GetPixel(5, 5), RGB(255, 255, 255));
  PageTarget colourAgain(60, 50);
  m_dlg.DrawPage(colourAgain.Dc());
  EXPECT_EQ(colourAgain.At(5, 5), RGB(200, 200, 200));

  // Without a background nothing is filled, and nothing of the last paint shows.
  m_dlg.m_bNoBackground = 1;
  PageTarget without(60, 50);
  m_dlg.DrawPage(without.Dc());
  EXPECT_EQ(without.At(5, 5), RGB(0, 0, 0));
  EXPECT_EQ(without.At(39, 29), RGB(0, 0, 0));
}

// A paint started while another composes (a module drawing the window again) has a bitmap of its
// own: the outer paint shows what it drew itself.
TEST_F(DrawPage, PaintInsideAPaintComposesApart) {
  Load(TestDocument::Simple("Nested", 30, 30, kPageColour));
  struct CNestedModules : CRecordingModules {
    CPlayerDlg* dlg = nullptr;
    CDC* inner = nullptr;
    void DrawPages(CDC& dc, BOOL noBackground) override {
      CRecordingModules::DrawPages(dc, noBackground);
      if (CDC* target = std::exchange(inner, nullptr)) {
        drawn = RECT{20, 20, 30, 30};
        dlg->DrawPage(*target);
      }
    }
  } modules;
  modules.dlg = &m_dlg;
  modules.drawn = RECT{0, 0, 10, 10};
  modules.background = kPageColour;
  modules.backgroundRect = RECT{0, 0, 30, 30};
  m_dlg.SetModules(&modules);
  PageTarget outer(30, 30), inner(30, 30);
  modules.inner = &inner.Dc();
  m_dlg.DrawPage(outer.Dc());
  EXPECT_EQ(outer.At(5, 5), RGB(0, 0, 255));
  EXPECT_EQ(outer.At(25, 25), kPageColour);
  EXPECT_EQ(inner.At(5, 5), kPageColour);
  EXPECT_EQ(inner.At(25, 25), RGB(0, 0, 255));
  // The next paint at that size is whole too.
  PageTarget again(30, 30);
  m_dlg.DrawPage(again.Dc());
  EXPECT_EQ(again.At(5, 5), kPageColour);
  EXPECT_EQ(again.At(25, 25), RGB(0, 0, 255));
  m_dlg.SetModules(nullptr);
}
