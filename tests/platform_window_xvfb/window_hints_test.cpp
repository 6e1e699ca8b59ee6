// What the window manager is told: the decorations and the stacking state of a window.
#include <gtest/gtest.h>

#include <QWidget>
#include <QWindow>
#include <vector>

#include "platform/message_loop.h"
#include "platform/window.h"
#include "platform/window_qt.h"
#include "x_client.h"
#include "xvfb_environment.h"
#include "support/pump_until.h"
#include "support/window_exposure.h"

namespace {

// The widget's own id can be that of the native window it had before a flag change.
unsigned long XWindow(CWnd& wnd) { return WindowWidget(wnd)->windowHandle()->winId(); }

}  // namespace

TEST(WindowManagerHints, NoCaptionAsksForNoDecorations) {
  XClient x;
  ASSERT_TRUE(x.IsConnected());
  CWnd wnd;
  ASSERT_TRUE(wnd.Create(nullptr, RECT{10, 10, 110, 90}));
  wnd.ModifyStyle(WS_MINIMIZEBOX, 0);
  ShowAndWaitForExposure(wnd);
  // The Motif hints: flags, functions, decorations, ...; bit 1 of the flags says decorations count.
  std::vector<unsigned long> motif = x.Property(XWindow(wnd), "_MOTIF_WM_HINTS");
  ASSERT_GE(motif.size(), 3u);
  EXPECT_NE(0u, motif[2]);  // a caption: some decorations
  EXPECT_EQ(0u, motif[1] & 0x8);  // no minimise function

  wnd.ModifyStyle(WS_CAPTION, 0);
  PumpWaitingMessages();
  motif = x.Property(XWindow(wnd), "_MOTIF_WM_HINTS");
  ASSERT_GE(motif.size(), 3u);
  EXPECT_NE(0u, motif[0] & 0x2);
  EXPECT_EQ(0u, motif[2]);
  RECT client;
  wnd.GetClientRect(&client);
  EXPECT_EQ(RECT({0, 0, 100, 80}), client);
}

TEST(WindowManagerHints, TopmostAndDesktopModeAreStackingStates) {
  XClient x;
  ASSERT_TRUE(x.IsConnected());
  CWnd wnd;
  ASSERT_TRUE(wnd.Create(nullptr, RECT{10, 10, 110, 90}));
  wnd.SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  ShowAndWaitForExposure(wnd);
  EXPECT_TRUE(x.HasState(XWindow(wnd), "_NET_WM_STATE_ABOVE"));
  EXPECT_FALSE(x.HasState(XWindow(wnd), "_NET_WM_STATE_BELOW"));

  wnd.KeepBelowOtherWindows(TRUE);
  ShowAndWaitForExposure(wnd);
  EXPECT_TRUE(x.HasState(XWindow(wnd), "_NET_WM_STATE_BELOW"));
  EXPECT_FALSE(x.HasState(XWindow(wnd), "_NET_WM_STATE_ABOVE"));
}

// A dialog's frame has no sizing border: the window manager is told one size as both the smallest
// and the largest, also after the window is sized again.
TEST(WindowManagerHints, ADialogHasAFixedSize) {
  XClient x;
  ASSERT_TRUE(x.IsConnected());
  CWnd wnd;
  ASSERT_TRUE(wnd.Create(nullptr, RECT{10, 10, 110, 90}));
  wnd.MakeFixedSize();
  wnd.SetWindowPos(nullptr, 0, 0, 150, 70, SWP_NOMOVE | SWP_NOZORDER);
  ShowAndWaitForExposure(wnd);
  // WM_NORMAL_HINTS: flags, 4 obsolete fields, then minimum and maximum width and height.
  std::vector<unsigned long> hints = x.Property(XWindow(wnd), "WM_NORMAL_HINTS");
  ASSERT_GE(hints.size(), 9u);
  constexpr unsigned long kMinSize = 16, kMaxSize = 32;
  EXPECT_EQ(hints[0] & (kMinSize | kMaxSize), kMinSize | kMaxSize);
  EXPECT_EQ(hints[5], hints[7]);
  EXPECT_EQ(hints[6], hints[8]);
  EXPECT_EQ(hints[5], 150u);
  EXPECT_EQ(hints[6], 70u);
}

// A window that another client destroys is destroyed in the layer too (WM_DESTROY).
TEST(WindowManagerHints, AWindowDestroyedByAnotherClientIsGone) {
  XClient x;
  ASSERT_TRUE(x.IsConnected());
  CWnd wnd;
  ASSERT_TRUE(wnd.Create(nullptr, RECT{10, 10, 110, 90}));
  ShowAndWaitForExposure(wnd);
  ASSERT_TRUE(x.DestroyWindow(XWindow(wnd)));
  PumpMessagesUntil([&] { return !wnd.IsWindow(); }, 5000);
  EXPECT_FALSE(wnd.IsWindow());
}
