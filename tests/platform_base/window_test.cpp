/*
 * Checks a window class against the widget that carries it: geometry, caption, visibility,
 * painting, erasing and closing. The drawing tests use a window that fills the paint buffer with
 * one colour and logs its paints, erases and sizes. They show and expose it first, then invalidate
 * and call UpdateWindow to get the paint done at once. The results are read both from those
 * counters and from the pixels on the screen, so a paint that ran but was not shown fails too.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QWindow>
#include <QWidget>

#include "platform/window_qt.h"
#include "recording_window.h"
#include "support/window_exposure.h"

namespace {

// Paints its client area in one colour through the paint buffer, and counts its paints.
class PaintingWindow : public RecordingWindow {
 public:
  // The count and the region are taken before the early return, so a paint with paintNothing set
  // is still seen by the tests. QRect's bottom() and right() are the last pixels inside, hence the
  // <= in both loops.
  void OnPaint() override {
    ++paints;
    lastRegion = WindowPaintRegion(*this);
    if (paintNothing) return;
    QImage& buffer = WindowPaintBuffer(*this);
    for (const QRect& r : lastRegion)
      for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) buffer.setPixel(x, y, colour);
  }
  // Returning FALSE without calling the base leaves the old pixels as they were. Calls are counted
  // in both cases, so a test can tell an erase that was skipped from one never asked for.
  BOOL OnEraseBkgnd() override {
    ++erases;
    return eraseWithBase ? CWnd::OnEraseBkgnd() : FALSE;
  }
  void OnSize(UINT type, int cx, int cy) override { sizes.push_back({cx, cy}); }

  QRgb colour = qRgb(10, 120, 200);
  int paints = 0;
  int erases = 0;
  bool eraseWithBase = false;
  bool paintNothing = false;
  QRegion lastRegion;
  std::vector<SIZE> sizes;
};

// What the window shows, read from its backing store (grab() would paint it anew).
QRgb ScreenPixel(CWnd& wnd, int x, int y) {
  QWidget* w = WindowWidget(wnd);
  return w->screen()->grabWindow(w->winId()).toImage().pixel(x, y);
}

}  // namespace

TEST(Window, ClientSizeCaptionPositionAndVisibility) {
  RecordingWindow wnd;
  ASSERT_TRUE(wnd.IsWindow());
  ASSERT_TRUE(wnd.SetWindowPos(nullptr, 30, 40, 320, 240, SWP_NOZORDER));
  RECT client;
  wnd.GetClientRect(&client);
  EXPECT_EQ(client, (RECT{0, 0, 320, 240}));
  RECT window;
  wnd.GetWindowRect(&window);
  EXPECT_EQ(window.left, 30);
  EXPECT_EQ(window.top, 40);
  // The caption is given in code page 1252 and must reach the widget as Unicode: byte E9 becomes
  // U+00E9 (C3 A9 in UTF-8) and byte 80 becomes the euro sign U+20AC (E2 82 AC).
  wnd.SetWindowText("Caf\xE9 \x80 show");
  EXPECT_EQ(wnd.GetWindowText(), "Caf\xE9 \x80 show");
  EXPECT_EQ(WindowWidget(wnd)->windowTitle(), QString::fromUtf8("Caf\xC3\xA9 \xE2\x82\xAC show"));

  EXPECT_FALSE(wnd.IsWindowVisible());
  // ShowWindow returns whether the window was visible before the call, not whether it succeeded:
  // FALSE for the first show, TRUE for the hide that follows.
  EXPECT_FALSE(wnd.ShowWindow(SW_SHOW));
  EXPECT_TRUE(wnd.IsWindowVisible());
  EXPECT_TRUE(wnd.ShowWindow(SW_HIDE));
  EXPECT_FALSE(wnd.IsWindowVisible());

  // With SWP_NOSIZE the zero width and height are ignored, so the client area must still be 320 x
  // 240 after the move.
  wnd.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  wnd.GetClientRect(&client);
  EXPECT_EQ(client, (RECT{0, 0, 320, 240}));
  POINT p{5, 6};
  wnd.ClientToScreen(&p);
  wnd.ScreenToClient(&p);
  EXPECT_EQ(p, (POINT{5, 6}));

  wnd.DestroyWindow();
  EXPECT_FALSE(wnd.IsWindow());
  // Destroying twice must do no harm. The rectangle still holds 320 x 240 from above, so the query
  // on the destroyed window has to overwrite it with zeros.
  wnd.DestroyWindow();
  wnd.GetClientRect(&client);
  EXPECT_EQ(client, RECT{});
}

TEST(Window, PaintDrawsTheBufferThatOnPaintFilledAndSizeReachesOnSize) {
  PaintingWindow wnd;
  wnd.SetWindowPos(nullptr, 0, 0, 64, 48, SWP_NOZORDER | SWP_NOMOVE);
  EXPECT_EQ(wnd.sizes.back(), (SIZE{64, 48}));
  ShowAndWaitForExposure(wnd);
  wnd.Invalidate();
  wnd.UpdateWindow();
  ASSERT_GE(wnd.paints, 1);
  EXPECT_EQ(WindowPaintBuffer(wnd).size(), QSize(64, 48));
  EXPECT_EQ(WindowPaintBuffer(wnd).format(), QImage::Format_RGB32);
  EXPECT_EQ(ScreenPixel(wnd, 0, 0), wnd.colour);
  EXPECT_EQ(ScreenPixel(wnd, 63, 47), wnd.colour);
  EXPECT_TRUE(WindowPaintRegion(wnd).isEmpty());  // only while painting

  // Only what was invalidated is painted again.
  int before = wnd.paints;
  wnd.colour = qRgb(200, 0, 0);
  // A RECT leaves out its right and bottom edges, so this one is 20 - 10 = 10 wide and 15 - 10 = 5
  // high. Pixel (19, 14) is its last, and (20, 14) keeps the old colour.
  RECT part{10, 10, 20, 15};
  wnd.InvalidateRect(&part, FALSE);
  wnd.UpdateWindow();
  EXPECT_EQ(wnd.paints, before + 1);
  EXPECT_EQ(wnd.lastRegion, QRegion(10, 10, 10, 5));
  EXPECT_EQ(ScreenPixel(wnd, 10, 10), qRgb(200, 0, 0));
  EXPECT_EQ(ScreenPixel(wnd, 19, 14), qRgb(200, 0, 0));
  EXPECT_EQ(ScreenPixel(wnd, 20, 14), qRgb(10, 120, 200));  // right edge exclusive
}

TEST(Window, DrawingOutsideOnPaintIsShownWithoutAnotherPaint) {
  PaintingWindow wnd;
  ShowAndWaitForExposure(wnd);
  wnd.Invalidate();
  wnd.UpdateWindow();
  int paints = wnd.paints;
  // The pixel is changed in the buffer directly. A repaint of that spot must copy the buffer to
  // the screen without calling OnPaint, which would cover the pixel with the fill colour again.
  WindowPaintBuffer(wnd).setPixel(3, 4, qRgb(1, 2, 3));
  ShowPaintBuffer(wnd, QRect(3, 4, 1, 1));
  QWidget* widget = WindowWidget(wnd);
  widget->repaint(QRect(3, 4, 1, 1));
  EXPECT_EQ(wnd.paints, paints);
  EXPECT_EQ(ScreenPixel(wnd, 3, 4), qRgb(1, 2, 3));
}

TEST(Window, AnInvalidatedAreaIsPaintedEvenWhenTheBufferIsShownThereToo) {
  for (bool invalidateFirst : {true, false}) {
    PaintingWindow wnd;
    ShowAndWaitForExposure(wnd);
    // Settles any paint still due from the exposure, so that the count below rises only for the
    // rectangle under test.
    wnd.UpdateWindow();
    int paints = wnd.paints;
    // The same single pixel as QRect(3, 4, 1, 1), written with exclusive edges. Showing the buffer
    // there must not cancel the request to paint, whichever of the two comes first.
    RECT rc{3, 4, 4, 5};
    if (invalidateFirst) wnd.InvalidateRect(&rc, FALSE);
    ShowPaintBuffer(wnd, QRect(3, 4, 1, 1));
    if (!invalidateFirst) wnd.InvalidateRect(&rc, FALSE);
    WindowWidget(wnd)->repaint(QRect(3, 4, 1, 1));
    EXPECT_EQ(wnd.paints, paints + 1) << (invalidateFirst ? "invalidated first" : "shown first");
  }
}

TEST(Window, TheDefaultEraseFillsWithTheDialogColourAndAnOverrideCanSkipIt) {
  for (bool eraseWithBase : {true, false}) {
    PaintingWindow wnd;
    wnd.colour = qRgb(0, 0, 0);
    ShowAndWaitForExposure(wnd);
    wnd.Invalidate(FALSE);
    wnd.UpdateWindow();
    ASSERT_EQ(ScreenPixel(wnd, 50, 40), qRgb(0, 0, 0));

    // Now OnPaint leaves the pixels alone: only the erase can change them.
    wnd.paintNothing = true;
    wnd.eraseWithBase = eraseWithBase;
    int erases = wnd.erases;
    wnd.Invalidate(FALSE);
    wnd.UpdateWindow();
    EXPECT_EQ(wnd.erases, erases);  // no erase asked for
    wnd.Invalidate(TRUE);
    wnd.UpdateWindow();
    EXPECT_EQ(wnd.erases, erases + 1);
    // Black is what the first paint left behind. The base erase replaces it with the dialog grey,
    // while the override that returns FALSE keeps it.
    EXPECT_EQ(ScreenPixel(wnd, 50, 40), eraseWithBase ? qRgb(240, 240, 240) : qRgb(0, 0, 0));
  }
}

TEST(Window, ThePlainWindowsCloseBoxDestroysItInsideItsOwnEvent) {
  RecordingWindow wnd;
  // The timer is still running when the window closes, so the failing KillTimer below shows that
  // destruction removed it.
  wnd.SetTimer(1, 10);
  ShowAndWaitForExposure(wnd);
  WindowWidget(wnd)->close();
  EXPECT_FALSE(wnd.IsWindow());
  EXPECT_FALSE(wnd.KillTimer(1));  // its timers went with it
  PumpWaitingMessages();           // the widget is deleted later, safely
}
