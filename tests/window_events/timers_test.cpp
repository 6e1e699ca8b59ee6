// The main window's timers on the manual clock.
#include "document/object_parts.h"
#include "document/page_object_types.h"
#include "event_fixture.h"
#include "player/page_scripts.h"
#include "support/null_object_parts.h"

namespace {

// Follows timers from the script or call that winds them to their effect: a deferred start script,
// script timers, a pending page action, a pending document, page timers and GIF frames. Each test
// advances the manual clock to just before or past a due time and reads variables, the current
// page or the modules' log. Counting scripts such as x=x+1 tell one run from several, and an extra
// advance shows that a one-shot timer does not fire again.
TEST_F(WindowEvents, TheDeferredStartScriptWaitsWhileTheWindowIsHidden) {
  Compile(Page(0).m_scriptOpen, "started=started+1\nRefresh(\"\")");
  // Succeeds without running the script yet: 100 ms later the counter is still unset, because the
  // window has not been shown.
  EXPECT_TRUE(dlg.StartPageScript(1));
  Advance(100);
  EXPECT_EQ(Number("started"), -999);
  dlg.ShowWindow(SW_SHOW);
  Advance(20);
  EXPECT_EQ(Number("started"), 1);
  Advance(100);
  EXPECT_EQ(Number("started"), 1);  // the timer is gone
}

TEST_F(WindowEvents, ScriptTimersOfMasterObjectsSurvivePageChanges) {
  Add(*dlg.m_pages.m_pMasterLayer, "Ticker", "master=master+1");
  Add(Page(0), "Local", "local=local+1");
  CScript script;
  // The prefix "Master Layer::" names an object of the layer; a bare name is one of the current
  // page.
  Compile(script, "ScriptTimer(\"TimerA=Master Layer::Ticker\",\"100\")\nScriptTimer(\"TimerB=Local\",\"100\")");
  dlg.RunScript(script);
  // The page change comes before the 100 ms are over. It drops the timer of the page's object and
  // keeps the one of the layer's.
  dlg.GoToPage(0, -1, -1, 3, "");
  Advance(150);
  EXPECT_EQ(Number("master"), 1);
  EXPECT_EQ(Number("local"), -999);
  Advance(150);
  EXPECT_EQ(Number("master"), 1);  // one shot
}

TEST_F(WindowEvents, PendingPageActionsAsATable) {
  Compile(Page(0).m_scriptOpen, "open1=open1+1");
  Compile(Page(1).m_scriptOpen, "open2=open2+1");
  // For open1 and open2, -999 means that the page's start script must not run. The two THIS_
  // targets stay on the page and run its start script again, and "two" finds "Two" whatever the
  // case.
  struct Case {
    const char* target;
    const char* page;
    int open1, open2;  // 1: the start script ran once
  } cases[] = {
      {"IF_IDLE", "Two", -999, 1},
      {"", "Two", -999, 1},
      {"THIS_SCRIPT", "One", 1, -999},
      {"THIS_PAGE", "One", 1, -999},
      {"two", "Two", -999, 1},
      {"One", "One", -999, -999},  // the page shown already: nothing more
  };
  for (const Case& c : cases) {
    // Set directly, so that coming back to the first page runs no start script and winds no timer.
    dlg.m_pages.m_pCurrentPage = &Page(0);
    dlg.m_evaluator.SetNumberVariable("open1", -999);
    dlg.m_evaluator.SetNumberVariable("open2", -999);
    CScript script;
    Compile(script, std::string("PageTimer(\"50\",\"") + c.target + "\")");
    dlg.RunScript(script);
    Advance(50);
    EXPECT_EQ(Current(), c.page) << c.target;
    // The start scripts add 1 to -999 when they run.
    EXPECT_EQ(Number("open1"), c.open1 == -999 ? -999 : -998) << c.target;
    EXPECT_EQ(Number("open2"), c.open2 == -999 ? -999 : -998) << c.target;
    EXPECT_EQ(dlg.m_nPendingAction, kPendingNothing) << c.target;
  }
}

TEST_F(WindowEvents, AClickOnAnObjectCancelsAnIdlePageAction) {
  CPageObject& object = Add(Page(0), "Busy");
  CScript script;
  Compile(script, "PageTimer(\"100\",\"IF_IDLE\")");
  dlg.RunScript(script);
  // releaseCode is still 0, so the click itself changes no page; a change could come only from the
  // idle action, due at 100 ms.
  modules.pressed = &object;
  modules.releasePage = &Page(0);
  modules.released = &object;
  dlg.DispatchInput(WM_LBUTTONDOWN, MK_LBUTTON, 0);
  dlg.DispatchInput(WM_LBUTTONUP, 0, 0);
  Advance(200);
  EXPECT_EQ(Current(), "One");
}

TEST_F(WindowEvents, PendingDocumentWaitsForTheRunToEnd) {
  dlg.m_strPendingDocument = "/nonexistent/b.zld";
  dlg.m_bQuiet = 1;
  Add(Page(0), "Waiter", "Pause(\"500\")\nwaited=1");
  dlg.SetTimer(kPendingDocumentTimer, 100);
  CPageObject* waiter = dlg.FindObjectByName("Waiter");
  waiter->m_scriptClick.m_strName = "Waiter";
  // Returns only after the 500 ms pause, so the 100 ms timer has come due while the script was
  // still running.
  dlg.RunScript(waiter->m_scriptClick);
  // During the pause timer 999 fired and left the document alone.
  EXPECT_EQ(Number("waited"), 1);
  EXPECT_EQ(dlg.m_strPendingDocument, "/nonexistent/b.zld");
  Advance(100);
  // Once no script ran, the open was tried: it failed, so the document stays and the timer stopped.
  EXPECT_EQ(dlg.m_strPendingDocument, "/nonexistent/b.zld");
  // Only entries logged from here on are checked: 300 ms is three periods of the timer, which
  // would show up if it still ran and were passed on to the pages.
  const size_t before = modules.pageTimers.size();
  Advance(300);
  for (size_t i = before; i < modules.pageTimers.size(); ++i)
    EXPECT_EQ(modules.pageTimers[i].find(" 999"), std::string::npos) << modules.pageTimers[i];
}

TEST_F(WindowEvents, OtherIdsGoOnToTheThreePagesInOrder) {
  dlg.SetTimer(1, 10);
  Advance(10);
  dlg.KillTimer(1);
  // The ID reaches the master layer, the current page and the master page; pages Two and My Page
  // are not asked.
  EXPECT_EQ(modules.pageTimers, (std::vector<std::string>{"Master Layer 000 1", "One 1", "Master Page 000 1"}));
}

// Three frames with delays of 10, 20 and 30 hundredths of a second. A frame outside 0 to 2 returns
// FALSE and leaves info untouched.
class FakeGif : public NullGifDecoder {
 public:
  int GetFrameCount() const override { return 3; }
  BOOL GetFrameInfo(int frame, GifFrameInfo* info) const override {
    if (frame < 0 || frame >= 3) return FALSE;
    info->delay = static_cast<WORD>(10 * (frame + 1));
    return TRUE;
  }
};

TEST_F(WindowEvents, GifFramesStepAtTheirDelaysAndEndOrLoop) {
  for (bool loop : {false, true}) {
    // The click script doubles as the script at the end, so "ended" counts how often the animation
    // finished.
    CPageObject& gif = Add(Page(0), loop ? "Looping" : "Once", "ended=ended+1");
    gif.m_nType = OBJ_ANIMATED_GIF;
    gif.m_nTimerId = loop ? 21 : 20;
    gif.m_pGifDecoder = std::make_unique<FakeGif>();
    gif.m_nParam1 = 3;
    gif.m_nParam2 = 0;
    gif.m_nExtra4 = 50;  // speed: half the delays
    gif.m_nOption3 = loop;
    gif.m_nExtra1 = 1;   // hide at the end
    gif.m_nExtra3 = 1;   // script at the end
    dlg.m_evaluator.SetNumberVariable("ended", 0);
    // Just the first step uses this interval; after it the delay of the frame shown sets the next
    // one, 100 ms for frame 1 and 150 ms for frame 2.
    dlg.SetTimer(static_cast<uintptr_t>(gif.m_nTimerId), 10);
    Advance(10);
    EXPECT_EQ(gif.m_nParam2, 1);
    Advance(99);  // frame 1's delay of 20 hundredths at half speed: 100 ms
    EXPECT_EQ(gif.m_nParam2, 1);
    Advance(1);
    EXPECT_EQ(gif.m_nParam2, 2);
    Advance(150);  // frame 2: 150 ms
    // After the last frame a looping GIF returns to frame 0, stays visible and runs no script. The
    // other keeps frame 2, is hidden and runs its script once.
    EXPECT_EQ(gif.m_nParam2, loop ? 0 : 2);
    EXPECT_EQ(gif.m_bHidden, loop ? 0 : 1);
    EXPECT_EQ(Number("ended"), loop ? 0 : 1);
    // The next round uses another timer ID, so this one is stopped to keep it from firing during
    // that round.
    dlg.KillTimer(static_cast<uintptr_t>(gif.m_nTimerId));
  }
}

}  // namespace
