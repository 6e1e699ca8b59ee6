// Showing and hiding objects with what belongs to their type, and fades driven by the window's
// timers on the manual clock.
#include <gtest/gtest.h>

#include "document/page_manager.h"
#include "document/page_object_types.h"
#include "document/page_timers.h"
#include "platform/message_loop.h"
#include "platform/window.h"
#include "recording_page_host.h"
#include "page_objects.h"
#include "support/fake_object_windows.h"

namespace {

// Drives ShowObject, StartFade, OnTimer and CloseObjectWindows of a page and checks the flags,
// opacities, timers and video calls that result. The earlier tests use a host that only notes the
// timers set and killed. The fade tests put a window in its place: StartFade sets a timer, the
// manual clock moves on, the message pump delivers the tick and the window hands it to its pages.
// The page counts its running fades in m_nFading, and however a fade ends, the count must drop and
// the object must get its own opacity back.
TEST(ShowObject, AGroupShowsItsMembersAndTakesTheFlagItself) {
  CPage page;
  RecordingPageHost host;
  CPageObject& group = AddObject(page, OBJ_GROUP, "g");
  CPageObject& a = AddObject(page, OBJ_TEXT, "a");
  CPageObject& b = AddObject(page, OBJ_TEXT, "B");
  // The entry "b" has no object and stands before "B", so a name that finds nothing must not end
  // the walk.
  group.m_astrMembers = {"a", "b", "B", "nobody"};  // names are exact
  page.ShowObject(&host, &group, TRUE, TRUE, nullptr);
  EXPECT_TRUE(a.m_bHidden && a.m_bHiddenAtStart);
  EXPECT_TRUE(b.m_bHidden && b.m_bHiddenAtStart);
  EXPECT_TRUE(group.m_bHidden && group.m_bHiddenAtStart);
  // With FALSE as the fourth argument the start flags stay as the first call left them.
  page.ShowObject(&host, &group, FALSE, FALSE, nullptr);
  EXPECT_FALSE(a.m_bHidden || b.m_bHidden || group.m_bHidden);
  EXPECT_TRUE(a.m_bHiddenAtStart && group.m_bHiddenAtStart);
}

TEST(ShowObject, AGroupWithoutMembersChangesNothing) {
  CPage page;
  CPageObject& group = AddObject(page, OBJ_GROUP, "g");
  // Hidden beforehand, so that a show applied to the group itself would be noticed.
  group.m_bHidden = TRUE;
  page.ShowObject(nullptr, &group, FALSE, TRUE, nullptr);
  EXPECT_TRUE(group.m_bHidden);
  EXPECT_FALSE(group.m_bHiddenAtStart);
}

TEST(ShowObject, GroupsThatNameThemselvesOrEachOtherEnd) {
  CPage page;
  RecordingPageHost host;
  CPageObject& self = AddObject(page, OBJ_GROUP, "self");
  self.m_astrMembers = {"self", "x"};
  CPageObject& one = AddObject(page, OBJ_GROUP, "one");
  CPageObject& two = AddObject(page, OBJ_GROUP, "two");
  one.m_astrMembers = {"two"};
  // The groups one and two form a ring, and x is reached from one only by way of two. The walk
  // must therefore go down into nested groups and still stop at a group it has already met.
  two.m_astrMembers = {"one", "x"};
  CPageObject& x = AddObject(page, OBJ_TEXT, "x");
  for (CPageObject* group : {&self, &one, &two}) {
    page.ShowObject(&host, group, TRUE, FALSE, nullptr);
    EXPECT_TRUE(x.m_bHidden) << group->m_strName;
    EXPECT_TRUE(group->m_bHidden);
    page.ShowObject(&host, group, FALSE, FALSE, nullptr);
    EXPECT_FALSE(x.m_bHidden);
    x.m_dOpacity = 0.8;
    page.StartFade(&host, group, 1.0);
    EXPECT_TRUE(x.m_bFading) << group->m_strName;
    // Only x counts as fading; the groups it was reached through add nothing.
    EXPECT_EQ(1, page.m_nFading);
    // Ends the fade, so that the next group starts with none running.
    page.ShowObject(&host, &x, FALSE, FALSE, nullptr);
  }
}

TEST(ShowObject, ShowingAFadingObjectEndsTheFadeWithItsOpacity) {
  CPage page;
  RecordingPageHost host;
  CPageObject& o = AddObject(page, OBJ_BITMAP, "o");
  o.m_dOpacity = 0.8;
  page.StartFade(&host, &o, 1.0);
  EXPECT_EQ(kFadeStepMs, host.timers.at(kPageFadeTimer));
  BOOL claimed = FALSE;
  page.OnTimer(&claimed, &host, kPageFadeTimer);
  EXPECT_LT(o.m_dOpacity, 0.8);
  // If a second start were accepted, the dimmed opacity could be kept as the one to restore; the
  // 0.8 expected below rules that out.
  page.StartFade(&host, &o, 1.0);  // already fading: refused
  EXPECT_EQ(1, page.m_nFading);
  page.ShowObject(&host, &o, FALSE, FALSE, nullptr);
  EXPECT_FALSE(o.m_bFading);
  EXPECT_DOUBLE_EQ(0.8, o.m_dOpacity);
  EXPECT_EQ(0, page.m_nFading);
  // The next tick finds no fade and stops the timer.
  page.OnTimer(&claimed, &host, kPageFadeTimer);
  EXPECT_EQ(0u, host.timers.count(kPageFadeTimer));
}

TEST(ShowObject, ObjectTimersFollowShowingAndHiding) {
  CPage page;
  RecordingPageHost host;
  CPageObject& own = AddObject(page, OBJ_OWN_TIMER, "own");
  // For this type m_nParam4 is the timer's id and m_nParam2 its interval.
  own.m_nParam4 = 300;
  own.m_nParam2 = 25;
  CPageObject& reserved = AddObject(page, OBJ_OWN_TIMER, "reserved");
  // An object with id 105 gets no timer when shown and causes no kill when hidden.
  reserved.m_nParam4 = 105;
  reserved.m_nParam2 = 25;
  CPageObject& effect = AddObject(page, OBJ_EFFECT, "effect");
  effect.m_nParam2 = 60;
  for (CPageObject* o : {&own, &reserved, &effect}) page.ShowObject(&host, o, FALSE, FALSE, nullptr);
  EXPECT_EQ((std::map<uintptr_t, UINT>{{kEffectTimer, 60}, {300, 25}}), host.timers);
  for (CPageObject* o : {&own, &reserved, &effect}) page.ShowObject(&host, o, TRUE, FALSE, nullptr);
  EXPECT_TRUE(host.timers.empty());
  // The kills come in the order of the loop, own before effect, with no entry for 105.
  EXPECT_EQ((std::vector<uintptr_t>{300, kEffectTimer}), host.kills);
  // Without a main window nothing is set.
  page.ShowObject(nullptr, &own, FALSE, FALSE, nullptr);
  // The flag changes even when there is no host to set a timer on.
  EXPECT_FALSE(own.m_bHidden);
  EXPECT_TRUE(host.timers.empty());
}

TEST(ShowObject, AVideoPausesWhileHiddenAndPlaysOnOnlyWhenItWasPlaying) {
  struct Case {
    int state;
    const char* hiding;
    const char* showing;
    BOOL paused;
  } cases[] = {{2, "v pause \"pause\"", "v pause \"\"", FALSE}, {1, "v pause \"pause\"", "v pause \"pause\"", TRUE}};
  for (const Case& c : cases) {
    // The fake window keeps the address of the log, so the log is declared before the page and
    // outlives it.
    WindowLog log;
    CPage page;
    RecordingPageHost host;
    CPageObject& o = AddObject(page, OBJ_VIDEO, "video");
    auto video = std::make_unique<FakeVideo>(&log, "v");
    video->m_bGraph = TRUE;
    video->m_nState = c.state;
    // Taken before the move, which leaves the local pointer null; the object then owns the window.
    FakeVideo& window = *video;
    o.m_pVideo = std::move(video);
    page.ShowObject(&host, &o, TRUE, FALSE, nullptr);
    EXPECT_EQ((WindowLog{"v hide", c.hiding}), log) << c.state;
    // For a video, hiding notes in m_bCenter whether it was paused already: FALSE for state 2,
    // which plays on when shown, and TRUE for state 1, which stays paused.
    EXPECT_EQ(c.paused, o.m_bCenter);
    log.clear();
    page.ShowObject(&host, &o, FALSE, FALSE, nullptr);
    EXPECT_EQ((WindowLog{"v show", c.showing}), log) << c.state;
    EXPECT_EQ(c.state, window.m_nState);
  }
}

// The main window's share of the fade: its timers tick on the manual clock and reach the pages.
class FadeWindow : public CWnd, public RecordingPageHost {
 public:
  FadeWindow() { Create(nullptr, RECT{0, 0, 100, 100}); }
  // Sends the page's request to the window's own timer, so that it ticks through the message pump
  // instead of only being recorded.
  void SetTimer(uintptr_t id, UINT elapseMs) override { CWnd::SetTimer(id, elapseMs); }
  void KillTimer(uintptr_t id) override { CWnd::KillTimer(id); }
  void OnTimer(uintptr_t id) override {
    ticks.push_back(id);
    BOOL claimed = FALSE;
    // Each page gets the tick, even after another one has claimed it.
    for (CPage* page : pages) page->OnTimer(&claimed, this, id);
  }
  // The pages are not owned, so no messages may be pumped once a listed page is gone.
  std::vector<CPage*> pages;
  std::vector<uintptr_t> ticks;
};

class FadeTest : public ::testing::Test {
 protected:
  void SetUp() override { UseManualClock(true); }
  void TearDown() override { UseManualClock(false); }
  // Ticks of 100 ms until the object is hidden or 20 have passed; the opacities seen on the way.
  std::vector<double> RunFade(CPageObject& o) {
    std::vector<double> seen;
    // The limit of 20 ends the loop if the object is never hidden.
    for (int i = 0; i < 20 && !o.m_bHidden; ++i) {
      AdvanceManualClock(kFadeStepMs);
      // Moving the clock only makes the timer due; OnTimer runs when the message is pumped.
      PumpWaitingMessages();
      // The tick that hides the object also restores its opacity, so it is left out and the result
      // holds dimmed values only.
      if (!o.m_bHidden) seen.push_back(o.m_dOpacity);
    }
    return seen;
  }
};

TEST_F(FadeTest, AFadeDimsOnItsTicksAndHidesOnTheNextOnTheTimerOfItsPage) {
  struct Case {
    const char* page;
    double start;
    size_t dimmingTicks;
    uintptr_t timer;
  } cases[] = {{"Page 1", 1.0, 7, kPageFadeTimer},
               {"Master Page 000", 0.5, 5, kMasterPageFadeTimer},
               {"Master Layer 000", 0.1, 0, kMasterLayerFadeTimer}};
  for (const Case& c : cases) {
    FadeWindow window;
    CPage page;
    // The name of the page decides which timer its fades run on.
    page.m_strName = c.page;
    window.pages = {&page};
    CPageObject& o = AddObject(page, OBJ_BITMAP, "o");
    o.m_dOpacity = 0.3;
    page.StartFade(&window, &o, c.start);
    // A start of 1.0 gives seven dimmed values and hides on the eighth tick; a start of 0.1 gives
    // none and hides on the first.
    const std::vector<double> seen = RunFade(o);
    EXPECT_EQ(c.dimmingTicks, seen.size()) << c.page;
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_LT(seen[i], seen[i - 1]);
    EXPECT_TRUE(o.m_bHidden) << c.page;
    EXPECT_FALSE(o.m_bFading);
    EXPECT_DOUBLE_EQ(0.3, o.m_dOpacity);  // the opacity comes back for the next show
    EXPECT_EQ(0, page.m_nFading);
    // Calling front() on an empty vector is undefined, so the test has to stop here if no tick
    // came.
    ASSERT_FALSE(window.ticks.empty());
    EXPECT_EQ(c.timer, window.ticks.front()) << c.page;
    // One more tick stops the page's timer.
    window.ticks.clear();
    for (int i = 0; i < 3; ++i) {
      AdvanceManualClock(kFadeStepMs);
      PumpWaitingMessages();
    }
    // Three intervals pass but only one tick arrives, because that tick finds no fade and kills
    // the timer.
    EXPECT_EQ(1u, window.ticks.size()) << c.page;
  }
}

TEST_F(FadeTest, LeavingThePageEndsItsFades) {
  FadeWindow window;
  CPage page;
  window.pages = {&page};
  CPageObject& o = AddObject(page, OBJ_BITMAP, "o");
  o.m_dOpacity = 0.9;
  page.StartFade(&window, &o, 1.0);
  AdvanceManualClock(kFadeStepMs);
  PumpWaitingMessages();
  page.CloseObjectWindows();
  EXPECT_FALSE(o.m_bFading);
  EXPECT_DOUBLE_EQ(0.9, o.m_dOpacity);
  EXPECT_EQ(0, page.m_nFading);
  // This would be refused if the object still counted as fading.
  page.StartFade(&window, &o, 1.0);  // the next visit may fade it again
  EXPECT_TRUE(o.m_bFading);
}

}  // namespace
