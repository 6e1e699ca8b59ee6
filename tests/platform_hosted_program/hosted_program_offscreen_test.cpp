// Without an X server nothing starts: the host shows "Open".
#include <gtest/gtest.h>

#include <QImage>

#include "objects/app_host_wnd.h"
#include "platform/drawing/gdi_objects.h"
#include "platform/message_loop.h"
#include "platform/window_qt.h"
#include "support/toolkit_environment.h"
#include "support/window_exposure.h"

namespace {

TEST(HostedProgramOffscreen, NothingStartsAndTheHostShowsOpen) {
  CWnd main;
  ASSERT_TRUE(main.Create(nullptr, RECT{0, 0, 300, 200}));
  CAppHostWnd host;
  HostedProgramSettings s;
  s.program = "/bin/sleep";
  s.parameter = "30";
  s.rect = RECT{20, 30, 140, 90};
  s.inset = TRUE;
  // Launch reports failure and there is no process, yet the host window has to exist so that it
  // can show its word. The rectangle is 120 x 60, and the inset takes 2 pixels from each side: 116
  // x 56.
  EXPECT_FALSE(host.Launch(s, &main));
  EXPECT_EQ(host.ProcessId(), -1);
  ASSERT_TRUE(host.IsWindow());
  RECT client;
  host.GetClientRect(&client);
  EXPECT_EQ(client, (RECT{0, 0, 116, 56}));  // 2 pixels in on every side
  ShowAndWaitForExposure(main);
  host.ShowWindow(SW_SHOW);
  host.Invalidate();
  host.UpdateWindow();
  const QImage& buffer = WindowPaintBuffer(host);
  // A COLORREF holds red in its lowest byte and a QRgb holds it above green and blue, so the
  // colour is rebuilt channel by channel before comparing.
  const QRgb face = qRgb(GetRValue(GetSysColor(COLOR_BTNFACE)), GetGValue(GetSysColor(COLOR_BTNFACE)),
                         GetBValue(GetSysColor(COLOR_BTNFACE)));
  EXPECT_EQ(buffer.pixel(1, 1), face);
  // The bounds start crossed, so the first black pixel sets both. The mask below drops the alpha
  // byte.
  int black = 0, left = buffer.width(), right = 0;
  for (int y = 0; y < buffer.height(); ++y)
    for (int x = 0; x < buffer.width(); ++x)
      if ((buffer.pixel(x, y) & 0xFFFFFF) == 0) {
        ++black;
        left = std::min(left, x);
        right = std::max(right, x);
      }
  EXPECT_GT(black, 20);  // the word, centred
  // For a centred word the two bounds add up to about the width: 40 and 75 would give 115 against
  // 116. A difference of 6 in the sum means 3 pixels off centre.
  EXPECT_NEAR(left + right, buffer.width(), 6);
  // The same region twice is kept once.
  CRgn region;
  region.CreateRectRgn(0, 0, 50, 50);
  // Setting an equal region again must succeed just like the first time, and the region read back
  // must equal the one passed in, not one shifted by 20 and 30.
  EXPECT_EQ(host.SetClipRegion(region, 20, 30, FALSE), SIMPLEREGION);
  EXPECT_EQ(host.SetClipRegion(region, 20, 30, FALSE), SIMPLEREGION);
  CRgn kept;
  EXPECT_EQ(host.GetWindowRgn(&kept), SIMPLEREGION);
  EXPECT_TRUE(kept == region);
}

}  // namespace
