// The scroll-bar windows of pictures that do not fit their frames, in an offscreen main window.
#include <gtest/gtest.h>

#include "document/page_object_types.h"
#include "platform/application.h"
#include "platform/message_loop.h"
#include "tests/object_drawing/page_fixture.h"

namespace {

// The main window routes the bars' notifications to the object, as the player's window does.
class MainWindow : public CWnd {
 public:
  // Scroll messages are taken only while m_object is set; otherwise they go on to CWnd. The
  // sending bar arrives in lParam and is kept, so that a test can tell which bar reported.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if ((message == WM_HSCROLL || message == WM_VSCROLL) && m_object) {
      m_lastBar = reinterpret_cast<CScrollBarWnd*>(lParam);
      // Only the low word, the scroll code, is passed on. A tracked position has to reach the
      // object another way, as the SB_THUMBTRACK step below relies on.
      if (message == WM_HSCROLL)
        m_object->OnHScroll(LOWORD(wParam));
      else
        m_object->OnVScroll(LOWORD(wParam));
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
  // Not owned: it points into the TestPages that PictureIn made last, which must live as long as
  // scroll messages can arrive.
  CPageObject* m_object = nullptr;
  CScrollBarWnd* m_lastBar = nullptr;
};

// The application whose main window the objects look for: the player's own when it is linked in.
CWinApp& App() {
  // Resolved once, at the first call. A CWinApp made here is never deleted, so it outlasts every
  // test.
  static CWinApp* app = AfxGetApp() ? AfxGetApp() : new CWinApp;
  return *app;
}

class ScrollBars : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_main.Create(nullptr, RECT{0, 0, 300, 200}));
    App().m_pMainWnd = &m_main;
  }
  void TearDown() override {
    // Cleared before the window goes, so that no object looks up a destroyed main window.
    App().m_pMainWnd = nullptr;
    m_main.DestroyWindow();
  }
  // Without a base the frame is 100 by 100, so a picture 140 wide overflows it by 40. Each call
  // points the main window at the new object, and the caller must keep the returned pages alive.
  std::unique_ptr<TestPages> PictureIn(int w, int h, const TestObject* base = nullptr) {
    TestObject o = base ? *base : MakeObject(OBJ_BITMAP, {20, 20, 120, 120});
    o.pictures[0] = SolidPicture(w, h, RGB(1, 2, 3));
    o.scrollBars = 1;
    auto pages = std::make_unique<TestPages>(std::vector<TestObject>{o});
    m_main.m_object = &pages->Object(0);
    return pages;
  }
  MainWindow m_main;
};

SCROLLINFO InfoOf(CScrollBarWnd& bar) {
  SCROLLINFO info;
  // The mask has to be set before the call, because it selects the fields that are filled in.
  info.fMask = SIF_ALL;
  EXPECT_TRUE(bar.GetScrollInfo(&info));
  return info;
}

}  // namespace

TEST_F(ScrollBars, WiderPictureGetsABarJustBelowItsFrame) {
  auto pages = PictureIn(140, 100);
  CPageObject& o = pages->Object(0);
  o.CreateScrollBars(nullptr);
  ASSERT_TRUE(o.m_pHScrollBar);
  EXPECT_FALSE(o.m_pVScrollBar);
  CScrollBarWnd& bar = *o.m_pHScrollBar;
  const SCROLLINFO info = InfoOf(bar);
  // The range -40..99 has 140 positions, one for each picture column, and the page is the frame's
  // 100. The last reachable position is 99 - 100 + 1 = 0, so the thumb runs from -40 to 0.
  EXPECT_EQ(info.nMin, -40);
  EXPECT_EQ(info.nMax, 99);
  EXPECT_EQ(info.nPage, 100u);
  EXPECT_EQ(info.nPos, -40);
  RECT window, client;
  bar.GetRectInParent(&window);
  bar.GetClientRect(&client);
  EXPECT_EQ(window.left, 20);
  EXPECT_EQ(window.Width(), 100);
  EXPECT_EQ(window.top + client.Height(), 120);  // the client area ends at the frame
  EXPECT_EQ(window.bottom, 120 + 17);            // the bar lies below it
  // A child counts as visible only if its parents are, so the bar's visibility is required only
  // when the main window shows.
  EXPECT_TRUE(bar.IsWindowVisible() || !m_main.IsWindowVisible());
  // Only the bar shows: the window's region is the window less its client area.
  CRgn shape;
  ASSERT_NE(bar.GetWindowRgn(&shape), RGN_ERROR);
  // Region points count from the window's own corner, so client.bottom is the first row of the
  // bar.
  EXPECT_FALSE(shape.PtInRegion(50, client.bottom - 1));
  EXPECT_TRUE(shape.PtInRegion(50, client.bottom));
}

TEST_F(ScrollBars, CodesMoveTheOffset) {
  auto pages = PictureIn(140, 100);
  CPageObject& o = pages->Object(0);
  o.CreateScrollBars(nullptr);
  ASSERT_TRUE(o.m_pHScrollBar);
  CScrollBarWnd& bar = *o.m_pHScrollBar;
  struct Step {
    int code, track, offset;
  };
  // Each step starts from the offset the last one left, and the offset is -40 minus the bar's
  // position. SB_PAGERIGHT from offset -1 would pass the end and stops at position 0, offset -40.
  // Tracking to -10 gives -30. SB_THUMBPOSITION with -20 changes nothing: only the tracking code
  // moves the picture.
  const Step steps[] = {{SB_LINERIGHT, 0, -1}, {SB_LINERIGHT, 0, -2}, {SB_LINELEFT, 0, -1},
                        {SB_PAGERIGHT, 0, -40}, {SB_PAGELEFT, 0, 0},  {SB_THUMBTRACK, -10, -30},
                        {SB_LEFT, 0, 0},        {SB_RIGHT, 0, -40},   {SB_ENDSCROLL, 0, -40},
                        {SB_THUMBPOSITION, -20, -40}};
  for (const Step& s : steps) {
    bar.Scroll(s.code, s.track);
    EXPECT_EQ(m_main.m_lastBar, &bar);
    EXPECT_EQ(o.m_nScrollX, s.offset) << "code " << s.code;
    EXPECT_EQ(bar.GetScrollPos(), -40 - s.offset) << "code " << s.code;
  }
}

TEST_F(ScrollBars, NarrowerPictureGetsOneAndAnEqualOneNone) {
  auto narrow = PictureIn(60, 100);
  CPageObject& o = narrow->Object(0);
  // Set before the bar is made, which takes its first position from it.
  o.m_nScrollX = 15;
  o.CreateScrollBars(nullptr);
  ASSERT_TRUE(o.m_pHScrollBar);
  const SCROLLINFO info = InfoOf(*o.m_pHScrollBar);
  // For a narrower picture the roles swap: the range is the frame's 100 pixels, the page is the
  // picture's 60, and the position is the offset itself.
  EXPECT_EQ(info.nMin, 0);
  EXPECT_EQ(info.nMax, 99);
  EXPECT_EQ(info.nPage, 60u);
  EXPECT_EQ(info.nPos, 15);
  // The far end is 99 - 60 + 1 = 40, where the picture's right edge meets the frame's.
  o.m_pHScrollBar->Scroll(SB_RIGHT);
  EXPECT_EQ(o.m_nScrollX, 40);

  // From here scroll messages go to the new object, so the narrow picture's bar must not be
  // scrolled again.
  auto equal = PictureIn(100, 100);
  equal->Object(0).CreateScrollBars(nullptr);
  EXPECT_FALSE(equal->Object(0).HasScrollBars());

  // Stretched, centred and linked pictures have none; a taller one gets a vertical bar.
  for (int kind = 0; kind < 3; ++kind) {
    TestObject base = MakeObject(OBJ_BITMAP, {20, 20, 120, 120});
    base.stretch = kind == 0;
    base.center = kind == 1;
    auto pages = PictureIn(140, 100, &base);
    pages->Object(0).m_bLinked = kind == 2;
    pages->Object(0).CreateScrollBars(nullptr);
    EXPECT_FALSE(pages->Object(0).HasScrollBars()) << kind;
  }
  auto tall = PictureIn(100, 130);
  tall->Object(0).CreateScrollBars(nullptr);
  ASSERT_TRUE(tall->Object(0).m_pVScrollBar);
  EXPECT_EQ(InfoOf(*tall->Object(0).m_pVScrollBar).nMin, -30);
}

TEST_F(ScrollBars, ClipHidesWhatTheRegionCovers) {
  auto pages = PictureIn(140, 100);
  CPageObject& o = pages->Object(0);
  o.CreateScrollBars(nullptr);
  ASSERT_TRUE(o.m_pHScrollBar);
  RECT client;
  o.m_pHScrollBar->GetClientRect(&client);
  const int barY = client.bottom + 5;
  CRgn cover;
  cover.CreateRectRgn(20, 110, 70, 140);  // main-window coordinates: the left half of the bar
  o.ClipScrollBars(&cover);
  CRgn shape;
  ASSERT_NE(o.m_pHScrollBar->GetWindowRgn(&shape), RGN_ERROR);
  // The bar's window starts at 20 in the main window, so the cover's 20..70 is 0..50 here: 25 is
  // hidden and 75 still shows.
  EXPECT_FALSE(shape.PtInRegion(25, barY));
  EXPECT_TRUE(shape.PtInRegion(75, barY));
  cover.CreateRectRgn(0, 0, 300, 200);
  o.ClipScrollBars(&cover);
  ASSERT_NE(o.m_pHScrollBar->GetWindowRgn(&shape), RGN_ERROR);
  // A fully covered bar keeps a window region, an empty one; having no region at all would show
  // the whole window.
  EXPECT_TRUE(shape.IsEmpty());
  o.DestroyScrollBars();
  EXPECT_FALSE(o.HasScrollBars());
}

TEST_F(ScrollBars, FrameFillReachesUnderTheBars) {
  TestObject base = MakeObject(OBJ_BITMAP, {20, 20, 120, 120});
  base.fillFrame = 1;
  base.frameColour = RGB(70, 80, 90);
  auto pages = PictureIn(140, 130, &base);
  CPageObject& o = pages->Object(0);
  o.CreateScrollBars(nullptr);
  ASSERT_TRUE(o.m_pHScrollBar && o.m_pVScrollBar);
  o.m_pImage.assign(o.m_pImage.size(), 0);  // the picture in black, the fill around it
  o.m_nScrollX = 0;
  o.m_nScrollY = 0;
  PageCanvas canvas(200, 200);
  canvas.Compose(pages->Manager());
  // The picture hides the fill up to 120, and the fill goes on for the 17 pixels of each bar. The
  // bound of 137 is exclusive: 136 is filled, even in the corner between the bars, and 137 is page
  // again.
  EXPECT_EQ(canvas.InkOf(RGB(70, 80, 90)), (RECT{20, 20, 137, 137}));
  EXPECT_EQ(canvas.At(60, 130), RGB(70, 80, 90));
  EXPECT_EQ(canvas.At(130, 60), RGB(70, 80, 90));
  EXPECT_EQ(canvas.At(136, 136), RGB(70, 80, 90));
  EXPECT_EQ(canvas.At(137, 60), kPageColour);
  EXPECT_EQ(canvas.At(60, 137), kPageColour);
  EXPECT_EQ(canvas.At(60, 60), kBlack);
}
