/*
 * Checks that a window's style bits, stacking order and shape can be read back from CWnd and, for
 * style and stacking, also arrive in the Qt widget behind it. Each test creates its own window,
 * changes it step by step and compares the state after each step, so the order of the steps within
 * a test matters. Where visibility or the frame counts, the window is first shown and waited for.
 */
#include <gtest/gtest.h>

#include <QWidget>
#include <QWindow>

#include "platform/drawing/region.h"
#include "platform/message_loop.h"
#include "platform/window.h"
#include "platform/window_qt.h"
#include "support/toolkit_environment.h"
#include "support/window_exposure.h"

namespace {

// The main window's sizing: the page, plus the frame when there is a caption.
void SizeToPage(CWnd& wnd, int cxPage, int cyPage) {
  // The frame is the window's size minus the client's, measured on the window as it is now: if it
  // adds 8 to the width, a page of 333 needs a window of 341.
  RECT window, client;
  wnd.GetWindowRect(&window);
  wnd.GetClientRect(&client);
  int cx = cxPage, cy = cyPage;
  if (wnd.GetStyle() & WS_CAPTION) {
    cx += window.Width() - client.Width();
    cy += window.Height() - client.Height();
  }
  // SWP_NOMOVE makes the call ignore the position 0, 0.
  wnd.SetWindowPos(&CWnd::wndTop, 0, 0, cx, cy, SWP_NOMOVE);
}

}  // namespace

TEST(WindowStyle, ClientAreaIsThePageWithAndWithoutCaption) {
  for (bool caption : {true, false}) {
    SCOPED_TRACE(caption ? "caption" : "no caption");
    CWnd wnd;
    ASSERT_TRUE(wnd.Create(nullptr, RECT{0, 0, 200, 150}));
    // This has to come before the sizing, because SizeToPage looks at the caption bit to decide
    // whether to add the frame.
    if (!caption) wnd.ModifyStyle(WS_CAPTION, 0);
    EXPECT_EQ(caption, (wnd.GetStyle() & WS_CAPTION) != 0);
    SizeToPage(wnd, 333, 222);
    ShowAndWaitForExposure(wnd);
    // Handles what is still queued after showing, so that the sizes read next are settled.
    PumpWaitingMessages();
    RECT client, window;
    wnd.GetClientRect(&client);
    wnd.GetWindowRect(&window);
    EXPECT_EQ(RECT({0, 0, 333, 222}), client);
    if (caption) {
      EXPECT_GT(window.Width(), 333);  // the offscreen platform draws a frame around decorated windows
      EXPECT_GT(window.Height(), 222);
    } else {
      EXPECT_EQ(333, window.Width());
      EXPECT_EQ(222, window.Height());
    }
    EXPECT_EQ(!caption, WindowWidget(wnd)->windowFlags().testFlag(Qt::FramelessWindowHint));
  }
}

TEST(WindowStyle, StyleBitsBecomeDecorationHints) {
  CWnd wnd;
  ASSERT_TRUE(wnd.Create(nullptr, RECT{0, 0, 120, 90}));
  // A new window has every decoration, and its children are always clipped.
  EXPECT_EQ(WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_CLIPCHILDREN, wnd.GetStyle());
  ShowAndWaitForExposure(wnd);

  // The first argument names the bits to remove, the second those to add; WS_CLIPCHILDREN is
  // already set and stays set.
  ASSERT_TRUE(wnd.ModifyStyle(WS_MINIMIZEBOX | WS_MAXIMIZEBOX, WS_CLIPCHILDREN));
  EXPECT_EQ(WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN, wnd.GetStyle());
  Qt::WindowFlags flags = WindowWidget(wnd)->windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(wnd.IsWindowVisible());  // a style change does not hide the window

  ASSERT_TRUE(wnd.ModifyStyle(0, WS_MINIMIZEBOX));
  EXPECT_TRUE(WindowWidget(wnd)->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  ASSERT_TRUE(wnd.ModifyStyle(WS_CAPTION, 0));
  // Taking the caption away also drops the system menu and the minimize box, and adding it back
  // below restores the caption alone.
  EXPECT_EQ(DWORD{WS_CLIPCHILDREN}, wnd.GetStyle());
  ASSERT_TRUE(wnd.ModifyStyle(0, WS_CAPTION));
  EXPECT_EQ(WS_CAPTION | WS_CLIPCHILDREN, wnd.GetStyle());

  // Without a created window there is no style: the change is refused and the style reads 0.
  CWnd none;
  EXPECT_FALSE(none.ModifyStyle(0, WS_CAPTION));
  EXPECT_EQ(DWORD{0}, none.GetStyle());
}

TEST(WindowStyle, TopmostAndKeptBelowExcludeEachOther) {
  CWnd wnd;
  ASSERT_TRUE(wnd.Create(nullptr, RECT{0, 0, 120, 90}));
  wnd.ModifyStyle(WS_CAPTION, 0);
  ShowAndWaitForExposure(wnd);
  EXPECT_EQ(DWORD{0}, wnd.GetExStyle());

  wnd.SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(DWORD{WS_EX_TOPMOST}, wnd.GetExStyle());

  // Keeping the window below clears the topmost bit set just before, and the topmost call further
  // down ends the keeping below in turn.
  wnd.KeepBelowOtherWindows(TRUE);
  EXPECT_TRUE(wnd.IsKeptBelowOtherWindows());
  EXPECT_EQ(DWORD{0}, wnd.GetExStyle());
  EXPECT_TRUE(WindowWidget(wnd)->windowFlags().testFlag(Qt::WindowStaysOnBottomHint));
  EXPECT_TRUE(WindowWidget(wnd)->testAttribute(Qt::WA_ShowWithoutActivating));
  EXPECT_TRUE(wnd.IsWindowVisible());
  EXPECT_EQ(DWORD{WS_CLIPCHILDREN}, wnd.GetStyle());  // the frame stays as it was

  wnd.SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_FALSE(wnd.IsKeptBelowOtherWindows());
  EXPECT_EQ(DWORD{WS_EX_TOPMOST}, wnd.GetExStyle());

  wnd.KeepBelowOtherWindows(TRUE);
  wnd.KeepBelowOtherWindows(FALSE);
  EXPECT_FALSE(wnd.IsKeptBelowOtherWindows());
  EXPECT_FALSE(WindowWidget(wnd)->windowFlags().testFlag(Qt::WindowStaysOnBottomHint));
  EXPECT_FALSE(WindowWidget(wnd)->testAttribute(Qt::WA_ShowWithoutActivating));
}

TEST(WindowShape, RegionIsKeptAsTheWindowsOwnCopy) {
  CWnd wnd;
  ASSERT_TRUE(wnd.Create(nullptr, RECT{0, 0, 100, 100}));
  CRgn none;
  // A window without a shape reports an error, not an empty region; removing the shape at the end
  // leads back to this state.
  EXPECT_EQ(RGN_ERROR, wnd.GetWindowRgn(&none));

  POINT triangle[] = {{0, 0}, {100, 0}, {0, 100}};
  CRgn shape;
  ASSERT_TRUE(shape.CreatePolygonRgn(triangle, 3, ALTERNATE));
  ASSERT_TRUE(wnd.SetWindowRgn(&shape, TRUE));
  // Taken before the original is deleted, as the reference for the comparison.
  CRgn expected = shape;
  shape.DeleteObject();  // the window keeps its own copy

  CRgn got;
  EXPECT_EQ(COMPLEXREGION, wnd.GetWindowRgn(&got));
  EXPECT_TRUE(got == expected);
  // The slanted edge is x + y = 100: the point 10, 10 lies inside with 20, and 90, 90 lies outside
  // with 180.
  EXPECT_TRUE(got.PtInRegion(10, 10));
  EXPECT_FALSE(got.PtInRegion(90, 90));

  CRgn empty;
  empty.CreateRectRgn(0, 0, 0, 0);
  EXPECT_FALSE(wnd.SetWindowRgn(&empty, TRUE));
  EXPECT_EQ(COMPLEXREGION, wnd.GetWindowRgn(&got));  // a refused region changes nothing

  ASSERT_TRUE(wnd.SetWindowRgn(nullptr, TRUE));
  EXPECT_EQ(RGN_ERROR, wnd.GetWindowRgn(&got));
}
