// Keys and clicks of the main window: key names, key objects before the dialog's own keys, presses
// and releases on objects, links.
#include "event_fixture.h"
#include "platform/key_state.h"
#include "player/key_names.h"
#include "player/player_app.h"

namespace {

// Checks how key codes become names and how the window turns messages into script runs and page
// changes. The window tests put objects with one-line scripts on a page or the master layer, set
// what the modules answer, dispatch a message, then read the variables or the current page. Key
// state and the pending link live outside the fixture, so the tests that set them put them back.
TEST(KeyNames, AsATable) {
  struct Case {
    int code;
    const char* name;
  } cases[] = {
      {8, "BACK"}, {9, "TAB"}, {13, "ENTER"}, {27, "ESC"}, {32, "SPACE"}, {33, "PAGEUP"}, {34, "PAGEDOWN"},
      {35, "END"}, {36, "HOME"}, {45, "INSERT"}, {46, "DELETE"}, {0x60, "0"}, {0x65, "5"}, {0x69, "9"},
      {0x70, "F1"}, {0x71, "Q"}, {'A', "A"}, {'7', "7"}, {0x10, ""}, {0x1F, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(DispatchedKeyName(c.code), c.name) << c.code;
}

TEST(KeyNames, AnArrowHeldNamesEveryKey) {
  RecordKeyState(VK_DOWN, true);
  EXPECT_EQ(DispatchedKeyName('A'), "DOWN");
  RecordKeyState(VK_RIGHT, true);
  EXPECT_EQ(DispatchedKeyName('A'), "RIGHT");  // the later arrow of the order wins
  // The recorded key state outlasts this test, so an arrow left down would rename the keys of
  // later ones.
  RecordKeyState(VK_DOWN, false);
  RecordKeyState(VK_RIGHT, false);
  EXPECT_EQ(DispatchedKeyName('A'), "A");
}

TEST_F(WindowEvents, KeyObjectsOfThePageWinOverTheMasterLayers) {
  Add(*dlg.m_pages.m_pMasterLayer, "Key Q", "layer=1");
  Add(Page(0), "Key Q", "page=1");
  dlg.DispatchInput(WM_KEYDOWN, 0x71, 1);
  EXPECT_EQ(Number("page"), 1);
  EXPECT_EQ(Number("layer"), -999);
  dlg.DispatchInput(WM_KEYDOWN, 0x10, 1);
  // Two lookups are made for each key press, even for code 0x10, whose name is empty.
  EXPECT_EQ(modules.keyNames, (std::vector<std::string>{"Q", "Q", "", ""}));
}

TEST_F(WindowEvents, EscapeReachesOnCancelAfterItsKeyScript) {
  Add(Page(0), "Key ESC", "order=order*10+1");
  // The close request runs the master layer's CBK_EXIT script instead of closing.
  Add(*dlg.m_pages.m_pMasterLayer, "CBK_EXIT", "order=order*10+2");
  // The digits keep the order of the runs: 0*10+1 is 1, then 1*10+2 is 12. The other order would
  // give 21.
  dlg.m_evaluator.SetNumberVariable("order", 0);
  dlg.DispatchInput(WM_KEYDOWN, VK_ESCAPE, 1);
  EXPECT_EQ(Number("order"), 12);
  EXPECT_TRUE(dlg.IsWindow());
}

TEST_F(WindowEvents, ReleaseOverAnotherObjectRunsNothing) {
  CPageObject& pressed = Add(Page(0), "A", "a=1");
  CPageObject& other = Add(Page(0), "B", "b=1");
  modules.pressed = &pressed;
  dlg.DispatchInput(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  modules.releasePage = &Page(0);
  modules.released = &other;
  modules.releaseCode = 9;  // the next page, were it counted
  dlg.DispatchInput(WM_LBUTTONUP, 0, MAKELPARAM(50, 5));
  EXPECT_EQ(Number("a"), -999);
  EXPECT_EQ(Number("b"), -999);
  EXPECT_EQ(Current(), "One");
  // No new press is sent: the one on A still counts after the release over B, so a release on A
  // now runs its click script.
  modules.released = &pressed;
  modules.releaseCode = 0;
  dlg.DispatchInput(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  EXPECT_EQ(Number("a"), 1);
}

TEST_F(WindowEvents, ReleaseActionsChangePages) {
  CPageObject& button = Add(Page(0), "Go");
  Compile(button.m_scriptMouseDown, "down=1");
  modules.pressed = &button;
  modules.releasePage = &Page(0);
  modules.released = &button;
  // Each row starts from the page the row before it reached: One, Two, One, My Page, One, My Page.
  // Code 8 goes to the last page, 7 to the first, and 11 to the page named in the text, whatever
  // its case.
  struct Case {
    int code;
    const char* text;
    const char* page;
  } cases[] = {{9, "", "Two"}, {10, "", "One"}, {8, "", "My Page"}, {7, "", "One"}, {11, "my page", "My Page"}};
  for (const Case& c : cases) {
    // ReleaseOn answers for this page alone, so it has to follow the page changes of the loop.
    modules.releasePage = dlg.m_pages.GetCurrentPage();
    modules.releaseCode = c.code;
    modules.releaseText = c.text;
    dlg.DispatchInput(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 1));
    dlg.DispatchInput(WM_LBUTTONUP, 0, MAKELPARAM(1, 1));
    EXPECT_EQ(Current(), c.page) << c.code;
  }
  EXPECT_EQ(Number("down"), 1);
}

TEST_F(WindowEvents, LinksGoToPagesAndRunScripts) {
  Add(Page(0), "Obj A", "linked=1");
  // The %20 is decoded to a space before the object is looked up by name; its click script is what
  // runs.
  theApp.m_strPendingLink = "script:Obj%20A";
  dlg.SendMessage(WM_LINK_COMMAND);
  EXPECT_EQ(Number("linked"), 1);
  theApp.m_strPendingLink = "page:My%20Page";
  dlg.SendMessage(WM_LINK_COMMAND);
  EXPECT_EQ(Current(), "My Page");
  theApp.m_strPendingLink = "page:back";
  dlg.SendMessage(WM_LINK_COMMAND);
  EXPECT_EQ(Current(), "One");
  theApp.m_strPendingLink = "page:next";
  dlg.SendMessage(WM_LINK_COMMAND);
  EXPECT_EQ(Current(), "Two");
  // An unknown prefix is ignored and the page stays.
  theApp.m_strPendingLink = "elsewhere:x";
  dlg.SendMessage(WM_LINK_COMMAND);
  EXPECT_EQ(Current(), "Two");
  theApp.m_strPendingLink.clear();
}

}  // namespace
