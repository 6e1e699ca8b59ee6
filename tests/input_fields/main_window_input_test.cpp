// The main window's share of the text input fields: variables, focus moves, keys, the clipboard
// hot keys on the pressed field while it exists.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "document/page.h"
#include "document/page_object.h"
#include "edit_field/edit_field_fixture.h"
#include "platform/archive.h"
#include "platform/hot_keys.h"
#include "platform/keyboard_focus_window.h"
#include "player/player_dlg.h"
#include "player/player_modules.h"
#include "support/document_writer.h"

namespace {

class InputFields : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<uint8_t> bytes = WritePlainDocument(TestDocument::Simple("Fields", 300, 100, RGB(255, 255, 255)));
    CArchive ar(bytes.data(), bytes.size(), "");
    m_dlg.SetModules(&m_modules);
    m_dlg.Serialize(ar);
    ASSERT_FALSE(m_dlg.m_bLoadError);
    ASSERT_TRUE(m_dlg.Create(nullptr, RECT{0, 0, 300, 100}));
    m_dlg.CreateInputFocusWindow();
    m_page = m_dlg.m_pages.GetCurrentPage();
    ASSERT_TRUE(m_page);
  }
  void TearDown() override {
    m_dlg.DestroyWindow();
    m_dlg.SetModules(nullptr);
  }

  // An Input with its field at x, bound to the variables "<name>$" and "<name>".
  CPageObject* AddInput(const std::string& name, int x, int inputType) {
    auto object = std::make_unique<CPageObject>();
    object->m_nType = 22;
    object->m_strName = name;
    object->m_nExtra3 = inputType;
    object->m_strActionTarget = name + "$";
    object->m_strActionOptions = name;
    auto field = std::make_unique<CEditField>(*object, m_clipboard, SevenPixels);
    EditFieldSettings settings;
    settings.inputType = inputType;
    settings.clipboard = TRUE;
    field->SetSettings(settings);
    field->SetRect(RECT{x, 10, x + 80, 30});
    object->m_pEditField = std::move(field);
    // Where the page finds it under the mouse; not a password field when it is drawn.
    object->m_rect = RECT{x, 10, x + 80, 30};
    object->m_bClickable = TRUE;
    object->m_bDragScroll = FALSE;
    m_page->m_objects.push_back(std::move(object));
    return m_page->m_objects.back().get();
  }
  CEditField& Field(CPageObject* o) { return *static_cast<CEditField*>(o->m_pEditField.get()); }
  std::string Text(const std::string& name) {
    std::string text;
    m_dlg.m_evaluator.GetStringVariable(name, text);
    return text;
  }
  double Number(const std::string& name) {
    double value = -1;
    m_dlg.m_evaluator.GetNumberVariable(name, value);
    return value;
  }
  // A click at x of the page.
  void Press(int x) {
    m_dlg.DispatchInput(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, 15));
    m_dlg.DispatchInput(WM_LBUTTONUP, 0, MAKELPARAM(x, 15));
  }

  FakeClipboard m_clipboard;
  CPlayerDlg m_dlg;
  CPlayerModules m_modules{m_dlg};
  CPage* m_page = nullptr;
};

TEST_F(InputFields, TypedCharactersPublishTheTextAndTheValue) {
  CPageObject* amount = AddInput("Amount", 10, 1);
  Press(15);
  const std::pair<UINT, char> keys[] = {{'1', '1'}, {0xBE, '.'}, {'5', '5'}};  // 0xBE: the "." key
  for (auto [key, c] : keys) {
    EXPECT_EQ(m_dlg.OnInputChar(key, FALSE), 0);  // not an editing key
    m_dlg.OnInputChar(UINT(c), TRUE);            // the character it types
  }
  EXPECT_EQ(Field(amount).GetText(), "15");
  EXPECT_EQ(Text("Amount$"), "15");
  EXPECT_EQ(Number("Amount"), 15);
  EXPECT_EQ(m_dlg.OnInputChar(VK_BACK, FALSE), 1);  // an editing key, published as well
  EXPECT_EQ(Text("Amount$"), "1");
  EXPECT_EQ(m_dlg.OnInputChar(VK_HOME, FALSE), 1);
}

TEST_F(InputFields, TabMovesTheFocusOnAndEscapeEndsIt) {
  CPageObject* first = AddInput("First", 10, 0);
  CPageObject* second = AddInput("Second", 100, 0);
  Field(second).SetText("abc");
  Press(15);
  EXPECT_TRUE(m_dlg.FocusNextInput());
  EXPECT_FALSE(Field(first).IsFocused());
  EXPECT_TRUE(Field(second).IsFocused());
  EXPECT_EQ(Field(second).GetAnchor(), 3);  // all of it selected
  EXPECT_TRUE(m_dlg.FocusNextInput());      // round to the first again
  EXPECT_TRUE(Field(first).IsFocused());
  m_dlg.EndTextInput();
  EXPECT_FALSE(Field(first).IsFocused());
  EXPECT_FALSE(Field(second).IsFocused());
  EXPECT_EQ(m_dlg.OnInputChar('x', TRUE), 0);
  EXPECT_EQ(Field(first).GetText(), "");
}

TEST_F(InputFields, HotKeysCopyFromOneFieldAndPasteIntoAnother) {
  CPageObject* from = AddInput("From", 10, 0);
  CPageObject* to = AddInput("To", 100, 0);
  Field(from).SetText("copied");
  Press(15);
  m_dlg.DispatchInput(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(15, 15));  // all of it selected
  m_dlg.SendMessage(WM_HOTKEY, 1, 0);
  EXPECT_EQ(m_clipboard.text, std::optional<std::string>("copied"));
  Press(105);
  m_dlg.SendMessage(WM_HOTKEY, 2, 0);
  EXPECT_EQ(Field(to).GetText(), "copied");
  EXPECT_EQ(Text("To$"), "copied");
}

TEST_F(InputFields, APressGivesTheKeysToTheFocusWindowAndADoubleClickSelectsTheField) {
  CPageObject* field = AddInput("Name", 10, 0);
  Field(field).SetText("hello");
  m_dlg.ShowWindow(SW_SHOW);
  for (int i = 0; i < 50 && !HasFocus(m_dlg.m_wndInputFocus); ++i) {
    Press(15);
    PumpWaitingMessages();
  }
  EXPECT_TRUE(HasFocus(m_dlg.m_wndInputFocus));
  EXPECT_EQ(m_dlg.m_pInputObject, field);

  m_dlg.DispatchInput(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(15, 15));
  EXPECT_TRUE(Field(field).IsFocused());
  EXPECT_EQ(Field(field).GetAnchor(), 5);  // all of it selected
  EXPECT_EQ(Field(field).GetCaret(), 0);
  m_dlg.m_inputHost.OnInputChar('X', TRUE);  // typing replaces the selection
  EXPECT_EQ(Text("Name$"), "X");
}

TEST_F(InputFields, ARightPressBesideTheFieldOpensNoMenu) {
  CPageObject* field = AddInput("Name", 10, 0);
  field->m_rect = RECT{10, 10, 200, 60};  // the object is larger than its field
  field->m_bClickable = TRUE;
  m_dlg.DispatchInput(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(150, 50));  // a menu would wait here
  EXPECT_EQ(m_dlg.m_pInputObject, nullptr);
  EXPECT_EQ(m_page->m_pFocusInput, nullptr);
}

TEST_F(InputFields, HotKeysLeaveAnObjectThatNoLongerExists) {
  CPageObject* gone = AddInput("Gone", 10, 0);
  Field(gone).SetText("abc");
  m_dlg.m_pInputObject = gone;
  m_page->m_objects.clear();  // as a document switch deletes it
  m_clipboard.text = "paste";
  m_dlg.SendMessage(WM_HOTKEY, 2, 0);
  m_dlg.SendMessage(WM_HOTKEY, 1, 0);
  EXPECT_EQ(m_clipboard.opens, 0);
}

}  // namespace
