// The focus and keys of input fields, key-bound Script objects and the Paragraph's scroll bar.
#include "page_fixture.h"

namespace {

// Covers the keyboard side of a page and the Paragraph's scroll bar: which Input has the focus,
// where Tab and keys go, which Script object answers a key, and what a click or drag does to the
// first visible line. Input builds an object whose edit field writes to the same host list as the
// page, so one comparison checks the order between field calls and host notifications. Take
// returns the events gathered since the last call and empties the list, so each check covers only
// the steps just before it.
class InputFieldTest : public PageInputTest {
 protected:
  // The Input's field, null for an Input without one.
  CRecordingEditField* Input(const std::string& name, int slot, bool withField = true) {
    // Each Input is 15 wide and starts 20 after the one before, so slots never overlap and slot 0
    // is hit at 5,5.
    CPageObject& o = Add(OBJ_INPUT, name, RECT{20 * slot, 0, 20 * slot + 15, 10});
    if (!withField) return nullptr;
    auto field = std::make_unique<CRecordingEditField>(host, name);
    // The object takes over the field on the next line; this pointer lets the test look at it
    // afterwards.
    CRecordingEditField* f = field.get();
    o.m_pEditField = std::move(field);
    return f;
  }
};

}  // namespace

TEST_F(InputFieldTest, APressFocusesTheInputAndAPressElsewhereTakesTheFocus) {
  Input("I1", 0);
  CPageObject& button = Add(OBJ_HOTSPOT, "B", RECT{100, 0, 110, 10});
  EXPECT_EQ(Down(5, 5), page.FindObject("I1", false));
  EXPECT_EQ(page.m_pFocusInput, page.FindObject("I1", false));
  EXPECT_FALSE(page.m_bMouseDown);  // a press on an Input goes no further
  Up(5, 5);
  Move(5, 5);
  EXPECT_EQ(host.Take(), (Events{"I1 press 5,5", "I1 end tracking", "I1 end tracking", "I1 move"}));
  // The press lands on another object, and the Input loses the focus as part of the same press.
  EXPECT_EQ(Down(105, 5), &button);
  EXPECT_EQ(page.m_pFocusInput, nullptr);
  EXPECT_EQ(host.Take(), Events{"I1 kill focus"});
}

TEST_F(InputFieldTest, TabGoesToTheNextInputWithAFieldAndFromTheLastToTheFirst) {
  CRecordingEditField* first = Input("I1", 0);
  Input("NoField", 1, false);
  CRecordingEditField* third = Input("I3", 2);
  page.FindObject("I3", false)->m_bHidden = TRUE;  // hidden Inputs take part
  EXPECT_EQ(page.FocusNextInput(&host), page.FindObject("I1", false));  // none had the focus
  EXPECT_EQ(host.Take(), (Events{"I1 select all", "input I1"}));
  EXPECT_EQ(page.FocusNextInput(&host), page.FindObject("I3", false));
  // The old field gives up the focus and the host hears of none before the new field is selected
  // and announced. The Input without a field is passed over.
  EXPECT_EQ(host.Take(), (Events{"I1 kill focus", "input none", "I3 select all", "input I3"}));
  EXPECT_EQ(page.FocusNextInput(&host), page.FindObject("I1", false));  // from the last
  EXPECT_EQ(host.Take(), (Events{"I3 kill focus", "input none", "I1 select all", "input I1"}));
  EXPECT_TRUE(first->focused);
  EXPECT_FALSE(third->focused);
}

TEST_F(InputFieldTest, TabFindsNothingWithoutInputsOrWhenTheFirstHasNoField) {
  EXPECT_EQ(page.FocusNextInput(&host), nullptr);
  Input("NoField", 0, false);
  Input("I2", 1);
  // Nothing has the focus, so the choice falls on the first Input. It has no field, and the search
  // does not go on to I2, unlike the Tab from I1 to I3 above.
  EXPECT_EQ(page.FocusNextInput(&host), nullptr);
  EXPECT_EQ(page.m_pFocusInput, nullptr);
}

TEST_F(InputFieldTest, KeysGoToTheFocusedShownInput) {
  CRecordingEditField* hidden = Input("Hidden", 0);
  CRecordingEditField* shown = Input("Shown", 1);
  page.FindObject("Hidden", false)->m_bHidden = TRUE;
  // Set on the field itself and not through the page: the keys follow the field's own state, not
  // m_pFocusInput.
  hidden->focused = true;
  // A value that is neither 0 nor 1, so that the check below proves the call writes it even when
  // no Input takes the key.
  BYTE edit = 7;
  EXPECT_EQ(page.SendKeyToInput(&edit, &host, 'a', FALSE), nullptr);
  EXPECT_EQ(edit, 0);
  shown->focused = true;
  // Both fields now claim the focus; the hidden one comes first but is skipped.
  EXPECT_EQ(page.SendKeyToInput(&edit, &host, 'a', FALSE), page.FindObject("Shown", false));
  EXPECT_EQ(edit, 0);
  // With TRUE the value goes to the field as a key and not as a character, and edit comes back as
  // 1.
  EXPECT_EQ(page.SendKeyToInput(&edit, &host, 37, TRUE), page.FindObject("Shown", false));
  EXPECT_EQ(edit, 1);
  // Unlike the keys, this reaches the hidden field as well.
  page.KillInputFocus(&host);
  EXPECT_EQ(host.Take(), (Events{"Shown char 97", "Shown key 37", "Hidden kill focus", "Shown kill focus"}));
}

TEST_F(PageInputTest, KeyBoundScriptObjects) {
  CPageObject& any = Add(OBJ_SCRIPT, "Any", RECT{}, false);
  any.m_strHoverTarget = "OnKeyDown";
  CPageObject& bound = Add(OBJ_SCRIPT, "Bound", RECT{}, false);
  bound.m_strHoverTarget = "OnKeyDown";
  bound.m_nOption1 = 1;
  bound.m_nOption2 = 65;
  bound.m_nOption3 = 1;
  bound.m_nExtra1 = 0;
  CPageObject& text = Add(OBJ_TEXT, "NotAScript", RECT{}, false);
  text.m_strHoverTarget = "OnKeyUp";
  // Any comes first on the page but is bound to no key, so with FALSE at the end it is passed over
  // for the exact match.
  EXPECT_EQ(page.FindScriptObject("OnKeyDown", 65, 1, 0, FALSE), &bound);
  // One differing value is enough to rule out Bound, and FALSE keeps Any from stepping in.
  EXPECT_EQ(page.FindScriptObject("OnKeyDown", 65, 0, 0, FALSE), nullptr);
  // With TRUE at the end, the object without a key answers for a key that nothing is bound to.
  EXPECT_EQ(page.FindScriptObject("OnKeyDown", 66, 1, 0, TRUE), &any);
  EXPECT_EQ(page.FindScriptObject("onkeydown", 65, 1, 0, TRUE), nullptr);
  // Only the Text object carries this name, and other types than Script are not considered.
  EXPECT_EQ(page.FindScriptObject("OnKeyUp", 0, 0, 0, TRUE), nullptr);
}

TEST_F(PageInputTest, TheParagraphsScrollBar) {
  // 100 x 100 at (10, 20) drawn 5 pixels lower; the thumb from 40 to 60 of the box.
  CPageObject& p = Add(OBJ_PARAGRAPH, "P", RECT{10, 20, 110, 120}, false);
  p.m_nDrawDy = 5;
  auto scroller = std::make_unique<CFakeTextScroller>();
  CFakeTextScroller& s = *scroller;
  p.m_pTextScroller = std::move(scroller);
  // In page coordinates the box starts at 20 + 5 = 25, so the thumb runs from 65 to 85.
  s.m_rcThumb = RECT{95, 25 + 40, 110, 25 + 60};
  s.m_nFirstLine = 10;
  struct Case {
    int x, y;  // in the box
    BOOL drag;
    int firstLine;
    BOOL CTextScrollerPart::*pressed;
  };
  // The cases build on each other: the first line goes 10, 10, 9, 10, 10, 5, 10. An arrow moves it
  // by one line, a click beside the thumb by five.
  const std::vector<Case> cases = {
      {50, 50, TRUE, 10, &CTextScrollerPart::m_bThumbPressed},  // the text
      {90, 5, FALSE, 9, &CTextScrollerPart::m_bUpPressed},
      {90, 90, FALSE, 10, &CTextScrollerPart::m_bDownPressed},
      {90, 50, TRUE, 10, &CTextScrollerPart::m_bThumbPressed},
      {90, 30, FALSE, 5, &CTextScrollerPart::m_bPageUpPressed},
      {90, 70, FALSE, 10, &CTextScrollerPart::m_bPageDownPressed},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(p.ParagraphScrollClick(10 + c.x, 25 + c.y, &host), c.drag) << c.x << "," << c.y;
    EXPECT_EQ(s.m_nFirstLine, c.firstLine) << c.x << "," << c.y;
    EXPECT_TRUE(s.*c.pressed) << c.x << "," << c.y;
    // Each flag is 0 or 1, so the sum shows that a click also clears the flag of the one before.
    const int pressedCount = s.m_bUpPressed + s.m_bDownPressed + s.m_bPageUpPressed + s.m_bPageDownPressed + s.m_bThumbPressed;
    EXPECT_EQ(pressedCount, 1);
  }
  EXPECT_EQ(host.Take(), (Events{"timer 200 200", "timer 200 200"}));
  EXPECT_TRUE(p.m_bTextDrag);
  // A click outside the box releases whatever was pressed and ends the text drag.
  EXPECT_FALSE(p.ParagraphScrollClick(-1, -1, &host));
  EXPECT_FALSE(p.m_bTextDrag);
  EXPECT_FALSE(s.m_bPageDownPressed);
  // Dragging: the line under the point, from the top of the box.
  EXPECT_TRUE(p.ParagraphScrollDrag(50, 20 + 30 - 5, &host));
  EXPECT_EQ(s.m_nFirstLine, 3);
  // The same point gives the same line, so there is no change to report.
  EXPECT_FALSE(p.ParagraphScrollDrag(50, 20 + 30 - 5, &host));
  CPageObject& bare = Add(OBJ_PARAGRAPH, "Bare", RECT{}, false);
  // Without a scroller there is nothing to click, and the call has to return before using it.
  EXPECT_FALSE(bare.ParagraphScrollClick(1, 1, &host));
}

TEST_F(PageInputTest, APressOnTheParagraphsThumbDragsItsText) {
  CPageObject& p = Add(OBJ_PARAGRAPH, "P", RECT{0, 0, 100, 100}, false);
  auto scroller = std::make_unique<CFakeTextScroller>();
  CFakeTextScroller& s = *scroller;
  p.m_pTextScroller = std::move(scroller);
  s.m_rcThumb = RECT{85, 40, 100, 60};
  EXPECT_EQ(Down(90, 45), &p);
  // The press is 5 below the thumb's top at 40; the drag keeps this distance.
  EXPECT_EQ(page.m_nScrollGrab, 5);
  EXPECT_EQ(page.m_pPressedParagraph, &p);
  EXPECT_NE(page.m_nScrollHit, 0);
  EXPECT_EQ(Move(90, 75), nullptr);  // the drag takes the move
  EXPECT_EQ(s.m_nFirstLine, 7);
  Up(90, 75);
  EXPECT_EQ(page.m_nScrollHit, 0);
  EXPECT_EQ(page.m_pPressedParagraph, nullptr);
  EXPECT_FALSE(s.m_bThumbPressed);
}
