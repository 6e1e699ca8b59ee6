// The hint window on the manual clock, against a desktop of the test's own.
#include <gtest/gtest.h>

#include "objects/bubble.h"
#include "platform/message_loop.h"

namespace {

class Bubble : public testing::Test {
 protected:
  void SetUp() override {
    UseManualClock(true);
    ASSERT_TRUE(m_owner.Create(nullptr, RECT{100, 100, 500, 400}));
    m_bubble.SetFontSize(10);
    ASSERT_TRUE(m_bubble.Create(&m_owner));
    m_bubble.SetDesktopRect(RECT{0, 0, 1024, 768});
  }
  void TearDown() override { UseManualClock(false); }

  void Wait(DWORD ms) {
    AdvanceManualClock(ms);
    PumpWaitingMessages();
  }
  RECT Shown() {
    RECT r;
    m_bubble.GetWindowRect(&r);
    return r;
  }
  POINT OnScreen(int x, int y) {
    POINT p{x, y};
    m_owner.ClientToScreen(&p);
    return p;
  }

  CWnd m_owner;
  CBubble m_bubble;
};

TEST_F(Bubble, ShowsAfterRestingAndFollowsSmallMoves) {
  m_bubble.Track(10, 10, "Hint A");
  Wait(499);
  EXPECT_FALSE(m_bubble.IsWindowVisible());
  Wait(1);
  ASSERT_TRUE(m_bubble.IsWindowVisible());
  EXPECT_EQ(m_bubble.GetText(), "Hint A");
  const POINT at = OnScreen(10, 10 + 20);
  EXPECT_EQ(Shown().left, at.x);
  EXPECT_EQ(Shown().top, at.y);

  m_bubble.CheckPointer(13, 10);  // 3 pixels: kept, and now the kept point
  EXPECT_TRUE(m_bubble.IsWindowVisible());
  m_bubble.CheckPointer(19, 10);  // 6 pixels from it
  EXPECT_FALSE(m_bubble.IsWindowVisible());
  EXPECT_FALSE(m_bubble.m_bPending);
  Wait(1000);
  EXPECT_FALSE(m_bubble.IsWindowVisible());
}

TEST_F(Bubble, ANewTextReplacesTheHintAtOnce) {
  m_bubble.Track(10, 10, "A");
  m_bubble.Track(12, 10, "A");  // the same text changes nothing
  EXPECT_FALSE(m_bubble.IsWindowVisible());
  m_bubble.Track(40, 50, "B");
  ASSERT_TRUE(m_bubble.IsWindowVisible());
  EXPECT_EQ(m_bubble.GetText(), "B");
  EXPECT_EQ(Shown().top, OnScreen(40, 70).y);
  m_bubble.Cancel();
  EXPECT_FALSE(m_bubble.IsWindowVisible());
  Wait(1000);  // the first hint's timer is gone
  EXPECT_FALSE(m_bubble.IsWindowVisible());
}

TEST_F(Bubble, SizeAndPlaceAgainstTheDesktop) {
  m_bubble.ShowAt(100, 100, "iiiiiiii");
  const RECT narrow = Shown();
  m_bubble.ShowAt(100, 100, "WWW");
  const RECT wide = Shown();
  ASSERT_GT(wide.Width(), narrow.Width());
  // Two lines: as wide as the part with more characters, twice as high.
  m_bubble.ShowAt(100, 100, "iiiiiiii\nWWW");
  EXPECT_EQ(Shown().Width(), narrow.Width());
  EXPECT_EQ(Shown().Height(), 2 * (narrow.Height() - 4) + 4);

  m_bubble.ShowAt(1020, 760, "Hint");
  EXPECT_EQ(Shown().right, 1023);  // one pixel inside the desktop
  EXPECT_EQ(Shown().bottom, 767);
  m_bubble.ShowAt(-500, -5, "Hint");
  EXPECT_EQ(Shown().left, 500 - Shown().Width() / 2);
  EXPECT_EQ(Shown().top, 0);
  EXPECT_GT(m_bubble.GetLineHeight(), narrow.Height() - 4);
}

}  // namespace
