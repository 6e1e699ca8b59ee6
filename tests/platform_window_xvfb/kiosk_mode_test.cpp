// Kiosk mode on a real X server: another client can neither take the keyboard nor see the screen
// saver start while it is engaged, and both come back on every way out.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <QEvent>
#include <QWidget>

#include "platform/kiosk_mode.h"
#include "platform/message_loop.h"
#include "platform/window.h"
#include "platform/window_qt.h"
#include "x_client.h"
#include "xvfb_environment.h"
#include "support/pump_until.h"
#include "support/window_exposure.h"

namespace {

// Counts the keys that reach a widget.
class KeyCounter : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::KeyPress) ++keys;
    return false;
  }
  int keys = 0;
};

void PumpFor(std::chrono::milliseconds span) {
  auto end = std::chrono::steady_clock::now() + span;
  while (std::chrono::steady_clock::now() < end) {
    PumpWaitingMessages();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

// Pumps until the keyboard is taken by this process (another client cannot grab it), at most a while.
bool KeyboardTakenSoon(XClient& other) {
  return PumpMessagesUntil([&] { return !other.CanGrabKeyboard(); }, 5000);
}

}  // namespace

TEST(KioskMode, KeyboardIsTakenOnceShownAndGivenBackOnEveryWayOut) {
  XClient other;
  ASSERT_TRUE(other.IsConnected());
  ASSERT_TRUE(other.CanGrabKeyboard());

  // Release.
  {
    CWnd wnd;
    ASSERT_TRUE(wnd.Create(nullptr, RECT{0, 0, 100, 100}));
    CKioskMode kiosk;
    kiosk.Engage(wnd);  // before the window shows, as the main window's set-up does
    EXPECT_TRUE(kiosk.IsEngaged());
    ShowAndWaitForExposure(wnd);
    EXPECT_TRUE(KeyboardTakenSoon(other));
    // Keys still reach the window itself.
    KeyCounter counter;
    WindowWidget(wnd)->installEventFilter(&counter);
    ASSERT_EQ(0, RunOnTestDisplay({"xdotool", "key", "a"}));
    PumpMessagesUntil([&] { return counter.keys != 0; }, 5000);
    EXPECT_EQ(1, counter.keys);
    WindowWidget(wnd)->removeEventFilter(&counter);
    kiosk.Release();
    EXPECT_FALSE(kiosk.IsEngaged());
    EXPECT_TRUE(other.CanGrabKeyboard());
  }
  // The window going.
  {
    CWnd wnd;
    ASSERT_TRUE(wnd.Create(nullptr, RECT{0, 0, 100, 100}));
    ShowAndWaitForExposure(wnd);
    CKioskMode kiosk;
    kiosk.Engage(wnd);
    EXPECT_TRUE(KeyboardTakenSoon(other));
    wnd.DestroyWindow();
    PumpWaitingMessages();
    EXPECT_FALSE(kiosk.IsEngaged());
    EXPECT_TRUE(other.CanGrabKeyboard());
  }
  // The kiosk object going while the window stays; then hidden and shown again.
  {
    CWnd wnd;
    ASSERT_TRUE(wnd.Create(nullptr, RECT{0, 0, 100, 100}));
    ShowAndWaitForExposure(wnd);
    {
      CKioskMode kiosk;
      kiosk.Engage(wnd);
      EXPECT_TRUE(KeyboardTakenSoon(other));
      wnd.ShowWindow(SW_HIDE);
      PumpWaitingMessages();
      EXPECT_TRUE(other.CanGrabKeyboard());
      ShowAndWaitForExposure(wnd);
      EXPECT_TRUE(KeyboardTakenSoon(other));  // taken again once back on the screen
    }
    EXPECT_TRUE(other.CanGrabKeyboard());
  }
}

TEST(KioskMode, ScreenSaverWaitsUntilReleased) {
  XClient other;
  ASSERT_TRUE(other.IsConnected());
  CWnd wnd;
  ASSERT_TRUE(wnd.Create(nullptr, RECT{0, 0, 100, 100}));
  CKioskMode kiosk;
  kiosk.Engage(wnd);
  PumpWaitingMessages();
  other.SetScreenSaverTimeout(1);
  // Three times the time-out without input: still off.
  for (int i = 0; i < 30; ++i) {
    PumpFor(std::chrono::milliseconds(100));
    ASSERT_FALSE(other.IsScreenSaverOn()) << "after " << (i + 1) * 100 << " ms";
  }
  kiosk.Release();
  bool on = false;
  for (int i = 0; i < 100 && !on; ++i) {
    PumpFor(std::chrono::milliseconds(100));
    on = other.IsScreenSaverOn();
  }
  EXPECT_TRUE(on) << "the screen saver never started once released";
  other.SetScreenSaverTimeout(0);
}
