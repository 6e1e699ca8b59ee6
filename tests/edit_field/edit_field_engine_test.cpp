// The field's engine: typing, keys, mouse, scrolling and the clipboard, on fakes.
#include "edit_field/edit_field_fixture.h"

namespace {

// The defaults give a fixed-width field of input type 0 that does not scroll. The clipboard is
// switched on here, so a test that needs it off, or needs a password field, changes the returned
// copy before use.
EditFieldSettings Settings(int inputType = 0, BOOL fixedWidth = TRUE, BOOL scroll = FALSE) {
  EditFieldSettings s;
  s.inputType = inputType;
  s.fixedWidth = fixedWidth;
  s.scroll = scroll;
  s.clipboard = TRUE;
  return s;
}

struct TypingCase {
  const char* name;
  int inputType;
  std::string typed;
  std::string text;         // the field's text afterwards
  std::vector<BOOL> taken;  // OnChar's answers
};

// Each case types its string into an empty focused field and compares the answer for each
// character as well as the final text, because a character can be answered TRUE and still not be
// inserted.
class Typing : public ::testing::TestWithParam<TypingCase> {};

TEST_P(Typing, FiltersByInputType) {
  const TypingCase& c = GetParam();
  FieldOnPage p(Settings(c.inputType, TRUE, TRUE));
  // On an empty field this selects nothing, but it gives the field the focus, without which OnChar
  // refuses characters.
  p.field.SelectAll(p.host);
  std::vector<BOOL> taken;
  for (unsigned char ch : c.typed) taken.push_back(p.field.OnChar(p.host, ch));
  EXPECT_EQ(p.field.GetText(), c.text);
  EXPECT_EQ(taken, c.taken);
  // The mask must grow only with characters that were inserted: "1.5" in an integer field leaves
  // "15" and two stars.
  EXPECT_EQ(p.field.GetMask(), std::string(c.text.size(), '*'));
}

// Type 1 refuses the point, while type 2 takes digits, point, minus and e in any order. Control
// characters are answered FALSE in types 1 and 2 but TRUE in type 0, where they are swallowed:
// "a\x01\rb" gives four TRUE answers and the text "ab".
INSTANTIATE_TEST_SUITE_P(
    Cases, Typing,
    ::testing::Values(TypingCase{"IntegerRefusesThePoint", 1, "1.5", "15", {TRUE, FALSE, TRUE}},
                      TypingCase{"NumberTakesAnExponent", 2, "1e-5", "1e-5", {TRUE, TRUE, TRUE, TRUE}},
                      TypingCase{"NumberChecksNoSyntax", 2, "-.e-", "-.e-", {TRUE, TRUE, TRUE, TRUE}},
                      TypingCase{"ControlRefusedInIntegers", 1, "\x01\r7", "7", {FALSE, FALSE, TRUE}},
                      TypingCase{"ControlRefusedInNumbers", 2, "\b3", "3", {FALSE, TRUE}},
                      TypingCase{"ControlIgnoredInText", 0, "a\x01\rb", "ab", {TRUE, TRUE, TRUE, TRUE}}),
    [](const auto& info) { return info.param.name; });

TEST(EditField, UnfocusedFieldRefusesKeysAndCharacters) {
  FieldOnPage p(Settings());
  EXPECT_FALSE(p.field.OnChar(p.host, 'a'));
  // Starts at a value the call would not leave by chance, so the 0 below proves that OnKeyDown
  // writes the flag even when it refuses the key.
  BYTE edit = 9;
  EXPECT_FALSE(p.field.OnKeyDown(&edit, p.host, VK_HOME));
  EXPECT_EQ(edit, 0);
  EXPECT_EQ(p.field.GetText(), "");
}

TEST(EditField, TypingOverADraggedSelectionReplacesIt) {
  FieldOnPage p(Settings(), RECT{10, 5, 150, 20});
  p.field.SetText("hello world");
  // Text begins 2 pixels inside the field's left edge, so the first character starts at x 12.
  const int left = 10 + 2;
  p.field.OnLButtonDown(p.host, left, 10, FALSE);
  p.Draw();
  EXPECT_EQ(p.field.GetCaret(), 0);
  // Five characters of 7 pixels end at 12 + 35 = 47, so the drag selects "hello" with the anchor
  // still at 0. The typed X then replaces those five characters and leaves caret and anchor
  // together at 1.
  p.field.OnMouseMove(p.host, left + 5 * 7, 10, MK_LBUTTON);
  p.Draw();
  EXPECT_EQ(p.field.GetCaret(), 5);
  EXPECT_EQ(p.field.GetAnchor(), 0);
  EXPECT_TRUE(p.field.OnChar(p.host, 'X'));
  EXPECT_EQ(p.field.GetText(), "X world");
  EXPECT_EQ(p.field.GetCaret(), 1);
  EXPECT_EQ(p.field.GetAnchor(), 1);
}

TEST(EditField, ShiftLeftSelectsAndHomeCollapses) {
  FieldOnPage p(Settings());
  p.field.SetText("abcdef");
  p.field.SelectAll(p.host);
  p.Key(VK_HOME);
  p.Key(VK_RIGHT);
  p.Key(VK_RIGHT);
  p.Key(VK_RIGHT);
  ASSERT_EQ(p.field.GetCaret(), 3);
  // Shift moves the caret from 3 to 1 and leaves the anchor at 3, so "bc" is selected. Home
  // without Shift brings both to 0.
  p.Key(VK_LEFT, true);
  p.Key(VK_LEFT, true);
  EXPECT_EQ(p.field.GetCaret(), 1);
  EXPECT_EQ(p.field.GetAnchor(), 3);
  p.Key(VK_HOME);
  EXPECT_EQ(p.field.GetCaret(), 0);
  EXPECT_EQ(p.field.GetAnchor(), 0);
}

TEST(EditField, EditingKeysDeleteAndReportThemselves) {
  FieldOnPage p(Settings());
  p.field.SetText("abcdef");
  p.field.SelectAll(p.host);
  // End collapses the selection that SelectAll made; otherwise Backspace would delete the whole
  // text instead of only the "f".
  p.Key(VK_END);
  p.Key(VK_BACK);
  EXPECT_EQ(p.field.GetText(), "abcde");
  EXPECT_EQ(p.field.GetCaret(), 5);
  EXPECT_FALSE(p.field.HasSelection());
  p.Key(VK_HOME);
  p.Key(VK_DELETE);
  EXPECT_EQ(p.field.GetText(), "bcde");
  // With "bcde" and the caret at 0, two steps with Shift select "bc", and Delete removes the
  // selection rather than a single character.
  p.Key(VK_RIGHT, true);
  p.Key(VK_RIGHT, true);
  p.Key(VK_DELETE);
  EXPECT_EQ(p.field.GetText(), "de");
  EXPECT_EQ(p.field.GetMask(), "**");
  BYTE edit = 0;
  EXPECT_TRUE(p.field.OnKeyDown(&edit, p.host, VK_LEFT));
  EXPECT_EQ(edit, 1);
  // The return value tells whether the field took the key, and the flag whether it was an editing
  // key. The flag is still 1 from VK_LEFT, so the 0 shows that it is cleared again.
  EXPECT_TRUE(p.field.OnKeyDown(&edit, p.host, VK_UP));  // focused, but no editing key
  EXPECT_EQ(edit, 0);
}

TEST(EditField, FixedFieldWithoutScrollingDropsWhatDoesNotFitAtThePaint) {
  FieldOnPage p(Settings(0, TRUE, FALSE), RECT{10, 5, 70, 20});  // 56 pixels: 8 characters
  p.field.SelectAll(p.host);
  p.Type("abcdefgh");
  p.Draw();
  EXPECT_EQ(p.field.GetText(), "abcdefgh");
  // The ninth character is accepted, since the width is enforced only when the field is drawn. The
  // paint then cuts text and mask back to 8 characters and pulls the caret from 9 to 8.
  EXPECT_TRUE(p.field.OnChar(p.host, 'i'));
  EXPECT_EQ(p.field.GetText(), "abcdefghi");
  p.Draw();
  EXPECT_EQ(p.field.GetText(), "abcdefgh");
  EXPECT_EQ(p.field.GetMask(), "********");
  EXPECT_EQ(p.field.GetCaret(), 8);
}

TEST(EditField, ScrollingFieldFollowsEndHomeAndLeft) {
  FieldOnPage p(Settings(0, TRUE, TRUE), RECT{10, 5, 70, 20});  // 8 characters show
  p.field.SetText("abcdefghijklmnopqrst");
  p.field.SelectAll(p.host);
  // Of 20 characters 8 fit, so the first visible one becomes 20 - 8 = 12.
  p.KeyAndPaint(VK_END);
  EXPECT_EQ(p.field.GetFirstVisible(), 12);  // the tail that fits
  p.KeyAndPaint(VK_HOME);
  EXPECT_EQ(p.field.GetFirstVisible(), 0);
  p.KeyAndPaint(VK_END);
  // Eight steps left take the caret from 20 to 12, which is still the first visible character, so
  // the view does not move yet.
  for (int i = 0; i < 8; ++i) p.KeyAndPaint(VK_LEFT);
  EXPECT_EQ(p.field.GetCaret(), 12);
  EXPECT_EQ(p.field.GetFirstVisible(), 12);
  p.KeyAndPaint(VK_LEFT);  // left of the first visible character: one back
  EXPECT_EQ(p.field.GetCaret(), 11);
  EXPECT_EQ(p.field.GetFirstVisible(), 11);
  p.KeyAndPaint(VK_HOME);
  p.Type("0123456789");  // typing at the start scrolls to keep the caret in view
  // Ten characters typed at the start put the caret at 10; the view moves just far enough to show
  // the 8 before it, 10 - 8 = 2.
  p.Draw();
  EXPECT_EQ(p.field.GetCaret(), 10);
  EXPECT_EQ(p.field.GetFirstVisible(), 2);
}

TEST(EditField, PasteIntoAGrowingFieldStopsAtTheClientWidth) {
  // The field is 4 pixels wide, which leaves no room for text, so its whole final width comes from
  // growing.
  FieldOnPage p(Settings(0, FALSE, FALSE), RECT{10, 5, 14, 20});
  p.clipboard.text = std::string(40, 'p');
  p.field.SelectAll(p.host);
  p.field.ClipboardCommand(p.host, 2);
  EXPECT_EQ(p.field.GetText().size(), 40u);
  p.Draw();
  // 10 + 4 + 7 x 26 passes 200 - 10 by one character.
  EXPECT_EQ(p.field.GetText(), std::string(26, 'p'));
  EXPECT_EQ(p.field.GetCaret(), 26);
  EXPECT_EQ(p.field.GetRect().right, 10 + 26 * 7 + 4);
  EXPECT_FALSE(p.field.OnChar(p.host, 'q'));  // beyond the limit the field takes nothing more
  // Only the paste counts as a change; neither the cut at the paint nor the refused character is
  // reported.
  EXPECT_EQ(p.host.changes, 1);
}

TEST(EditField, PressPutsTheCaretOnTheNearerSideOfACharacter) {
  struct Case {
    int x, caret;
  } cases[] = {{5, 0}, {12, 0}, {14, 0}, {15, 1}, {21, 1}, {22, 2}, {26, 2}, {60, 3}};
  // A press goes to the right side from the third pixel of a 7-pixel character on: x 14 gives
  // caret 0 and x 15 gives 1, x 21 gives 1 and x 22 gives 2. Past the end of the text it gives 3.
  // The x of 5 is raised to 10 to stay inside the field.
  for (const Case& c : cases) {
    FieldOnPage p(Settings());  // characters at 12..19, 19..26, 26..33
    p.field.SetText("abc");
    p.field.OnLButtonDown(p.host, std::max(c.x, 10), 10, FALSE);
    p.Draw();
    EXPECT_EQ(p.field.GetCaret(), c.caret) << "x " << c.x;
    EXPECT_EQ(p.field.GetAnchor(), c.caret) << "x " << c.x;
  }
}

TEST(EditField, PressOutsideDropsTheFocusAndKillFocusTheHotKeys) {
  FieldOnPage p(Settings());
  p.field.OnLButtonDown(p.host, 20, 10, FALSE);
  EXPECT_TRUE(p.field.IsFocused());
  EXPECT_EQ(p.host.hotKeys, (std::vector<int>{1, 2, 3}));
  p.field.OnLButtonDown(p.host, 100, 10, FALSE);
  EXPECT_FALSE(p.field.IsFocused());
  EXPECT_EQ(p.host.hotKeys.size(), 3u);  // left registered
  // Taking the focus again registers the three ids a second time, and only KillFocus unregisters
  // them.
  p.field.SelectAll(p.host);
  p.field.KillFocus(p.host);
  EXPECT_EQ(p.host.hotKeys, (std::vector<int>{1, 2, 3, 1, 2, 3, -1, -2, -3}));
}

TEST(EditFieldClipboard, CopyOfAnEmptySelectionLeavesAnEmptyText) {
  FieldOnPage p(Settings());
  p.field.SetText("abc");
  p.clipboard.text = "old";
  p.field.SelectAll(p.host);
  p.Key(VK_END);
  p.field.ClipboardCommand(p.host, 1);
  // The old text is replaced by an empty string, which differs from a clipboard that holds no text
  // at all.
  EXPECT_EQ(p.clipboard.text, std::optional<std::string>(""));
  EXPECT_FALSE(p.clipboard.open);
  EXPECT_EQ(p.host.changes, 0);
}

TEST(EditFieldClipboard, PasteWithoutTextChangesNothing) {
  FieldOnPage p(Settings());
  p.field.SetText("abc");
  p.field.SelectAll(p.host);
  p.field.ClipboardCommand(p.host, 2);
  EXPECT_EQ(p.field.GetText(), "abc");
  EXPECT_EQ(p.field.GetAnchor(), 3);
  // The paste opens the clipboard once and must close it again even though there is nothing to
  // insert.
  EXPECT_EQ(p.clipboard.opens, 1);
  EXPECT_FALSE(p.clipboard.open);
  EXPECT_EQ(p.host.changes, 0);
}

TEST(EditFieldClipboard, CutAndPasteReplaceTheSelectionAndReportOnce) {
  FieldOnPage p(Settings());
  p.field.SetText("hello world");
  p.field.SelectAll(p.host);
  p.Key(VK_HOME);
  for (int i = 0; i < 6; ++i) p.Key(VK_RIGHT, true);
  p.field.ClipboardCommand(p.host, 3);
  EXPECT_EQ(p.clipboard.text, std::optional<std::string>("hello "));
  EXPECT_EQ(p.field.GetText(), "world");
  EXPECT_EQ(p.field.GetMask(), "*****");
  EXPECT_EQ(p.field.GetCaret(), 0);
  EXPECT_EQ(p.host.changes, 1);
  p.Key(VK_END);
  p.field.ClipboardCommand(p.host, 2);  // pasted as it is: no filter, control characters kept
  EXPECT_EQ(p.field.GetText(), "worldhello ");
  EXPECT_EQ(p.field.GetCaret(), 11);
  EXPECT_EQ(p.host.changes, 2);
  p.clipboard.text = "1\t.";
  // Typing into an integer field would refuse the tab and the point, but a paste inserts them. The
  // caret stays at 11 across SetSettings, so the text is added at the end.
  EditFieldSettings integers = Settings(1);
  p.field.SetSettings(integers);
  p.field.ClipboardCommand(p.host, 2);
  EXPECT_EQ(p.field.GetText(), "worldhello 1\t.");
  EXPECT_FALSE(p.clipboard.open);
}

TEST(EditFieldClipboard, NothingWithoutTheClipboardSettingOrWhileItIsHeld) {
  EditFieldSettings s = Settings();
  s.clipboard = FALSE;
  FieldOnPage p(s);
  p.field.SetText("abc");
  p.field.SelectAll(p.host);
  p.field.ClipboardCommand(p.host, 3);
  EXPECT_EQ(p.field.GetText(), "abc");
  EXPECT_EQ(p.clipboard.opens, 0);

  p.field.SetSettings(Settings());
  // The fake refuses a second Open, so the cut cannot store the text and must leave it in the
  // field.
  p.clipboard.Open(nullptr);  // another opener holds it
  p.field.ClipboardCommand(p.host, 3);
  EXPECT_EQ(p.field.GetText(), "abc");
  EXPECT_EQ(p.host.changes, 0);
}

TEST(EditFieldClipboard, PasswordFieldKeepsItsTextOffTheClipboard) {
  EditFieldSettings s = Settings(0, TRUE, TRUE);
  s.password = TRUE;
  FieldOnPage p(s);
  p.field.SetText("secret");
  p.clipboard.text = "before";
  p.field.SelectAll(p.host);
  p.field.ClipboardCommand(p.host, 1);
  p.field.ClipboardCommand(p.host, 3);
  EXPECT_EQ(p.clipboard.text, std::optional<std::string>("before"));
  EXPECT_EQ(p.field.GetText(), "secret");
  EXPECT_EQ(p.clipboard.opens, 0);
  // The selection survives the refused copy and cut, so the paste replaces the whole text.
  p.field.ClipboardCommand(p.host, 2);  // paste works
  EXPECT_EQ(p.field.GetText(), "before");
  EXPECT_EQ(p.field.GetMask(), "******");
}

}  // namespace
