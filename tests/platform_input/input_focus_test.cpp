// The keyboard focus window, the window's hot keys and popup menus, with keys typed through the
// toolkit's own input path.
#include <QAction>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objects/input_focus_wnd.h"
#include "platform/hot_keys.h"
#include "platform/key_state.h"
#include "platform/keyboard_focus_window.h"
#include "platform/message_loop.h"
#include "platform/popup_menu.h"
#include "platform/window.h"
#include "platform/window_qt.h"
#include "support/popup_driver.h"
#include "support/window_exposure.h"

namespace {

// Writes each call as text into one list, so a test can compare the order of calls as well as
// their content.
class RecordingOwner : public CInputFocusOwner {
 public:
  BOOL FocusNextInput() override {
    calls.push_back("next");
    return nextTaken;
  }
  void EndTextInput() override { calls.push_back("end"); }
  // Called with commit FALSE for a key going down and TRUE for a typed character. Returning 1 for
  // Left and Backspace claims them as editing keys, which then go no further. GetKeyState is
  // negative while the key is held, which adds " shift".
  BYTE OnInputChar(UINT ch, BOOL commit) override {
    calls.push_back((commit ? "char " : "key ") + std::to_string(ch) + (GetKeyState(VK_SHIFT) < 0 ? " shift" : ""));
    return !commit && (ch == VK_LEFT || ch == VK_BACK) ? 1 : 0;
  }
  std::vector<std::string> calls;
  BOOL nextTaken = TRUE;
};

// Notes hot keys and key presses before handing each message to CWnd, so recording changes nothing
// in how it is handled.
class MainWindow : public CWnd {
 public:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_HOTKEY) hotKeys.push_back(int(wParam));
    if (message == WM_KEYDOWN && log) log->push_back("main key " + std::to_string(wParam));
    return CWnd::WindowProc(message, wParam, lParam);
  }
  std::vector<int> hotKeys;
  // Set to the owner's call list by a test that needs the order between the two receivers; null
  // records no key presses.
  std::vector<std::string>* log = nullptr;
};

class InputFocus : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_main.Create(nullptr, RECT{0, 0, 200, 100}));
    ASSERT_TRUE(m_focus.Create(&m_main, &m_owner));
    ShowAndWaitForExposure(m_main);
    // The focus is requested once the main window is exposed, and the messages are pumped before
    // HasFocus is checked. Every test below types into m_focus and relies on this.
    SetFocus(m_focus);
    PumpWaitingMessages();
    ASSERT_TRUE(HasFocus(m_focus));
  }
  void TearDown() override { m_main.DestroyWindow(); }
  QWidget* Keys() { return WindowWidget(m_focus); }

  RecordingOwner m_owner;
  MainWindow m_main;
  CInputFocusWnd m_focus;
};

TEST_F(InputFocus, KeysThenTheirCharactersReachTheOwner) {
  QTest::keyClick(Keys(), Qt::Key_A);
  QTest::keyClick(Keys(), Qt::Key_A, Qt::ShiftModifier);
  QTest::keyClick(Keys(), Qt::Key_Left, Qt::ShiftModifier);  // an editing key types nothing
  // These events carry text but no known key, so a character is expected without a "key" line
  // before it. U+00E9 is 233 in the code page. U+0101 has no byte there and arrives as 256, just
  // past the range of a byte.
  for (const char* text : {"\xC3\xA9", "\xC4\x81"}) {  // e acute, and an a that the code page lacks
    QTest::sendKeyEvent(QTest::Press, Keys(), Qt::Key_unknown, QString::fromUtf8(text), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, Keys(), Qt::Key_unknown, QString::fromUtf8(text), Qt::NoModifier);
  }
  // The toolkit's test keys press Shift first, and type the letter as it is given.
  std::vector<std::string> expected = {"key 65", "char 97", "key 16 shift", "key 65 shift", "char 97 shift",
                                       "key 16 shift", "key 37 shift", "char 233", "char 256"};
  EXPECT_EQ(m_owner.calls, expected);
  EXPECT_GE(GetKeyState(VK_SHIFT), 0);  // released again
}

TEST_F(InputFocus, AKeyThatTypesReachesTheMainWindowBeforeItsCharacter) {
  // Both receivers now write to one list. A comes out as key, main key, char: the main window gets
  // the press after the owner declined it and before the letter is delivered.
  m_main.log = &m_owner.calls;
  QTest::keyClick(Keys(), Qt::Key_A);
  QTest::keyClick(Keys(), Qt::Key_Left);  // taken as an editing key: the main window never sees it
  QTest::keyClick(Keys(), Qt::Key_F1);    // types nothing: it goes on to the main window
  EXPECT_EQ(m_owner.calls,
            (std::vector<std::string>{"key 65", "main key 65", "char 97", "key 37", "key 112", "main key 112"}));
  m_main.log = nullptr;
}

TEST_F(InputFocus, TabMovesOnAndEscapeEndsTheInput) {
  QTest::keyClick(Keys(), Qt::Key_Tab);
  QTest::keyClick(Keys(), Qt::Key_Escape);
  EXPECT_EQ(m_owner.calls, (std::vector<std::string>{"next", "end"}));
  // Called directly to see the result: TRUE means the key was used up. Tab is used up only if the
  // owner had a next input to go to, while Escape still goes on after ending the input.
  EXPECT_TRUE(m_focus.PreTranslateMessage(WM_KEYDOWN, VK_TAB));
  m_owner.nextTaken = FALSE;
  EXPECT_FALSE(m_focus.PreTranslateMessage(WM_KEYDOWN, VK_TAB));
  EXPECT_FALSE(m_focus.PreTranslateMessage(WM_KEYDOWN, VK_ESCAPE));  // goes on to the main window
}

TEST_F(InputFocus, LosingTheFocusEndsTheInput) {
  // Drops whatever was recorded while the fixture set up the focus, so that the single "end" comes
  // from the loss of focus below.
  m_owner.calls.clear();
  WindowWidget(m_main)->setFocus();
  PumpWaitingMessages();
  EXPECT_EQ(m_owner.calls, std::vector<std::string>{"end"});
}

TEST_F(InputFocus, HotKeysPostToTheirWindowBeforeTheFocusWindowSeesTheKey) {
  ASSERT_TRUE(RegisterHotKey(&m_main, 1, MOD_CONTROL, 'C'));
  EXPECT_FALSE(RegisterHotKey(&m_main, 1, MOD_CONTROL, 'C'));  // one registration per id
  ASSERT_TRUE(RegisterHotKey(&m_main, 3, MOD_CONTROL, 'X'));
  m_owner.calls.clear();
  QTest::keyClick(Keys(), Qt::Key_C, Qt::ControlModifier);
  QTest::keyClick(Keys(), Qt::Key_X, Qt::ControlModifier);
  // Hot keys are posted, not sent, so nothing is in the list until the waiting messages are
  // pumped.
  PumpWaitingMessages();
  EXPECT_EQ(m_main.hotKeys, (std::vector<int>{1, 3}));
  // No character may be typed by a hot key. Calls for plain keys, such as Control itself, are
  // allowed. With position 0, rfind tests only whether the text starts with "char".
  for (const std::string& call : m_owner.calls) EXPECT_EQ(call.rfind("char", 0), std::string::npos) << call;

  EXPECT_TRUE(UnregisterHotKey(&m_main, 1));
  EXPECT_FALSE(UnregisterHotKey(&m_main, 1));
  // Once id 1 is unregistered, Ctrl+C must not add a third entry. The registration of id 3 is
  // independent and is taken back separately below.
  QTest::keyClick(Keys(), Qt::Key_C, Qt::ControlModifier);
  PumpWaitingMessages();
  EXPECT_EQ(m_main.hotKeys, (std::vector<int>{1, 3}));
  UnregisterHotKey(&m_main, 3);
}

TEST_F(InputFocus, PopupMenuReturnsTheChosenItem) {
  m_owner.calls.clear();
  bool greyedSeen = false;
  // The driver has to be set before TrackPopupMenu, which returns only when the menu has closed.
  // That also keeps the captured locals alive while it runs.
  WhenPopupShows([&](QMenu& menu) {
    QList<QAction*> actions = menu.actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0]->text(), "&Copy");
    greyedSeen = !actions[0]->isEnabled() && !actions[1]->isEnabled();
    QTest::keyClick(&menu, Qt::Key_P);  // the mnemonic of "&Paste"
  });
  UINT chosen = TrackPopupMenu({{1, "&Copy", MF_GRAYED}, {3, "&Cut", MF_GRAYED}, {2, "&Paste", MF_STRING}},
                               TPM_RIGHTBUTTON | TPM_RETURNCMD, 40, 40, &m_main);
  // The result is the item's id, not its place: "&Paste" is third in the menu but has id 2.
  EXPECT_EQ(chosen, 2u);
  EXPECT_TRUE(greyedSeen);
  EXPECT_EQ(m_owner.calls, std::vector<std::string>{});  // the menu only borrowed the keyboard
  PumpWaitingMessages();
  EXPECT_TRUE(HasFocus(m_focus));

  // A cancelled menu returns 0, so an item with id 0 could not be told from no choice.
  WhenPopupShows([](QMenu& menu) { QTest::keyClick(&menu, Qt::Key_Escape); });
  EXPECT_EQ(TrackPopupMenu({{1, "&Copy", MF_STRING}}, TPM_RETURNCMD, 40, 40, &m_main), 0u);
}

}  // namespace
