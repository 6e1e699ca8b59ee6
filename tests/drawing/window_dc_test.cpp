// Device contexts of a window draw into its paint buffer.
#include <gtest/gtest.h>
#include <unistd.h>

#include "canvas.h"
#include "platform/drawing/window_dc.h"
#include "platform/message_loop.h"
#include "platform/window.h"

namespace {

// Paints its client area blue through a paint DC and keeps that DC's clip box.
class BluePaintWindow : public CWnd {
 public:
  void OnPaint() override {
    CPaintDC dc(this);
    valid = dc.IsValid();
    dc.GetClipBox(&clipBox);
    dc.SelectClipRgn(nullptr);  // the painted part still limits the drawing
    dc.FillRect({0, 0, 1000, 1000}, CBrush(colour));
    ++paints;
  }
  BOOL OnEraseBkgnd() override { return TRUE; }
  COLORREF colour = kBlue;
  bool valid = false;
  RECT clipBox{};
  int paints = 0;
};

// Shows the window and pumps messages until it is on screen and has painted its first time.
void ShowAndWaitForFirstPaint(BluePaintWindow& wnd) {
  wnd.ShowWindow(SW_SHOW);
  for (int i = 0; i < 2000 && wnd.paints == 0; ++i) {
    PumpWaitingMessages();
    usleep(1000);
  }
  ASSERT_GT(wnd.paints, 0);
}

// A client DC shows the buffer when it ends; that showing is delivered before anything else is
// invalidated (the window base does not repaint a region shown that way in the same paint event).
void LetTheBufferShow() {
  for (int i = 0; i < 5; ++i) {
    PumpWaitingMessages();
    usleep(1000);
  }
}

// Paints what is invalid; the toolkit may hold the paint back until the window is exposed.
void WaitForPaint(BluePaintWindow& wnd) {
  int before = wnd.paints;
  for (int i = 0; i < 2000 && wnd.paints == before; ++i) {
    wnd.UpdateWindow();
    PumpWaitingMessages();
    if (wnd.paints == before) usleep(1000);
  }
  ASSERT_GT(wnd.paints, before);
}

TEST(WindowDc, PaintDcDrawsIntoThePaintedPartOfTheBuffer) {
  BluePaintWindow wnd;
  ASSERT_TRUE(wnd.Create(nullptr, {100, 100, 180, 160}));
  ShowAndWaitForFirstPaint(wnd);
  wnd.Invalidate();
  WaitForPaint(wnd);
  ASSERT_TRUE(wnd.valid);
  EXPECT_EQ(wnd.clipBox, (RECT{0, 0, 80, 60}));
  {
    CClientDC client(&wnd);
    ASSERT_TRUE(client.IsValid());
    EXPECT_EQ(client.GetPixel(0, 0), kBlue);
    EXPECT_EQ(client.GetPixel(79, 59), kBlue);
    EXPECT_EQ(client.GetPixel(80, 0), CLR_INVALID);
    EXPECT_EQ(client.GetDeviceCaps(TECHNOLOGY), DT_RASDISPLAY);
  }
  LetTheBufferShow();

  wnd.colour = kRed;
  RECT part{10, 20, 30, 25};
  wnd.InvalidateRect(&part, FALSE);
  WaitForPaint(wnd);
  EXPECT_EQ(wnd.clipBox, part);
  CClientDC client(&wnd);
  EXPECT_EQ(client.GetPixel(10, 20), kRed);
  EXPECT_EQ(client.GetPixel(29, 24), kRed);
  EXPECT_EQ(client.GetPixel(30, 24), kBlue);
  EXPECT_EQ(client.GetPixel(9, 20), kBlue);
}

TEST(WindowDc, ClientDcDrawsAnywhereAndKeepsItsDrawingOnTheNextPaintOfOtherParts) {
  BluePaintWindow wnd;
  ASSERT_TRUE(wnd.Create(nullptr, {0, 0, 40, 30}));
  ShowAndWaitForFirstPaint(wnd);
  wnd.Invalidate();
  WaitForPaint(wnd);
  {
    CClientDC client(&wnd);
    client.SelectObject(CPen(PS_SOLID, 1, kGreen));
    client.MoveTo(0, 5);
    client.LineTo(40, 5);
  }
  LetTheBufferShow();
  RECT other{0, 20, 40, 30};
  wnd.InvalidateRect(&other, FALSE);
  WaitForPaint(wnd);
  CClientDC client(&wnd);
  EXPECT_EQ(client.GetPixel(20, 5), kGreen);
  EXPECT_EQ(client.GetPixel(20, 6), kBlue);

  CWnd never;
  CClientDC none(&never);
  EXPECT_FALSE(none.IsValid());
  CPaintDC alsoNone(nullptr);
  EXPECT_FALSE(alsoNone.IsValid());
}

}  // namespace
