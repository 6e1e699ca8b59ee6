// MoveObject, ReorderObject and the Create commands on the pages of a written document.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "document/page_object_types.h"
#include "object_commands_fixture.h"

namespace {

using ObjectEdit = ObjectCommandsTest;

std::string RectText(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

// Two parts move the object and keep its size: the 100 x 50 Box sent to 30,40 ends at 130,90. Four
// parts set width and height too, so 30,40,20,10 ends at 50,50. Each part is an expression: with
// x=5, "x*2, x+1" gives 10,6. One or three parts, an empty text or an unknown object leave the Box
// where it was.
TEST_F(ObjectEdit, MoveObjectAsATable) {
  struct Case {
    const char* script;
    const char* object;  // on page One unless "Two::"
    const char* rect;
  } cases[] = {
      {"MoveObject(\"Box\",\"30,40\")", "Box", "30,40,130,90"},
      {"MoveObject(\"Box\",\"30,40,20,10\")", "Box", "30,40,50,50"},
      {"x=5\nMoveObject(\"Box\",\"x*2, x+1\")", "Box", "10,6,110,56"},
      {"MoveObject(\"Box\",\"30,40,20\")", "Box", "10,20,110,70"},  // 3 parts: nothing
      {"MoveObject(\"Box\",\"30\")", "Box", "10,20,110,70"},
      {"MoveObject(\"Box\",\"\")", "Box", "10,20,110,70"},
      {"MoveObject(\"Nothing\",\"30,40\")", "Box", "10,20,110,70"},
      {"MoveObject(\"Box\",\"p$\")", "Box", "50,60,150,110"},
      // The named page's object is moved, not the current page's.
      {"MoveObject(\"Two::Box\",\"0,0\")", "Two::Box", "0,0,100,50"},
      // Out of range: the truncation helper's value, no undefined behaviour.
      {"MoveObject(\"Box\",\"1e300,0\")", "Box", ""},
  };
  // One variable carries both coordinates, so the argument has to be resolved before it is split
  // at the commas.
  m_dlg.m_evaluator.SetStringVariable("p$", "50,60");
  for (const Case& c : cases) {
    // A row may move the Box of either page, so both go back to the start rectangle before each
    // script.
    for (const char* name : {"One", "Two"}) On(name, "Box").m_rect = RECT{10, 20, 110, 70};
    Run(c.script);
    const std::string where = c.object;
    const bool two = where.rfind("Two::", 0) == 0;
    const RECT r = On(two ? "Two" : "One", "Box").m_rect;
    if (std::string(c.rect).empty())
      EXPECT_EQ(r.left, INT_MIN) << c.script;
    else
      EXPECT_EQ(RectText(r), c.rect) << c.script;
    if (two) {
      EXPECT_EQ(RectText(On("One", "Box").m_rect), "10,20,110,70");
    }
  }
}

// On the named page, the group's members are that page's objects.
TEST_F(ObjectEdit, MoveObjectMovesAGroupWithItsMembersAndKeepsItsSize) {
  for (const char* name : {"One", "Two"}) {
    auto group = std::make_unique<CPageObject>();
    group->m_nType = OBJ_GROUP;
    group->m_strName = "Both";
    group->m_rect = RECT{10, 20, 110, 70};
    // Members are held by name, and both pages have a Box and a Gone, so the names must be looked
    // up on the group's own page.
    group->m_astrMembers = {"Box", "Gone"};
    PageNamed(name).m_objects.push_back(std::move(group));
  }
  // The 500,500 is dropped: the group keeps 100 x 50 and shifts by +10,+10, from 10,20 to 20,30.
  // The second call shifts page Two's group by -10,-20. The members take the same shift, the
  // hidden Gone included.
  Run("MoveObject(\"Both\",\"20,30,500,500\")\nMoveObject(\"Two::Both\",\"0,0\")");
  for (const char* name : {"Both", "Box", "Gone"}) {
    EXPECT_EQ(RectText(On("One", name).m_rect), "20,30,120,80") << name;
    EXPECT_EQ(RectText(On("Two", name).m_rect), "0,0,100,50") << name;
  }
}

// Names in list order; the front object is the last entry, as "FRONT" moves an object to the end.
std::vector<std::string> Order(const CPage& page) {
  std::vector<std::string> names;
  for (const auto& o : page.m_objects) names.push_back(o->m_strName);
  return names;
}

// FRONT and BACK move to the end and the start of the list, while FORWARD and BACKWARD swap with
// one neighbour: A forward in A,B,C gives B,A,C. Letter case does not matter, and an unknown or
// empty word changes nothing.
TEST_F(ObjectEdit, ReorderObjectAsATable) {
  struct Case {
    const char* script;
    std::vector<std::string> order;
  } cases[] = {
      {"ReorderObject(\"A\",\"FRONT\")", {"B", "C", "A"}},
      {"ReorderObject(\"C\",\"back\")", {"C", "A", "B"}},
      {"ReorderObject(\"A\",\"Forward\")", {"B", "A", "C"}},
      {"ReorderObject(\"B\",\"BACKWARD\")", {"B", "A", "C"}},
      {"ReorderObject(\"A\",\"UP\")", {"A", "B", "C"}},
      {"ReorderObject(\"A\",\"\")", {"A", "B", "C"}},
  };
  for (const Case& c : cases) {
    CPage& page = PageNamed("One");
    page.m_objects.clear();
    for (const char* name : {"A", "B", "C"}) {
      page.m_objects.push_back(std::make_unique<CPageObject>());
      page.m_objects.back()->m_strName = name;
    }
    Run(c.script);
    EXPECT_EQ(Order(page), c.order) << c.script;
  }
}

// An object that another page holds stays in that page's list; the current page's list is left alone.
TEST_F(ObjectEdit, ReorderObjectLeavesObjectsOfOtherPagesAlone) {
  Run("ReorderObject(\"Two::Box\",\"FRONT\")\nReorderObject(\"Two::Box\",\"BACK\")");
  EXPECT_EQ(Order(PageNamed("One")), (std::vector<std::string>{"Box", "Gone"}));
  EXPECT_EQ(Order(PageNamed("Two")), (std::vector<std::string>{"Box", "Gone"}));
}

// The second argument is the variable that receives the name, then left, top, width, height and
// the type's extras; an empty part takes its default. A negative size extends to the other side:
// left 10 with width -20 spans -10 to 10. Colours are clamped here, so 300,-5,128 becomes
// 255,0,128, or 0x8000FF as a COLORREF. A name already taken gets a number, as Box1 does. An empty
// name, rect or text in a row is not compared.
TEST_F(ObjectEdit, CreateAsATable) {
  struct Case {
    const char* script;
    const char* page;
    const char* name;  // the name made, also the value of n$
    int type;
    const char* rect;
    COLORREF colour;  // m_clrColor1, where it is a colour
    const char* text;
  } cases[] = {
      {"CreateRectangle(\"R\",\"n$,10,10,-20,30\")", "One", "R", OBJ_RECTANGLE, "-10,10,10,40", 255, ""},
      {"CreateRectangle(\"R\",\"n$,0,0,10,10,300,-5,128\")", "One", "R", OBJ_RECTANGLE, "0,0,10,10", 0x8000FF, ""},
      {"CreateCircle(\"\",\"n$\")", "One", "Circle", OBJ_CIRCLE, "0,0,50,50", 255, ""},
      {"CreateCircle(\"C\",\"n$,,,,-10,0,255,0\")", "One", "C", OBJ_CIRCLE, "0,-10,50,0", 0xFF00, ""},
      {"CreateHotSpot(\"Two::Spot\",\"n$,5,6,7,8\")", "Two", "Spot", OBJ_HOTSPOT, "5,6,12,14", 0, ""},
      {"CreateHotSpot(\"Box\",\"n$\")", "One", "Box1", OBJ_HOTSPOT, "0,0,50,50", 0, ""},
      {"CreateText(\"\",\"n$,3,4\")", "One", "Text", OBJ_TEXT, "", 0, "Text"},
      {"CreateText(\"T\",\"n$,3,4,t$\")", "One", "T", OBJ_TEXT, "", 0, "hello"},
      {"CreateTextButton(\"\",\"n$\")", "One", "", OBJ_TEXT_BUTTON, "0,0,80,25", 0, "Button"},
      {"CreateTextButton(\"B\",\"n$,100,10,-20,30,Go\")", "One", "B", OBJ_TEXT_BUTTON, "80,10,100,40", 0, "Go"},
      {"CreateParagraph(\"P\",\"n$,1,2\")", "One", "P", OBJ_PARAGRAPH, "1,2,81,82", 0, "Paragraph"},
      {"CreateScript(\"S\",\"n$,40,40\")", "One", "S", OBJ_SCRIPT, "", 0, ""},
      // Out of range: the truncation helper's INT_MIN, and sums held in range.
      {"CreateRectangle(\"O\",\"n$,1e300,0,-20,10\")", "One", "O", OBJ_RECTANGLE, "-2147483648,0,-2147483628,10", 255, ""},
  };
  m_dlg.m_evaluator.SetStringVariable("t$", "hello");
  for (const Case& c : cases) {
    CPage& page = PageNamed(c.page);
    const size_t before = page.m_objects.size();
    // A known value first, so that a name left over from the row before cannot pass for this
    // one's.
    m_dlg.m_evaluator.SetStringVariable("n$", "unset");
    Run(c.script);
    ASSERT_EQ(page.m_objects.size(), before + 1) << c.script;
    const CPageObject& o = *page.m_objects.back();
    std::string made;
    m_dlg.m_evaluator.GetStringVariable("n$", made);
    EXPECT_EQ(made, o.m_strName) << c.script;
    if (*c.name) {
      EXPECT_EQ(o.m_strName, c.name) << c.script;
    }
    EXPECT_EQ(o.m_nType, c.type) << c.script;
    if (*c.rect) {
      EXPECT_EQ(RectText(o.m_rect), c.rect) << c.script;
    }
    if (c.type == OBJ_RECTANGLE || c.type == OBJ_CIRCLE) {
      EXPECT_EQ(o.m_clrColor1, c.colour) << c.script;
    }
    if (*c.text) {
      EXPECT_EQ(o.m_strContent, c.text) << c.script;
    }
    // Frees the name for the next row: with the first "R" still on the page, the second would get
    // a numbered name. The reference o ends here as well.
    page.m_objects.pop_back();
  }
}

TEST_F(ObjectEdit, CreatedNamesAreUniqueAndGoToTheVariableNamed) {
  m_dlg.m_evaluator.SetNumberVariable("i", 2);
  // The index is evaluated, so with i = 2 the first name lands in a$[2]. An empty variable name
  // still makes the object.
  Run("CreateText(\"\",\"a$[i]\")\nCreateText(\"\",\"b$\")\nCreateText(\"\",\"\")");
  std::vector<std::string> names = Order(PageNamed("One"));
  EXPECT_EQ(names, (std::vector<std::string>{"Box", "Gone", "Text", "Text1", "Text2"}));
  std::string a, b;
  m_dlg.m_evaluator.GetStringVariable("a$[2]", a);
  m_dlg.m_evaluator.GetStringVariable("b$", b);
  EXPECT_EQ(a, "Text");
  EXPECT_EQ(b, "Text1");
}

TEST_F(ObjectEdit, CreateLinesKeepTheirDirection) {
  // CreateLineAB takes two end points and CreateLine a start with width and height, so both
  // describe 50,10 to 20,40. The rectangle is put in order and its right and bottom lie one past
  // the line, hence 51,41. An unknown page makes nothing, which leaves the two objects of the
  // fixture plus two lines.
  Run("CreateLineAB(\"AB\",\"n$,50,10,20,40\")\nCreateLine(\"L\",\"n$,50,10,-30,30\")\nCreateLine(\"Nowhere::L\",\"n$\")");
  const CPageObject& ab = On("One", "AB");
  const CPageObject& line = On("One", "L");
  for (const CPageObject* o : {&ab, &line}) {
    EXPECT_EQ(o->m_nType, OBJ_LINE);
    EXPECT_EQ(RectText(o->m_rect), "20,10,51,41");
    EXPECT_EQ(o->m_nParam2, 1);  // from bottom-left to top-right
    EXPECT_EQ(o->m_clrColor1, 255u);
  }
  EXPECT_EQ(PageNamed("One").m_objects.size(), 4u);
}

}  // namespace
