// The player's main window with its real modules: mouse, keys, timers and scroll bars reach the
// pages' own operations, and what the pages answer is carried out. Offscreen, on the manual clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "document/page.h"
#include "document/page_object_types.h"
#include "platform/key_state.h"
#include "platform/message_loop.h"
#include "platform/scroll_bar_window.h"
#include "platform/system_metrics.h"
#include "player/player_app.h"
#include "player/player_dlg.h"
#include "player/player_modules.h"
#include "support/message_log.h"
#include "support/silent_sink.h"
#include "support/toolkit_environment.h"

namespace {

// Drives a player dialog through DispatchInput and a hand-moved clock, then reads back page state,
// object flags and script variables. The constructor creates the window, makes it the
// application's main window and gives it two pages, of which the first is current. Tests add
// objects to that first page and send mouse or key messages. Page changes are seen through
// Current, script results through Number, and timers through Advance. The destructor takes back
// the main window pointer before it destroys the window.
class MainWindowWiring : public testing::Test {
 protected:
  MainWindowWiring() {
    UseManualClock(true);
    dlg.SetModules(&modules);
    dlg.Create(nullptr, RECT{0, 0, 320, 200});
    theApp.m_pMainWnd = &dlg;
    dlg.m_evaluator.SetOwner(modules.ScriptHost());
    for (const char* name : {"One", "Two"}) {
      dlg.m_pages.m_pPages.push_back(std::make_unique<CPage>());
      dlg.m_pages.m_pPages.back()->m_strName = name;
    }
    // The current page is a plain pointer into a page that m_pPages owns; it stays good when the
    // vector grows, because only the unique_ptrs move.
    dlg.m_pages.m_pCurrentPage = dlg.m_pages.m_pPages.front().get();
  }
  ~MainWindowWiring() override {
    theApp.m_pMainWnd = nullptr;
    dlg.DestroyWindow();
    // modules is declared after dlg and so is destroyed before it; the dialog must let go of the
    // pointer here, while the modules still exist.
    dlg.SetModules(nullptr);
    UseManualClock(false);
  }
  CPage& One() { return *dlg.m_pages.m_pPages.front(); }
  // The reference returned stays valid through later calls, since the page holds its objects by
  // unique_ptr.
  CPageObject& Add(int type, const std::string& name, RECT rect, bool clickable = true) {
    One().m_objects.push_back(std::make_unique<CPageObject>());
    CPageObject& o = *One().m_objects.back();
    o.m_nType = type;
    o.m_strName = name;
    o.m_rect = rect;
    o.m_bClickable = clickable;
    return o;
  }
  CPageObject& Target(const std::string& name) {
    CPageObject& t = Add(OBJ_RECTANGLE, name, RECT{200, 150, 220, 170}, false);
    t.m_bHidden = TRUE;
    return t;
  }
  void Compile(CScript& script, const std::string& text) {
    CSilentSink sink;
    script.Compile(text, FALSE, sink);
  }
  void Press(int x, int y) { dlg.DispatchInput(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y)); }
  void Release(int x, int y) { dlg.DispatchInput(WM_LBUTTONUP, 0, MAKELPARAM(x, y)); }
  void MoveTo(int x, int y) { dlg.DispatchInput(WM_MOUSEMOVE, 0, MAKELPARAM(x, y)); }
  // The clock moves first and the messages are pumped after, so timers that fell due within ms are
  // handled before this returns.
  void Advance(DWORD ms) {
    AdvanceManualClock(ms);
    PumpWaitingMessages();
  }
  // A variable that was never set reads as -999, so a test can tell a script that did not run from
  // one that stored 0.
  double Number(const std::string& name) {
    double value = 0;
    return dlg.m_evaluator.GetNumberVariable(name, value) ? value : -999;
  }
  std::string Current() { return dlg.m_pages.GetCurrentPage()->m_strName; }

  CMessageLogCapture log;
  CPlayerDlg dlg;
  CPlayerModules modules{dlg};
};

TEST_F(MainWindowWiring, AClickCarriesOutTheActionOfTheObjectPressed) {
  CPageObject& link = Add(OBJ_HOTSPOT, "Link", RECT{10, 10, 60, 40});
  // The page answers the release with code 11 and the target's name; turning to page "Two" is then
  // done by the dialog.
  link.m_nAction = 11;
  link.m_strActionTarget = "Two";
  Add(OBJ_HOTSPOT, "Other", RECT{100, 10, 150, 40});
  Press(20, 20);
  Release(120, 20);  // released over another object: nothing
  EXPECT_EQ(Current(), "One");
  Press(20, 20);
  Release(25, 25);
  EXPECT_EQ(Current(), "Two");
}

TEST_F(MainWindowWiring, AClickRunsTheClickScriptAndPressShowsItsTargetUntilTheRelease) {
  CPageObject& button = Add(OBJ_HOTSPOT, "Button", RECT{10, 10, 60, 40});
  Compile(button.m_scriptClick, "clicked=1");
  CPageObject& shown = Target("WhilePressed");
  button.m_strPressTarget = "WhilePressed";
  Press(20, 20);
  EXPECT_FALSE(shown.m_bHidden);
  Release(20, 20);
  EXPECT_TRUE(shown.m_bHidden);
  EXPECT_EQ(Number("clicked"), 1);
}

// Hover mode 1 fades the target out when the pointer leaves: the page's fade timer steps it on
// the main window's timer until it is hidden with its opacity restored.
TEST_F(MainWindowWiring, LeavingAHoverFadesItsTargetOnThePageTimer) {
  CPageObject& hover = Add(OBJ_HOTSPOT, "Hover", RECT{10, 10, 60, 40});
  CPageObject& shown = Target("Tip");
  hover.m_strHoverTarget = "Tip";
  hover.m_nHoverMode = 1;
  MoveTo(20, 20);
  EXPECT_FALSE(shown.m_bHidden);
  // No object covers (150, 100), so this is a plain leave. Mode 1 starts a fade here instead of
  // hiding at once.
  MoveTo(150, 100);
  EXPECT_TRUE(shown.m_bFading);
  // One step of 100 ms must lower the opacity from its 0.5 but not finish the fade.
  Advance(100);
  EXPECT_LT(shown.m_dOpacity, 0.5);
  EXPECT_FALSE(shown.m_bHidden);
  for (int i = 0; i < 10; ++i) Advance(100);
  EXPECT_TRUE(shown.m_bHidden);
  EXPECT_FALSE(shown.m_bFading);
  // The opacity returns to its value before the fade; otherwise the next show would bring up an
  // object too faint to see.
  EXPECT_DOUBLE_EQ(shown.m_dOpacity, 0.5);
}

TEST_F(MainWindowWiring, AKeyRunsTheScriptObjectBoundToIt) {
  CPageObject& key = Add(OBJ_SCRIPT, "OnF1", RECT{0, 0, 16, 16}, false);
  key.m_strHoverTarget = "F1";
  key.m_nOption1 = 1;
  // This is the virtual key code the binding is matched with: 0x70 runs the script below, while
  // 'A' (0x41) does not.
  key.m_nOption2 = 0x70;
  Compile(key.m_scriptClick, "f1=1");
  dlg.DispatchInput(WM_KEYDOWN, 'A', 1);  // bound to nothing
  EXPECT_EQ(Number("f1"), -999);
  dlg.DispatchInput(WM_KEYDOWN, 0x70, 1);
  EXPECT_EQ(Number("f1"), 1);
}

// A picture wider than its frame: its bar's notifications scroll it, and scripts read the bar's
// thickness.
TEST_F(MainWindowWiring, APicturesScrollBarScrollsItAndScriptsReadItsSize) {
  CPageObject& picture = Add(OBJ_BITMAP, "Pic", RECT{20, 20, 120, 120}, false);
  picture.m_bStretch = 0;
  // 140 pixels in a frame 100 wide leave 40 to scroll across; the height of 100 fits exactly, so
  // there is nothing to scroll down.
  picture.m_cxImage = 140;
  picture.m_cyImage = 100;
  picture.m_pImage = CPicture(140 * 100 * 3, 0x80);
  // Until CreateScrollBars has run there is no bar, and the script function answers 0.
  EXPECT_EQ(dlg.m_evaluator.Evaluate("scrollbarsize('Pic')"), 0);
  picture.CreateScrollBars(nullptr);
  ASSERT_TRUE(picture.m_pHScrollBar);
  picture.m_pHScrollBar->Scroll(SB_LINERIGHT);
  // One line is one pixel, and the offset is negative because scrolling right moves the picture to
  // the left.
  EXPECT_EQ(picture.m_nScrollX, -1);
  // The thickness of a horizontal bar is its height, hence SM_CYHSCROLL.
  EXPECT_EQ(dlg.m_evaluator.Evaluate("scrollbarsize('Pic')"), GetSystemMetrics(SM_CYHSCROLL));
}

}  // namespace
