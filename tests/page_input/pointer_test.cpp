// The object under the pointer, hovering, pressing and releasing on a page.
#include "page_fixture.h"

// Checks which object a page finds under the pointer and what it asks of its host as the pointer
// hovers, presses and releases. Several tests walk a table: a row sets a mode on one object, moves
// or clicks, and compares the host's log with the expected events in order. Take empties the log,
// so a comparison covers only what came since the last one. The page remembers its hovered and
// pressed objects between calls, so the order of the steps matters. The last test goes one level
// up, to the page manager and its three layers.
TEST_F(PageInputTest, TheObjectUnderThePointer) {
  EXPECT_EQ(page.ObjectFromPoint(5, 5, 0), nullptr);  // an empty page
  CPageObject& group = Add(OBJ_GROUP, "G", RECT{0, 0, 100, 100});
  CPageObject& hidden = Add(OBJ_HOTSPOT, "Hidden", RECT{0, 0, 100, 100});
  hidden.m_bHidden = TRUE;
  CPageObject& paragraph = Add(OBJ_PARAGRAPH, "P", RECT{0, 0, 50, 50}, false);
  CPageObject& input = Add(OBJ_INPUT, "I", RECT{60, 0, 100, 50}, false);
  CPageObject& plain = Add(OBJ_RECTANGLE, "Plain", RECT{0, 60, 40, 100}, false);
  CPageObject& bitmap = Add(OBJ_BITMAP, "Drag", RECT{60, 60, 100, 100}, false);
  bitmap.m_bStretch = 0;  // drag-scrolled
  CPageObject& below = Add(OBJ_HOTSPOT, "Below", RECT{200, 0, 300, 100});
  // The two overlap from 250 to 300: x = 220 is only in the first, 260 in both and 320 only in the
  // second.
  CPageObject& above = Add(OBJ_TEXT_BUTTON, "Above", RECT{250, 0, 350, 100});
  struct Case {
    int x, y;
    CPageObject* hit;
  };
  const std::vector<Case> cases = {
      {10, 10, &paragraph},  // a Paragraph takes the mouse though not clickable
      {70, 10, nullptr},     // an Input only when clickable; the hidden object and the group never
      {10, 70, nullptr},     // a plain object that is not clickable
      {70, 70, &bitmap},
      {220, 50, &below},
      {260, 50, &above},     // the later of two overlapping objects
      {320, 50, &above},
  };
  for (const Case& c : cases) EXPECT_EQ(page.ObjectFromPoint(c.x, c.y, 0), c.hit) << c.x << "," << c.y;
  input.m_bClickable = TRUE;
  EXPECT_EQ(page.ObjectFromPoint(70, 10, 0), &input);
  // Without drag scrolling the bitmap has no use for the mouse, as it is not clickable either, so
  // the point now finds nothing.
  bitmap.m_bDragScroll = 0;
  EXPECT_EQ(page.ObjectFromPoint(70, 70, 0), nullptr);
  group.m_bClickable = TRUE;
  hidden.m_bClickable = TRUE;
  EXPECT_EQ(page.ObjectFromPoint(10, 10, 0), &paragraph);
  (void)plain;
}

TEST_F(PageInputTest, LeavingAHoverModeZeroObjectHidesItsTargetBeforeTheNextShows) {
  CPageObject& a = Add(OBJ_HOTSPOT, "A", RECT{0, 0, 10, 10});
  CPageObject& b = Add(OBJ_HOTSPOT, "B", RECT{10, 0, 20, 10});
  a.m_strHoverTarget = "TA";
  b.m_strHoverTarget = "TB";
  // The host is handed an object and not a name, so the page must find "TA" among its objects
  // before a show or hide can be logged.
  Target("TA", 0);
  Target("TB", 1);
  EXPECT_EQ(Move(5, 5), &a);
  // The state is 0 while the pointer is away, 1 while it is over the object and 2 while the button
  // is down.
  EXPECT_EQ(a.m_nState, 1);
  EXPECT_EQ(host.Take(), Events{"show TA"});
  EXPECT_EQ(Move(6, 5), &a);  // still over it: nothing
  EXPECT_TRUE(host.Take().empty());
  EXPECT_EQ(Move(15, 5), &b);
  // The order counts: if both objects named the same target, showing before hiding would leave it
  // hidden.
  EXPECT_EQ(host.Take(), (Events{"hide TA", "show TB"}));
  EXPECT_EQ(a.m_nState, 0);
  EXPECT_EQ(b.m_nState, 1);
  EXPECT_EQ(Move(100, 100), nullptr);
  EXPECT_EQ(host.Take(), Events{"hide TB"});
  EXPECT_EQ(b.m_nState, 0);
  EXPECT_EQ(page.m_pHoverObject, nullptr);
}

TEST_F(PageInputTest, WhatTheHoverModesDoWhenThePointerComesAndGoes) {
  struct Case {
    int mode;
    Events come;
    Events go;
  };
  const std::vector<Case> cases = {
      {1, {"show T"}, {"fade T 0.50"}},
      {2, {"show T"}, {}},
      {3, {"hide T"}, {}},
      {4, {"run T"}, {}},
      {7, {}, {}},
  };
  CPageObject& a = Add(OBJ_HOTSPOT, "A", RECT{0, 0, 10, 10});
  a.m_strHoverTarget = "T";
  Target("T", 0);
  for (const Case& c : cases) {
    a.m_nHoverMode = c.mode;
    Move(5, 5);
    EXPECT_EQ(host.Take(), c.come) << c.mode;
    // (50, 50) is clear of A and of T, so the leave is complete and the next row's move counts as
    // a new arrival.
    Move(50, 50);
    EXPECT_EQ(host.Take(), c.go) << c.mode;
  }
  Move(5, 5, false);  // mode 7 left; mode 4 without hover scripts runs nothing
  a.m_nHoverMode = 4;
  // The pointer has to leave first. Without this, the next move would still be over A, and there
  // would be no arrival at which mode 4 could hold its script back.
  Move(50, 50);
  Move(5, 5, false);
  EXPECT_TRUE(host.Take().empty());
}

TEST_F(PageInputTest, AHoverScriptThatDeletesItsObjectEndsTheMove) {
  CPageObject& a = Add(OBJ_HOTSPOT, "A", RECT{0, 0, 10, 10});
  a.m_strHoverTarget = "T";
  a.m_nHoverMode = 4;
  Target("T", 0);
  // The host calls this from within RunScript, so A is removed while OnMouseMove is still working
  // on it. The move must then answer nullptr and not the removed object, and a may not be used
  // after it.
  host.onScript = [&] { page.RemoveObject(&a, &host); };
  EXPECT_EQ(Move(5, 5), nullptr);
  EXPECT_EQ(host.Take(), (Events{"run T", "forget A"}));
  EXPECT_EQ(page.m_pHoverObject, nullptr);
  // A hover object left behind would be touched here, when the page tells the old object that the
  // pointer has gone.
  EXPECT_EQ(Move(50, 50), nullptr);
}

TEST_F(PageInputTest, NoHoverTargetShowsWhileAPressTargetShows) {
  CPageObject& a = Add(OBJ_HOTSPOT, "A", RECT{0, 0, 10, 10});
  CPageObject& b = Add(OBJ_HOTSPOT, "B", RECT{10, 0, 20, 10});
  a.m_strPressTarget = "P";
  b.m_strHoverTarget = "H";
  Target("P", 0);
  Target("H", 1);
  // No release follows, so P keeps showing for the rest of the test, and that is what holds H back
  // when the pointer reaches B.
  Down(5, 5);
  EXPECT_EQ(host.Take(), Events{"show P"});
  EXPECT_EQ(Move(15, 5), &b);
  EXPECT_EQ(b.m_nState, 2);  // the mouse is down
  EXPECT_TRUE(host.Take().empty());
}

TEST_F(PageInputTest, PressModesOfTheFirstTarget) {
  struct Case {
    int mode;
    bool secondNamed;
    Events down;
    Events up;
  };
  const std::vector<Case> cases = {
      {0, false, {"show T"}, {"hide T"}},
      {1, false, {"video T 1"}, {}},
      {2, false, {"video T 3"}, {}},
      {3, false, {"video T 2"}, {}},
      {4, false, {"video T 16 1"}, {}},
      {5, false, {"video T 16 0"}, {}},
      {6, false, {"video T 9", "video T 7 3.00"}, {}},
      {7, false, {"video T 9", "video T 7 0.75"}, {}},
      {8, false, {"show T"}, {}},
      {9, false, {}, {"hide T"}},  // remembered, hidden at the release
      {9, true, {"hide T"}, {}},
      {10, false, {"show T"}, {}},
      {11, false, {}, {}},
  };
  // Command 9 reads this rate and command 7 writes a new one: mode 6 doubles 1.5 to 3.00 and mode
  // 7 halves it to 0.75.
  host.videoRate = 1.5;
  CPageObject& a = Add(OBJ_HOTSPOT, "A", RECT{0, 0, 10, 10});
  CPageObject& t = Target("T", 0);
  a.m_strPressTarget = "T";
  for (const Case& c : cases) {
    a.m_nPressMode = c.mode;
    // No object is called "nowhere", so the second target adds no events of its own. That it is
    // named is enough to make mode 9 hide T at the press instead of at the release.
    a.m_strPressTarget2 = c.secondNamed ? "nowhere" : "";
    // Modes 8 and 10 leave T shown, so each row starts by hiding it again; the toggle of mode 10
    // depends on this.
    t.m_bHidden = TRUE;
    EXPECT_EQ(Down(5, 5), &a);
    EXPECT_EQ(host.Take(), c.down) << c.mode;
    EXPECT_EQ(a.m_nState, 2);
    Up(5, 5);
    EXPECT_EQ(host.Take(), c.up) << c.mode;
  }
  t.m_bHidden = FALSE;
  a.m_nPressMode = 10;  // toggles a shown target off
  Down(5, 5);
  EXPECT_EQ(host.Take(), Events{"hide T"});
}

// Mode 1 asks for the focus before its video command here, which it does not do for the first
// target. The host's rate stays at 1.0, so modes 6 and 7 write 2.00 and 0.50.
TEST_F(PageInputTest, TheSecondTargetFollowsItsOwnMode) {
  struct Case {
    int mode;
    Events down;
    Events up;
  };
  const std::vector<Case> cases = {
      {0, {"show S"}, {"hide S"}},
      {1, {"focus", "video S 1"}, {}},
      {4, {"video S 16 1"}, {}},
      {5, {"video S 16 0"}, {}},
      {6, {"video S 9", "video S 7 2.00"}, {}},
      {7, {"video S 9", "video S 7 0.50"}, {}},
      {9, {}, {"hide S"}},
  };
  CPageObject& a = Add(OBJ_HOTSPOT, "A", RECT{0, 0, 10, 10});
  a.m_strPressTarget2 = "S";
  a.m_nPressMode = 4;  // no first target named: its mode does not matter
  CPageObject& s = Target("S", 1);
  for (const Case& c : cases) {
    a.m_nPressMode2 = c.mode;
    s.m_bHidden = TRUE;
    Down(5, 5);
    EXPECT_EQ(host.Take(), c.down) << c.mode;
    Up(5, 5);
    EXPECT_EQ(host.Take(), c.up) << c.mode;
  }
}

TEST_F(PageInputTest, AReleaseOverAnotherObjectHidesThePressTargetsAndDoesNothing) {
  CPageObject& a = Add(OBJ_HOTSPOT, "A", RECT{0, 0, 10, 10});
  CPageObject& b = Add(OBJ_HOTSPOT, "B", RECT{10, 0, 20, 10});
  a.m_strHoverTarget = "H";
  a.m_strPressTarget = "P";
  // Both objects carry the same action, so the code of 0 below shows that neither the pressed
  // object's action nor that of the one released over was taken.
  a.m_nAction = 9;
  b.m_nAction = 9;
  Target("H", 0);
  Target("P", 1);
  Move(5, 5);
  Down(5, 5);
  // The press shows P first and hides H after it, so the two do not stay up together.
  EXPECT_EQ(host.Take(), (Events{"show H", "show P", "hide H"}));
  EXPECT_EQ(Up(15, 5), &b);
  EXPECT_EQ(host.Take(), Events{"hide P"});  // the hover target stays hidden
  EXPECT_EQ(code, 0);
  EXPECT_EQ(text, "");
  EXPECT_EQ(b.m_nState, 1);
  // Even a release that carries out nothing must clear both pointers, or the next click would
  // start from the old press.
  EXPECT_EQ(page.m_pPressShown, nullptr);
  EXPECT_EQ(page.m_pMouseDownObject, nullptr);
  // Back on the pressed object the hover target shows again.
  Down(5, 5);
  // Drops the events of the press, so that the next comparison holds those of the release alone.
  host.Take();
  EXPECT_EQ(Up(5, 5), &a);
  EXPECT_EQ(host.Take(), (Events{"hide P", "show H"}));
  EXPECT_EQ(code, 9);
}

TEST_F(PageInputTest, ReleaseActions) {
  struct Case {
    int action;
    std::string options;
    int code;
    std::string text;
    Events events;
  };
  const std::vector<Case> cases = {
      {0, "", 0, "", {}},
      {-3, "", 0, "", {}},
      {6, "", 6, "", {}},
      {7, "", 7, "Two", {}},
      {11, "", 11, "Two", {}},
      {1, "WAIT,HIDE -x file.txt", 0, "", {"launch Two|WAIT,HIDE -x file.txt|1", "var CBK_ReturnVal 7"}},
      {4, "", 0, "", {"launch Two||4", "var CBK_ReturnVal 7"}},
      // An open-project action starts a new instance only for "NEW_WINDOW" alone or with a comma.
      {5, " new_window,Page 2 ", 5, "", {"launch Two|new_window,Page 2|5", "var CBK_ReturnVal 7"}},
      {5, "NEW_WINDOW", 5, "", {"launch Two|NEW_WINDOW|5", "var CBK_ReturnVal 7"}},
      {5, "NEW_WINDOW ,x", 5, "Two", {}},
      {5, "NEW_WINDOWX", 5, "Two", {}},
      {5, "NEW_WIN", 5, "Two", {}},
      {5, "", 5, "Two", {}},
  };
  // The launch result comes back as the variable CBK_ReturnVal, set after the launch.
  host.launchResult = 7;
  CPageObject& a = Add(OBJ_HOTSPOT, "A", RECT{0, 0, 10, 10});
  a.m_strActionTarget = "Two";
  for (const Case& c : cases) {
    a.m_nAction = c.action;
    // For action 5 the options are trimmed and compared without regard to case, so "
    // new_window,Page 2 " starts an instance. "NEW_WINDOW ,x" does not, because a space stands
    // between the word and the comma. When an instance is started the code is still 5, but the
    // text stays empty.
    a.m_strActionOptions = c.options;
    // Both outputs hold junk before each release, so the rows that expect 0 and "" prove that the
    // release cleared them.
    code = 99;
    text = "left by an earlier page";
    Down(5, 5);
    EXPECT_EQ(Up(5, 5), &a);
    EXPECT_EQ(code, c.code) << c.action << " " << c.options;
    EXPECT_EQ(text, c.text) << c.action << " " << c.options;
    EXPECT_EQ(host.Take(), c.events) << c.action << " " << c.options;
  }
}

TEST_F(PageInputTest, ALaunchShowsItsResultInACbkReturnValObject) {
  CPageObject& a = Add(OBJ_HOTSPOT, "A", RECT{0, 0, 10, 10});
  // The object bears the variable's name, and that is how the result finds its way into its text.
  CPageObject& shown = Add(OBJ_TEXT, "CBK_ReturnVal", RECT{100, 100, 150, 120}, false);
  a.m_nAction = 1;
  // As an unsigned 32-bit number, -1 is 4294967295.
  host.launchResult = -1;  // an exit code shown as the unsigned number it is
  Down(5, 5);
  // The press may ask for repaints too; clearing here leaves only those of the release for the
  // search below.
  host.invalidated.clear();
  Up(5, 5);
  EXPECT_EQ(shown.m_strContent, "4294967295");
  EXPECT_EQ(host.Take(), (Events{"launch ||1", "var CBK_ReturnVal 4294967295"}));
  EXPECT_NE(std::find(host.invalidated.begin(), host.invalidated.end(), shown.m_rect), host.invalidated.end());
  host.launchResult = 7;
  Down(5, 5);
  Up(5, 5);
  EXPECT_EQ(shown.m_strContent, "7");
}

TEST_F(PageInputTest, MenusThatThePointerIsNotOnHide) {
  CPageObject& button = Add(OBJ_HOTSPOT, "Button", RECT{0, 0, 10, 10});
  button.m_strPressTarget = "CBK_MenuKept";
  Add(OBJ_RECTANGLE, "CBK_MenuKept", RECT{100, 0, 110, 10}, false);
  Add(OBJ_RECTANGLE, "CBK_MenuNear", RECT{10, 0, 20, 10}, false);  // one pixel beside the point
  Add(OBJ_RECTANGLE, "CBK_MenuFar", RECT{200, 0, 210, 10}, false);
  Add(OBJ_RECTANGLE, "Other", RECT{300, 0, 310, 10}, false);
  // The point lies on Button, which keeps its press target open. The menu from 10 to 20 is one
  // pixel from x = 9 and stays as well. "Other" is just as far off as the menu that goes, but
  // lacks the CBK_Menu prefix.
  page.HideMenus(&host, 9, 5);
  EXPECT_EQ(host.Take(), Events{"hide CBK_MenuFar"});
  page.HideMenus(nullptr, 500, 500);  // without the main window nothing happens
}

TEST_F(PageInputTest, ThePageManagerAsksTheMasterLayerThePageAndTheMasterPageInTurn) {
  CPageManager manager("");
  manager.m_pMasterLayer = std::make_unique<CPage>();
  manager.m_pMasterPage = std::make_unique<CPage>();
  manager.m_pPages.push_back(std::make_unique<CPage>());
  manager.m_pCurrentPage = manager.m_pPages.back().get();
  // The three rectangles are nested: (5, 5) lies in all of them, (15, 15) in the page's and the
  // master page's, and (25, 25) only in the master page's.
  CPageObject* layer = &AddObject(*manager.m_pMasterLayer, OBJ_HOTSPOT, "L", RECT{0, 0, 10, 10});
  CPageObject* onPage = &AddObject(*manager.m_pCurrentPage, OBJ_HOTSPOT, "P", RECT{0, 0, 20, 20});
  CPageObject* master = &AddObject(*manager.m_pMasterPage, OBJ_HOTSPOT, "M", RECT{0, 0, 30, 30});
  EXPECT_EQ(manager.HitTest(&host, POINT{5, 5}), layer);
  EXPECT_EQ(manager.m_pCurrentPage->m_pMouseDownObject, nullptr);  // not asked
  EXPECT_EQ(manager.HitTest(&host, POINT{15, 15}), onPage);
  EXPECT_EQ(manager.m_pMasterLayer->m_pMouseDownObject, nullptr);  // asked, found nothing
  EXPECT_EQ(manager.HoverTest(&host, 0, POINT{25, 25}, TRUE), master);
  EXPECT_EQ(manager.HoverTest(&host, 0, POINT{50, 50}, TRUE), nullptr);
  // HitTest is a real press and not just a lookup: it leaves the mouse-down state on the page,
  // which ResetAll then has to clear.
  manager.HitTest(&host, POINT{25, 25});
  EXPECT_TRUE(manager.m_pMasterPage->m_bMouseDown);
  manager.ResetAll();
  EXPECT_FALSE(manager.m_pMasterPage->m_bMouseDown);
  EXPECT_EQ(manager.m_pMasterPage->m_pMouseDownObject, nullptr);
}
