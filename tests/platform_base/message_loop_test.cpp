/*
 * Exercises window timers, posted and sent messages, and the quit request by pumping the loop and
 * reading what a RecordingWindow logged. The fixture's tests replace real time with a manual
 * clock, so ticks fall due only when a test advances it and are delivered only by a pump. The
 * plain tests run on real time and wait in RunMessageLoopUntil for a condition. Log entries carry
 * a depth, which tells a message of the outer pump from one delivered inside a handler.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/message_loop.h"
#include "recording_window.h"

namespace {

using Ids = std::vector<uintptr_t>;

class ManualClockTest : public ::testing::Test {
 protected:
  void SetUp() override { UseManualClock(true); }
  void TearDown() override { UseManualClock(false); }
  // Moves the clock and delivers what fell due. Tests that need a tick to stay waiting call
  // AdvanceManualClock alone.
  void Advance(DWORD ms) {
    AdvanceManualClock(ms);
    PumpWaitingMessages();
  }
  RecordingWindow wnd;
};

}  // namespace

TEST_F(ManualClockTest, PeriodsBelowTheMinimumBecomeTenAndAboveTheMaximumTheMaximum) {
  EXPECT_EQ(wnd.SetTimer(0, 0), 1u);  // id 0 is a timer of its own; the result only says "set"
  EXPECT_EQ(wnd.SetTimer(5, 3), 5u);
  EXPECT_EQ(wnd.SetTimer(9, 0xFFFFFFFFu), 9u);
  Advance(9);
  EXPECT_EQ(wnd.TimerIds(), Ids{});
  Advance(1);
  EXPECT_EQ(wnd.TimerIds(), (Ids{0, 5}));
  wnd.log.clear();
  wnd.KillTimer(0);
  wnd.KillTimer(5);
  // Ten milliseconds have passed, so this stops one short of 0x7FFFFFFF, the longest period, to
  // which timer 9 was cut. The next single millisecond makes it due.
  Advance(0x7FFFFFFF - 11);
  EXPECT_EQ(wnd.TimerIds(), Ids{});
  Advance(1);
  EXPECT_EQ(wnd.TimerIds(), Ids{9});
}

TEST_F(ManualClockTest, TicksThatWaitAreCoalescedToOnePerTimer) {
  wnd.SetTimer(1, 100);
  wnd.SetTimer(2, 30);
  AdvanceManualClock(1000);  // ten and thirty-three periods pass without a pump
  PumpWaitingMessages();
  EXPECT_EQ(wnd.TimerIds(), (Ids{2, 1}));  // one each, in the order they fell due
  wnd.log.clear();
  // The clock now stands at 1030. Timer 2 has a new period behind it, while timer 1 is not due
  // again before 1100.
  Advance(30);
  EXPECT_EQ(wnd.TimerIds(), Ids{2});
}

TEST_F(ManualClockTest, SettingAnExistingIdStartsItOverAndDropsItsWaitingTick) {
  wnd.SetTimer(1, 100);
  Advance(60);
  wnd.SetTimer(1, 100);
  // 120 ms after the first SetTimer but 60 after the second, so a tick here would mean the old
  // start still counted.
  Advance(60);
  EXPECT_EQ(wnd.TimerIds(), Ids{});
  Advance(40);
  EXPECT_EQ(wnd.TimerIds(), Ids{1});

  wnd.log.clear();
  AdvanceManualClock(100);  // a tick waits
  wnd.SetTimer(1, 50);
  PumpWaitingMessages();
  EXPECT_EQ(wnd.TimerIds(), Ids{});
  Advance(50);
  EXPECT_EQ(wnd.TimerIds(), Ids{1});
}

TEST_F(ManualClockTest, KillingIsIdempotentAndDropsAWaitingTick) {
  wnd.SetTimer(4, 10);
  AdvanceManualClock(10);
  EXPECT_TRUE(wnd.KillTimer(4));
  EXPECT_FALSE(wnd.KillTimer(4));
  EXPECT_FALSE(wnd.KillTimer(77));
  Advance(100);
  EXPECT_EQ(wnd.TimerIds(), Ids{});
}

TEST_F(ManualClockTest, TimersAreKeyedByWindowAndEndWithIt) {
  // Uses the same timer id as wnd on purpose: a table keyed by id alone would let one window
  // replace or kill the other's timer.
  RecordingWindow other;
  wnd.SetTimer(600, 500);
  other.SetTimer(600, 200);
  Advance(200);
  EXPECT_EQ(wnd.TimerIds(), Ids{});
  EXPECT_EQ(other.TimerIds(), Ids{600});
  wnd.KillTimer(600);
  Advance(200);
  EXPECT_EQ(other.TimerIds(), (Ids{600, 600}));

  AdvanceManualClock(200);  // a tick of the other window waits ...
  EXPECT_TRUE(other.PostMessage(WM_USER + 1));
  other.DestroyWindow();  // ... and goes with it, as does the posted message
  EXPECT_FALSE(other.PostMessage(WM_USER + 2));
  EXPECT_EQ(other.SetTimer(1, 10), 0u);
  Advance(1000);
  // The two ticks from before the destruction are the whole log; neither the waiting tick nor the
  // posted message was added.
  EXPECT_EQ(other.log.size(), 2u);
}

TEST_F(ManualClockTest, AHandlerThatPumpsSeesItsOwnTimersNextTicks) {
  wnd.SetTimer(77, 100);
  int waits = 0;
  wnd.onMessage[WM_TIMER] = [&](WPARAM id, LPARAM) {
    // The counter lets just the first tick start the waiting loop. Without it the ticks delivered
    // inside would start loops of their own.
    if (id != 77 || waits++ > 0) return;
    // A script that waits: time passes while it pumps messages.
    for (int i = 0; i < 3; ++i) {
      AdvanceManualClock(100);
      PumpWaitingMessages();
    }
  };
  Advance(100);
  // The first tick is logged at depth 1 by the outer pump, the three others at depth 2 because the
  // handler is still running.
  std::vector<Received> expected = {
      {WM_TIMER, 77, 0, 1}, {WM_TIMER, 77, 0, 2}, {WM_TIMER, 77, 0, 2}, {WM_TIMER, 77, 0, 2}};
  EXPECT_EQ(wnd.log, expected);
}

TEST_F(ManualClockTest, PostedMessagesComeFirstInFirstOutAndBeforeTimerTicks) {
  wnd.SetTimer(3, 10);
  // The tick is already due before the first message is posted, yet it has to come last.
  AdvanceManualClock(10);
  wnd.PostMessage(0x8C5, 1, 2);
  wnd.PostMessage(0x8C6, 0, 0);
  wnd.PostMessage(0x8C7, 3, -4);
  PumpWaitingMessages();
  std::vector<Received> expected = {
      {0x8C5, 1, 2, 1}, {0x8C6, 0, 0, 1}, {0x8C7, 3, -4, 1}, {WM_TIMER, 3, 0, 1}};
  EXPECT_EQ(wnd.log, expected);
}

TEST(MessageLoop, MessagesPostedFromAnotherThreadArriveInOrder) {
  RecordingWindow wnd;
  std::thread worker([&wnd] {
    for (int i = 0; i < 200; ++i) wnd.PostMessage(WM_USER + 1, static_cast<WPARAM>(i), 0);
  });
  // The log is touched by the looping thread alone; the worker just posts. It is joined before wnd
  // goes out of scope, since it holds a reference to it.
  EXPECT_TRUE(RunMessageLoopUntil([&] { return wnd.log.size() == 200; }));
  worker.join();
  for (int i = 0; i < 200; ++i) EXPECT_EQ(wnd.log[i].wParam, static_cast<WPARAM>(i));
}

TEST(MessageLoop, RealTimersTickInsideTheWaitingLoop) {
  RecordingWindow wnd;
  wnd.SetTimer(1, 10);
  wnd.SetTimer(2, 5000);  // the guard: ends the wait if ticks never come
  EXPECT_TRUE(RunMessageLoopUntil([&] {
    Ids ids = wnd.TimerIds();
    // A tick of the guard ends the wait as well, so the count is checked again after the loop.
    return std::count(ids.begin(), ids.end(), 1) >= 3 || std::count(ids.begin(), ids.end(), 2);
  }));
  Ids ids = wnd.TimerIds();
  EXPECT_GE(std::count(ids.begin(), ids.end(), 1), 3);
}

TEST(MessageLoop, AQuitEndsTheLoopsAndStaysUntilTaken) {
  RecordingWindow wnd;
  wnd.onMessage[WM_USER] = [](WPARAM, LPARAM) { PostQuitMessage(5); };
  wnd.PostMessage(WM_USER);
  // The condition can't become true, so the quit alone ends this loop. It is not used up by that:
  // later pumps and loops return false until TakeQuitMessage removes it.
  EXPECT_FALSE(RunMessageLoopUntil([] { return false; }));
  EXPECT_TRUE(IsQuitPosted());
  EXPECT_FALSE(PumpWaitingMessages());
  EXPECT_FALSE(RunMessageLoopUntil([] { return false; }));
  int code = 0;
  EXPECT_TRUE(TakeQuitMessage(code));
  EXPECT_EQ(code, 5);
  EXPECT_FALSE(TakeQuitMessage(code));
  EXPECT_TRUE(PumpWaitingMessages());
}

TEST(MessageLoop, RegisteredMessagesAreOneNumberPerNameIgnoringCase) {
  UINT activate = RegisterWindowMessage("QELPlayerMsgActivate");
  // 0xC000 to 0xFFFF is the range Windows keeps for registered messages, above the WM_USER numbers
  // that tests pick themselves.
  EXPECT_GE(activate, 0xC000u);
  EXPECT_LE(activate, 0xFFFFu);
  EXPECT_EQ(RegisterWindowMessage("qelplayermsgactivate"), activate);
  EXPECT_NE(RegisterWindowMessage("Another"), activate);
}

TEST(MessageLoop, SendingCallsAtOnceAndBroadcastReachesOnlyTopLevelWindows) {
  RecordingWindow top;
  RecordingWindow child;
  // The constructor has already created it as a top-level window, so that one must go before it
  // can be created again as a child of top.
  child.DestroyWindow();
  ASSERT_TRUE(child.Create(&top, RECT{0, 0, 10, 10}));
  top.SendMessage(WM_USER + 9, 1, 2);
  EXPECT_EQ(top.log, (std::vector<Received>{{WM_USER + 9, 1, 2, 1}}));
  SendMessageToTopLevelWindows(WM_USER + 10, 3, 4);
  EXPECT_EQ(top.log.back(), (Received{WM_USER + 10, 3, 4, 1}));
  EXPECT_TRUE(child.log.empty());
}
