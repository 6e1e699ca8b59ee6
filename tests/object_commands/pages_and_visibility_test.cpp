// Hide, Show and Invert on the named or the current page; page navigation by code and by name, the
// start script of the new page and the script timers that stop; Exit, Minimize and Restore.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "edit_field/edit_field_fixture.h"
#include "object_commands_fixture.h"
#include "platform/keyboard_focus_window.h"
#include "platform/message_loop.h"
#include "player/player_app.h"

namespace {

using PagesAndVisibility = ObjectCommandsTest;

TEST_F(PagesAndVisibility, VisibilityAsATable) {
  struct Case {
    const char* script;
    const char* object;  // "page::name"
    int visible;         // isvisible afterwards, read on that page
  } cases[] = {
      {"Hide(\"Box\")", "One::Box", 0},
      {"Hide(\"Box\")\nHide(\"Box\")", "One::Box", 0},
      {"Show(\"Gone\")", "One::Gone", 1},
      {"Invert(\"Box\")", "One::Box", 0},
      {"Invert(\"Gone\")", "One::Gone", 1},
      {"Invert(\"Box\")\nInvert(\"Box\")", "One::Box", 1},
      // The named page is the one changed, not the current page.
      {"Hide(\"Two::Box\")", "Two::Box", 0},
      {"Show(\"three::Gone\")", "Three::Gone", 1},
      // A string variable stands for the name.
      {"Show(\"n$\")", "Two::Gone", 1},
  };
  m_dlg.m_evaluator.SetStringVariable("n$", "Two::Gone");
  for (const Case& c : cases) {
    for (const char* name : {"One", "Two", "Three"}) {
      On(name, "Box").m_bHidden = 0;
      On(name, "Gone").m_bHidden = 1;
    }
    const std::string where = c.object;
    const std::string page = where.substr(0, where.find("::"));
    CPageObject& object = On(page, where.substr(where.find("::") + 2));
    Run(c.script);
    EXPECT_EQ(object.m_bHidden ? 0 : 1, c.visible) << c.script;
    // The state at start stays as the document has it.
    EXPECT_EQ(object.m_bHiddenAtStart, object.m_strName == "Gone" ? 1 : 0) << c.script;
    // The other page's object of that name is left alone.
    if (page != "One") {
      EXPECT_EQ(On("One", object.m_strName).m_bHidden, object.m_strName == "Gone" ? 1 : 0) << c.script;
    }
  }
}

TEST_F(PagesAndVisibility, VisibilityReadsBackThroughTheScriptFunction) {
  Run("Hide(\"Box\")\na=isvisible('Box')\nShow(\"Box\")\nb=isvisible('Box')\nHide(\"Nothing\")\nc=isvisible('Nothing')");
  EXPECT_EQ(Number("a"), 0);
  EXPECT_EQ(Number("b"), 1);
  EXPECT_EQ(Number("c"), -1);
}

// Show of an Input that is visible already selects its text and gives it the keyboard; a hidden
// one, or one named with its page, is only shown.
TEST_F(PagesAndVisibility, ShowOfAVisibleInputTakesTheKeyboard) {
  FakeClipboard clipboard;
  auto input = [&](const char* name, BOOL hidden) {
    auto object = std::make_unique<CPageObject>();
    object->m_nType = 22;
    object->m_strName = name;
    object->m_bHidden = hidden;
    auto field = std::make_unique<CEditField>(*object, clipboard, SevenPixels);
    field->SetText("abc");
    object->m_pEditField = std::move(field);
    PageNamed("One").m_objects.push_back(std::move(object));
    return static_cast<CEditField*>(PageNamed("One").m_objects.back()->m_pEditField.get());
  };
  CEditField* shown = input("Shown", FALSE);
  CEditField* hidden = input("Hidden", TRUE);
  m_dlg.CreateInputFocusWindow();
  m_dlg.ShowWindow(SW_SHOW);
  Run("Show(\"Hidden\")\nShow(\"One::Shown\")");
  EXPECT_FALSE(On("One", "Hidden").m_bHidden);
  EXPECT_FALSE(hidden->IsFocused());
  EXPECT_FALSE(shown->IsFocused());
  Run("Show(\"Shown\")");
  EXPECT_TRUE(shown->IsFocused());
  EXPECT_TRUE(shown->HasSelection());
  PumpWaitingMessages();
  EXPECT_TRUE(HasFocus(m_dlg.m_wndInputFocus));
  // A page switch by name gives the keyboard back to the main window.
  Run("Page(\"Two\")");
  PumpWaitingMessages();
  EXPECT_FALSE(HasFocus(m_dlg.m_wndInputFocus));
}

TEST_F(PagesAndVisibility, NavigationAsATable) {
  struct Case {
    const char* script;
    const char* page;
  } cases[] = {
      {"NextPage()", "Two"},         {"NextPage()\nNextPage()", "Three"},
      {"LastPage()", "Three"},       {"LastPage()\nPrevPage()", "Two"},
      {"LastPage()\nFirstPage()", "One"}, {"PrevPage()", "One"},
      {"Page(\"Three\")", "Three"},  {"Page(\"tWO\")", "Two"},  // letter case ignored
      {"Page(\"Nowhere\")", "One"},  {"Page(\"\")", "One"},
      {"Page(\"p$\")", "Three"},
      {"Page(\"Three\")\nPage(\"LASTPAGE\")", "One"},
      // The page of the name last chosen in a file dialog.
      {"Page(\"<File>\")", "Two"},
      {"Page(\"<file>\")", "One"},
  };
  theApp.m_strFile = "two";
  m_dlg.m_evaluator.SetStringVariable("p$", "Three");
  for (const Case& c : cases) {
    m_dlg.m_pages.GoToPage(0);
    Run(c.script);
    EXPECT_EQ(Current(), c.page) << c.script;
  }
}

TEST_F(PagesAndVisibility, PageRunsTheStartScriptBeforeTheNextLine) {
  PageNamed("Two").m_scriptOpen.Compile("entered=entered+1", FALSE, m_sink);
  PageNamed("One").m_scriptOpen.Compile("again=1", FALSE, m_sink);
  Run("entered=0\nPage(\"Two\")\nseen=entered");
  EXPECT_EQ(Current(), "Two");
  EXPECT_EQ(Number("seen"), 1);
  // A name that no page has: the page stays, activated again, without its start script.
  m_dlg.m_pages.GoToPage(0);
  m_dlg.m_bAbortScripts = 1;
  m_dlg.RefreshPageState();
  Run("again=0\nPage(\"Nowhere\")\nafter=1");
  EXPECT_EQ(Current(), "One");
  EXPECT_EQ(Number("again"), 0);
  EXPECT_EQ(Number("after"), 1);
}

class PageTimers : public ObjectCommandsTest {
 protected:
  void SetUp() override {
    UseManualClock(true);
    ObjectCommandsTest::SetUp();
  }
  void TearDown() override {
    ObjectCommandsTest::TearDown();
    UseManualClock(false);
  }
  // Script timers of a master object, of a page object and of timer 4, then the ticks that come.
  std::vector<uintptr_t> TicksAfterSwitch(const std::string& script) {
    m_dlg.m_strTimerScripts[0] = "Master Layer::Clock";
    m_dlg.m_strTimerScripts[1] = "Box";
    m_dlg.m_strTimerScript = "Master Page::Clock";
    for (uintptr_t id : {uintptr_t{1001}, uintptr_t{1002}, uintptr_t{4}}) m_dlg.SetTimer(id, 100);
    Run(script);
    m_dlg.ticks.clear();
    AdvanceManualClock(100);
    PumpWaitingMessages();
    for (uintptr_t id : {uintptr_t{1001}, uintptr_t{1002}, uintptr_t{4}}) m_dlg.KillTimer(id);
    return m_dlg.ticks;
  }
};

TEST_F(PageTimers, PageStopsEveryScriptTimerNextPageKeepsThoseOfMasterObjects) {
  std::vector<uintptr_t> kept = TicksAfterSwitch("NextPage()");
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, (std::vector<uintptr_t>{4, 1001}));
  EXPECT_EQ(TicksAfterSwitch("Page(\"Three\")"), std::vector<uintptr_t>{});
  // Also a name that finds no page stops them, and the pending action of timer 0.
  m_dlg.m_nPendingAction = kPendingClose;
  EXPECT_EQ(TicksAfterSwitch("Page(\"Nowhere\")"), std::vector<uintptr_t>{});
  EXPECT_EQ(m_dlg.m_nPendingAction, kPendingNothing);
  // An empty name does nothing at all.
  EXPECT_EQ(TicksAfterSwitch("Page(\"\")").size(), 3u);
}

TEST_F(PagesAndVisibility, MinimizeAndRestore) {
  m_dlg.ShowWindow(SW_SHOW);
  EXPECT_FALSE(m_dlg.IsIconic());
  Run("Minimize()");
  EXPECT_TRUE(m_dlg.IsIconic());
  Run("Restore()");
  EXPECT_FALSE(m_dlg.IsIconic());
}

TEST_F(PagesAndVisibility, ExitClosesThePlayerAndTheScriptStops) {
  Run("Exit()\nafter=1");
  EXPECT_EQ(m_dlg.m_bAbortScripts, 1);
  EXPECT_EQ(Number("after"), -999);
}

}  // namespace
