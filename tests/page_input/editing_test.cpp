// What scripts do to a page: creating, moving, ordering and deleting objects; Matrix cells.
#include <climits>

#include "page_fixture.h"
#include "support/toolkit_environment.h"

namespace {

// Checks the calls with which a script changes a page: the Create functions, the moves, the steps
// in the drawing order, removal and the cells of a Matrix. The page owns its objects in m_objects,
// ordered from back to front, so the last one is on top; the names read from that list in sequence
// are how the order tests see a change. Groups refer to their members by name, which allows rings
// and missing names, and the page must cope with both. Rectangles and indexes at or beyond their
// limits are tried as well.
std::vector<std::string> Order(const CPage& page) {
  std::vector<std::string> names;
  for (const auto& o : page.m_objects) names.push_back(o->m_strName);
  return names;
}

}  // namespace

TEST_F(PageInputTest, NewObjectsGetUniqueNames) {
  // With an empty name the object gets a default one for its type, and a number is added once that
  // is taken.
  EXPECT_EQ(page.CreateText(0, 0, "a", "")->m_strName, "Text");
  EXPECT_EQ(page.CreateText(0, 0, "b", "")->m_strName, "Text1");
  page.CreateTextButton(0, 0, "x", "Btn");
  page.CreateTextButton(0, 0, "x", "Btn1");
  // "Btn" and "Btn1" are both taken by now, so the search goes on to "Btn2".
  EXPECT_EQ(page.CreateTextButton(0, 0, "x", "Btn")->m_strName, "Btn2");
  EXPECT_EQ(page.CreateCircle(0, 0, 5, 5, 0, "")->m_strName, "Circle");
  EXPECT_EQ(page.CreateHotSpot(0, 0, 5, 5, "text")->m_strName, "text");  // exact case: "Text" is another
  EXPECT_EQ(page.m_objects.back()->m_strName, "text");
}

TEST_F(PageInputTest, WhatEachCreateGives) {
  CPageObject* line = page.CreateLine(100, 10, 0, 50, 0xFF, "");
  // The ends are put in order, x from 100 and 0 to 0 and 100, and right and bottom lie one past
  // the last point: 101 and 51.
  EXPECT_EQ(line->m_rect, (RECT{0, 10, 101, 51}));
  // The flag is 1 when only one pair of coordinates had to be exchanged or, as in the last case
  // below, only y: the line then rises from left to right.
  EXPECT_EQ(line->m_nParam2, 1);
  EXPECT_EQ(line->m_nType, OBJ_LINE);
  EXPECT_EQ(page.CreateLine(100, 50, 0, 10, 0, "")->m_nParam2, 0);  // both pairs exchanged
  EXPECT_EQ(page.CreateLine(0, 50, 100, 10, 0, "")->m_nParam2, 1);
  CPageObject* script = page.CreateScript(5, 6, "");
  EXPECT_EQ(script->m_rect, (RECT{5, 6, 21, 22}));
  EXPECT_EQ(script->m_strContent, "Any comments here");
  EXPECT_FALSE(script->m_bClickable);
  CPageObject* button = page.CreateTextButton(5, 6, "Go", "");
  EXPECT_EQ(button->m_strName, "TextBTN");
  EXPECT_EQ(button->m_rect, (RECT{5, 6, 85, 31}));
  EXPECT_TRUE(button->m_bClickable);
  EXPECT_EQ(button->m_clrColor3, 0x800000u);
  CPageObject* hot = page.CreateHotSpot(1, 2, 3, 4, "");
  EXPECT_TRUE(hot->m_bClickable);
  EXPECT_EQ(page.CreateParagraph(0, 0, 10, 10, "words", "")->m_clrColor1, 0u);
  CPageObject* text = page.CreateText(10, 20, "Hello", "");
  EXPECT_EQ(text->m_rect.left, 10);
  // The size follows from measuring the text, which depends on the font, so only its direction is
  // checked.
  EXPECT_GT(text->m_rect.right, 10);
  EXPECT_GT(text->m_rect.bottom, 20);
  EXPECT_EQ(text->m_clrColor2, 0x80u);
  EXPECT_EQ(page.m_objects.back().get(), text);  // on top
}

TEST_F(PageInputTest, OrderAtTheEndsOfTheList) {
  CPageObject& a = Add(OBJ_RECTANGLE, "A", RECT{});
  CPageObject& b = Add(OBJ_RECTANGLE, "B", RECT{});
  CPageObject& c = Add(OBJ_RECTANGLE, "C", RECT{});
  // A is already at the back and C at the front, so neither step changes anything.
  page.MoveBackward(&a);
  page.MoveForward(&c);
  EXPECT_EQ(Order(page), (std::vector<std::string>{"A", "B", "C"}));
  page.MoveForward(&a);
  EXPECT_EQ(Order(page), (std::vector<std::string>{"B", "A", "C"}));
  page.MoveBackward(&c);
  EXPECT_EQ(Order(page), (std::vector<std::string>{"B", "C", "A"}));
  page.BringToFront(&b);
  EXPECT_EQ(Order(page), (std::vector<std::string>{"C", "A", "B"}));
  page.SendToBack(&b);
  EXPECT_EQ(Order(page), (std::vector<std::string>{"B", "C", "A"}));
  // This object is not on the page; it is ignored just as null is.
  CPageObject stranger;
  page.BringToFront(&stranger);
  page.MoveForward(nullptr);
  EXPECT_EQ(Order(page), (std::vector<std::string>{"B", "C", "A"}));
}

TEST_F(PageInputTest, GroupsTakeTheirMembersAlongOnceEach) {
  CPageObject& m1 = Add(OBJ_RECTANGLE, "M1", RECT{10, 10, 20, 20});
  CPageObject& g = Add(OBJ_GROUP, "G", RECT{0, 0, 50, 50});
  CPageObject& m2 = Add(OBJ_RECTANGLE, "M2", RECT{30, 30, 35, 40});
  // A group that names itself, and an inner group that names the outer one.
  CPageObject& inner = Add(OBJ_GROUP, "Inner", RECT{40, 0, 45, 5});
  g.m_astrMembers = {"M1", "M2", "G", "Inner"};
  inner.m_astrMembers = {"G"};
  // The group moves by 100 and 200, and its members by the same amount, so M1 goes from 10,10 to
  // 110,210. An object visited twice would show a doubled offset.
  page.MoveObjectTo(&g, 100, 200, TRUE, &host);
  EXPECT_EQ(g.m_rect, (RECT{100, 200, 150, 250}));
  EXPECT_EQ(m1.m_rect, (RECT{110, 210, 120, 220}));
  EXPECT_EQ(m2.m_rect, (RECT{130, 230, 135, 240}));
  EXPECT_EQ(inner.m_rect, (RECT{140, 200, 145, 205}));
}

TEST_F(PageInputTest, AGroupStepsFirstAndEachMemberAfterIt) {
  Add(OBJ_RECTANGLE, "A", RECT{});
  Add(OBJ_RECTANGLE, "M1", RECT{});
  Add(OBJ_RECTANGLE, "B", RECT{});
  CPageObject& g = Add(OBJ_GROUP, "G", RECT{});
  Add(OBJ_RECTANGLE, "M2", RECT{});
  g.m_astrMembers = {"M1", "M2", "G", "missing"};
  // From A M1 B G M2 the group steps first, giving A M1 G B M2; then M1 passes A, and M2 passes B.
  // The group's own name in the list must not make it step again.
  page.MoveBackward(&g);
  EXPECT_EQ(Order(page), (std::vector<std::string>{"M1", "A", "G", "M2", "B"}));
  // G passes M2 first, then M1 passes A, and last M2 passes G, which puts G and M2 back in their
  // former order.
  page.MoveForward(&g);
  EXPECT_EQ(Order(page), (std::vector<std::string>{"A", "M1", "G", "M2", "B"}));
  page.BringToFront(&g);  // the group alone
  EXPECT_EQ(Order(page), (std::vector<std::string>{"A", "M1", "M2", "B", "G"}));
  page.SendToBack(&g);
  EXPECT_EQ(Order(page), (std::vector<std::string>{"G", "A", "M1", "M2", "B"}));
}

TEST_F(PageInputTest, MovingKeepsTheSizeAndTakesWindowsAlong) {
  CPageObject& video = Add(OBJ_VIDEO, "V", RECT{0, 0, 40, 30});
  page.MoveObjectTo(&video, 5, 6, FALSE, &host);
  EXPECT_EQ(video.m_rect, (RECT{5, 6, 45, 36}));
  EXPECT_TRUE(host.Take().empty());  // no window yet
  CPageObject& bitmap = Add(OBJ_BITMAP, "B", RECT{0, 0, 10, 10});
  page.MoveObjectTo(&bitmap, -5, 3, FALSE, &host);
  EXPECT_EQ(bitmap.m_rect, (RECT{-5, 3, 5, 13}));
}

// Record and script values can be anything: the sides end held to the range of an int, with no
// overflow.
TEST_F(PageInputTest, MovingAndCreatingHoldExtremeRectanglesToTheIntRange) {
  CPageObject& wide = Add(OBJ_RECTANGLE, "W", RECT{INT_MIN, 0, INT_MAX, 10});
  // The width is INT_MAX - INT_MIN, more than an int can hold, so it has to be worked out in a
  // wider type and the right side held at INT_MAX.
  page.MoveObjectTo(&wide, 100, 5, FALSE, &host);
  EXPECT_EQ(wide.m_rect, (RECT{100, 5, INT_MAX, 15}));
  // Script coordinates at the edge of the range, for the objects that take a size of their own.
  EXPECT_EQ(page.CreateTextButton(INT_MAX, INT_MAX, "x", "")->m_rect, (RECT{INT_MAX, INT_MAX, INT_MAX, INT_MAX}));
  // The usual 16 pixels do not fit in the 10 that are left, so the right side stops at INT_MAX.
  EXPECT_EQ(page.CreateScript(INT_MAX - 10, 0, "")->m_rect, (RECT{INT_MAX - 10, 0, INT_MAX, 16}));
  // The one added past the end point has no room here either.
  EXPECT_EQ(page.CreateLine(0, 0, INT_MAX, INT_MAX, 0, "")->m_rect, (RECT{0, 0, INT_MAX, INT_MAX}));
  EXPECT_EQ(page.CreateText(INT_MAX, INT_MAX, "Hello", "")->m_rect.right, INT_MAX);
  CPageObject& member = Add(OBJ_RECTANGLE, "M", RECT{INT_MAX - 5, INT_MIN + 5, INT_MAX, INT_MIN + 10});
  CPageObject& group = Add(OBJ_GROUP, "G", RECT{INT_MIN, INT_MAX - 1, 0, INT_MAX});
  group.m_astrMembers = {"M"};
  page.MoveObjectTo(&group, INT_MAX, INT_MIN, FALSE, &host);
  EXPECT_EQ(group.m_rect, (RECT{INT_MAX, INT_MIN, INT_MAX, INT_MIN + 1}));
  // The shift down to INT_MIN is far larger than an int. The member's top is held at INT_MIN, and
  // its height of 5 is then added to that; holding both sides separately would have flattened it.
  EXPECT_EQ(member.m_rect, (RECT{INT_MAX, INT_MIN, INT_MAX, INT_MIN + 5}));
}

TEST_F(PageInputTest, RemovingAnObjectLeavesNothingPointingToIt) {
  CPageObject& a = Add(OBJ_HOTSPOT, "A", RECT{0, 0, 10, 10});
  // Naming itself as press and hover target makes the object the one its own events refer to.
  a.m_strPressTarget = "A";
  a.m_strHoverTarget = "A";
  Move(5, 5);
  Down(5, 5);
  // Assigned directly, so that these pointers too refer to the object when it is removed.
  page.m_pFocusInput = page.m_pPressedParagraph = page.m_pPressShown2 = &a;
  // The page owns the object, so the reference a must not be used after this call.
  page.RemoveObject(&a, &host);
  for (CPageObject* p : {page.m_pFocusInput, page.m_pPressedParagraph, page.m_pHoverShown, page.m_pPressShown,
                         page.m_pPressShown2, page.m_pHoverObject, page.m_pMouseDownObject})
    EXPECT_EQ(p, nullptr);
  EXPECT_TRUE(page.m_objects.empty());
  EXPECT_EQ(host.Take().back(), "forget A");
  // Further input must not reach the removed object through a pointer left behind.
  Up(5, 5);
  Move(6, 6);
}

TEST(MatrixCells, SetGetAndThePointsCell) {
  CPageObject m;
  m.m_nType = OBJ_MATRIX;
  m.m_nParam1 = 3;  // columns
  m.m_nParam2 = 2;  // rows
  m.m_nParam4 = 0x105;
  EXPECT_EQ(m.MatrixGet(1, 1), 5);  // made on first use, filled with the low byte
  // Columns and rows count from 1; reading outside them, including at 0, gives -1.
  EXPECT_EQ(m.MatrixGet(0, 1), -1);
  EXPECT_EQ(m.MatrixGet(4, 1), -1);
  EXPECT_EQ(m.MatrixGet(1, 3), -1);
  // For setting, 0 means all: both zero fills the whole matrix. A cell is a byte, so 300 is stored
  // as 300 - 256 = 44.
  m.MatrixSet(0, 0, 300);
  for (int c = 1; c <= 3; ++c)
    for (int r = 1; r <= 2; ++r) EXPECT_EQ(m.MatrixGet(c, r), 44);
  m.MatrixSet(0, 2, 7);  // row 2
  m.MatrixSet(3, 0, 9);  // column 3
  m.MatrixSet(2, 1, 1);
  // A column outside the range is ignored, also when the row is 0 and stands for all rows.
  m.MatrixSet(-1, 1, 100);
  m.MatrixSet(4, 0, 100);
  // The cells lie row by row: 44, 1, 9 and then 7, 7, 9. The last one is 9 because column 3 was
  // set after row 2.
  EXPECT_EQ(m.m_pMatrixCells, (std::vector<BYTE>{44, 1, 9, 7, 7, 9}));

  m.m_rect = RECT{100, 50, 160, 90};
  m.m_cxImage = 20;
  m.m_cyImage = 20;
  EXPECT_EQ(m.MatrixCellFromPoint(100, 50), (POINT{1, 1}));
  // With cells of 20 pixels, 59 / 20 gives 2 and 39 / 20 gives 1, and adding one makes column 3,
  // row 2.
  EXPECT_EQ(m.MatrixCellFromPoint(159, 89), (POINT{3, 2}));
  EXPECT_EQ(m.MatrixCellFromPoint(165, 95), (POINT{-1, -1}));
  m.m_nDrawDx = 20;
  // The draw offset of 20 shifts the lookup by one cell, so the same point is now in column 2.
  EXPECT_EQ(m.MatrixCellFromPoint(100, 50), (POINT{2, 1}));
  m.m_cxImage = 0;  // no picture: no cell size
  m.m_cyImage = 0;
  EXPECT_EQ(m.MatrixCellFromPoint(100, 50), (POINT{-1, -1}));
}
