// A waiting script keeps the player alive: clicks and timers run nested inside it, and a page switch
// among them ends the wait and the waiting script.
#include "event_fixture.h"

namespace {

TEST_F(WindowEvents, AClickThatSwitchesThePageEndsAPausedScript) {
  CPageObject& next = Add(Page(0), "Next", "clicked=1\nPage(\"x\")");
  Compile(Page(0).m_scriptOpen, "");
  modules.pressed = &next;
  modules.releasePage = &Page(0);
  modules.released = &next;
  modules.releaseCode = 9;  // the next page
  dlg.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, 0);
  dlg.PostMessage(WM_LBUTTONUP, 0, 0);
  CScript paused;
  Compile(paused, "Pause(\"5000\")\nafter=1");
  const DWORD start = GetTickCount();
  EXPECT_FALSE(dlg.RunScript(paused));
  EXPECT_EQ(Current(), "Two");
  EXPECT_EQ(Number("after"), -999);
  EXPECT_LT(GetTickCount() - start, 5000u);
}

TEST_F(WindowEvents, ATimersSwitchEndsThePauseEvenWhenTheNewPagesStartScriptPauses) {
  Compile(Page(1).m_scriptOpen, "Pause(\"100\")\nnewPage=1");
  CScript paused;
  Compile(paused, "PageTimer(\"50\",\"IF_IDLE\")\nPause(\"5000\")\nafter=1");
  const DWORD start = GetTickCount();
  EXPECT_FALSE(dlg.RunScript(paused));
  EXPECT_EQ(Current(), "Two");
  EXPECT_EQ(Number("newPage"), 1);
  EXPECT_EQ(Number("after"), -999);
  EXPECT_LT(GetTickCount() - start, 5000u);
}

TEST_F(WindowEvents, AScriptsOwnPageSwitchLetsItGoOn) {
  CScript script;
  Compile(script, "PageTimer(\"10\",\"IF_IDLE\")\nPause(\"20\")\nafterSwitch=1");
  // The switch happens inside the pause: the wait ends.
  EXPECT_FALSE(dlg.RunScript(script));
  EXPECT_EQ(Number("afterSwitch"), -999);
  // A switch before a pause starts does not end that pause.
  dlg.GoToPage(0, -1, -1, 0, "");
  CScript later;
  Compile(later, "Pause(\"20\")\ngoesOn=1");
  EXPECT_TRUE(dlg.RunScript(later));
  EXPECT_EQ(Number("goesOn"), 1);
}

}  // namespace
