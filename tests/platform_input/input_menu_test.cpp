// The edit menu of a right press on a text input field, chosen with its mnemonics.
#include <QAction>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include "document/page.h"
#include "edit_field/edit_field_fixture.h"
#include "platform/archive.h"
#include "player/player_dlg.h"
#include "support/document_writer.h"
#include "support/popup_driver.h"
#include "support/window_exposure.h"

namespace {

// Builds a player with one page of 300 x 100 and puts a text field on it by hand, at (10, 10) to
// (200, 30). Tests call the right press handler directly and read the results from the field, the
// clipboard and the dialog.
class InputMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<uint8_t> bytes = WritePlainDocument(TestDocument::Simple("Menu", 300, 100, RGB(255, 255, 255)));
    CArchive ar(bytes.data(), bytes.size(), "");
    m_dlg.Serialize(ar);
    ASSERT_TRUE(m_dlg.Create(nullptr, RECT{0, 0, 300, 100}));
    ShowAndWaitForExposure(m_dlg);
    m_page = m_dlg.m_pages.GetCurrentPage();
    ASSERT_TRUE(m_page);
    auto object = std::make_unique<CPageObject>();
    object->m_nType = 22;
    object->m_strActionTarget = "Name$";
    auto field = std::make_unique<CEditField>(*object, m_clipboard, SevenPixels);
    // The plain pointers to the field and its object are taken before ownership moves on: the
    // object takes the field and the page takes the object. They stay valid as long as the page
    // keeps the object.
    m_field = field.get();
    EditFieldSettings settings;
    settings.clipboard = TRUE;
    field->SetSettings(settings);
    field->SetRect(RECT{10, 10, 200, 30});
    field->SetText("hello world");
    object->m_pEditField = std::move(field);
    m_object = object.get();
    m_page->m_objects.push_back(std::move(object));
  }
  void TearDown() override { m_dlg.DestroyWindow(); }

  // Presses the keys in the menu once it shows, as a user choosing with the arrows would; records
  // which items were enabled.
  void Choose(std::vector<Qt::Key> keys) {
    // The keys are captured by value because the driver runs after Choose has returned. The
    // enabled states are read before the first key, which might close the menu.
    WhenPopupShows([this, keys](QMenu& menu) {
      for (QAction* action : menu.actions()) m_enabled.push_back(action->isEnabled());
      for (Qt::Key key : keys) QTest::keyClick(&menu, key);
    });
  }

  // Declared before the dialog and so destroyed after it, which keeps the clipboard alive as long
  // as the field that was built with it.
  FakeClipboard m_clipboard;
  CPlayerDlg m_dlg;
  CPage* m_page = nullptr;
  CPageObject* m_object = nullptr;
  CEditField* m_field = nullptr;
  std::vector<bool> m_enabled;
};

TEST_F(InputMenu, CutTakesTheSelectionKeptByTheRightPress) {
  m_field->SelectAll(m_dlg.m_inputHost);
  Choose({Qt::Key_Down, Qt::Key_Down, Qt::Key_Return});  // "&Copy", then "&Cut"
  // The menu runs inside this call, so the driver is set beforehand and the choice has taken
  // effect on return. The press falls within the selected text and must not clear the selection,
  // or Copy and Cut would be grey.
  EXPECT_TRUE(m_dlg.OnInputFieldRightPress(*m_page, *m_object, POINT{50, 20}));
  EXPECT_EQ(m_enabled, (std::vector<bool>{true, true, true}));
  EXPECT_EQ(m_clipboard.text, std::optional<std::string>("hello world"));
  EXPECT_EQ(m_field->GetText(), "");
  EXPECT_EQ(m_dlg.m_pInputObject, m_object);
  EXPECT_EQ(m_page->m_pFocusInput, m_object);
  // Starts with a text the field never held, so the empty string below shows that the cut really
  // wrote the variable.
  std::string published = "unset";
  m_dlg.m_evaluator.GetStringVariable("Name$", published);
  EXPECT_EQ(published, "");
}

TEST_F(InputMenu, WithoutSelectionOnlyPasteIsOffered) {
  m_clipboard.text = "pasted";
  // One step down is enough, since the greyed Copy and Cut are skipped. In the test above, with
  // all three enabled, two steps reach Cut.
  Choose({Qt::Key_Down, Qt::Key_Return});  // the first enabled item: "&Paste"
  EXPECT_TRUE(m_dlg.OnInputFieldRightPress(*m_page, *m_object, POINT{12, 20}));
  EXPECT_EQ(m_enabled, (std::vector<bool>{false, false, true}));
  EXPECT_EQ(m_field->GetText(), "pastedhello world");  // at the caret the press put before "h"
}

TEST_F(InputMenu, PasswordFieldGreysCopyAndCut) {
  EditFieldSettings settings;
  settings.clipboard = TRUE;
  settings.password = TRUE;
  m_field->SetSettings(settings);
  // The whole text is selected as in the cut test, so the password setting alone accounts for the
  // greyed items. The press still counts as handled although the menu is cancelled.
  m_field->SelectAll(m_dlg.m_inputHost);
  Choose({Qt::Key_Escape});
  EXPECT_TRUE(m_dlg.OnInputFieldRightPress(*m_page, *m_object, POINT{50, 20}));
  EXPECT_EQ(m_enabled, (std::vector<bool>{false, false, true}));
  EXPECT_EQ(m_field->GetText(), "hello world");
}

TEST_F(InputMenu, PressOutsideTheFieldShowsNoMenu) {
  // The field ends at x = 200, so 250 misses it. The press is not handled and no input object is
  // set.
  EXPECT_FALSE(m_dlg.OnInputFieldRightPress(*m_page, *m_object, POINT{250, 20}));
  EXPECT_EQ(m_dlg.m_pInputObject, nullptr);
}

}  // namespace
