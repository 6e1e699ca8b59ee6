/*
 * Runs real modal dialogs and message boxes and drives them from inside. DoModal and MessageBox
 * block, so each test sets up a posted message or a timer in OnInitDialog, and its handler then
 * acts while the loop runs. A handler can be entered again while a box it opened is still waiting,
 * so the timer callbacks first look for an open box.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/window_qt.h"
#include "scratch.h"

namespace {

// The tests' own message: its wParam becomes the result of the dialog.
constexpr UINT kEnd = 0x8C5;

class TestDialog : public CDialog {
 public:
  BOOL OnInitDialog() override {
    initialised = true;
    SetWindowPos(nullptr, 0, 0, 120, 90, SWP_NOMOVE | SWP_NOZORDER);
    // Ends the dialog while DoModal is still setting it up, before its loop has started.
    if (endAtInit) EndDialog(7);
    if (onInit) onInit(*this);
    return TRUE;
  }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == kEnd) {
      // Read before EndDialog, while the window is still up.
      visibleWhileRunning = IsWindowVisible();
      EndDialog(static_cast<int>(wParam));
      return 0;
    }
    if (message == WM_TIMER && onTimer) onTimer(*this, wParam);
    return CDialog::WindowProc(message, wParam, lParam);
  }
  void OnCancel() override {
    ++cancels;
    // Leaving out the base call is how the dialog refuses to close.
    if (closeOnCancel) CDialog::OnCancel();
  }

  bool initialised = false;
  bool endAtInit = false;
  bool visibleWhileRunning = false;
  bool closeOnCancel = true;
  int cancels = 0;
  std::function<void(TestDialog&)> onInit;
  std::function<void(TestDialog&, uintptr_t)> onTimer;
};

// The message box that is open now, found from a timer inside its loop.
QMessageBox* OpenBox() { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }

// Null when the box has no such button. The label includes the & of its shortcut key.
QAbstractButton* ButtonLabelled(QMessageBox* box, const QString& label) {
  for (QAbstractButton* b : box->buttons())
    if (b->text() == label) return b;
  return nullptr;
}

void PressEscape(QWidget* w) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
}

}  // namespace

TEST(Dialog, DoModalGivesTheValueOfEndDialogAfterInitAndShow) {
  TestDialog dlg;
  // Posted, not sent: it waits in the queue until the loop runs, by which time the window is
  // shown.
  dlg.onInit = [](TestDialog& d) { d.PostMessage(kEnd, 42); };
  EXPECT_EQ(dlg.DoModal(), 42);
  EXPECT_TRUE(dlg.initialised);
  EXPECT_TRUE(dlg.visibleWhileRunning);
  EXPECT_FALSE(dlg.IsWindow());  // the window goes when the loop ends
}

TEST(Dialog, EndDialogDuringInitEndsBeforeTheLoop) {
  TestDialog dlg;
  dlg.endAtInit = true;
  EXPECT_EQ(dlg.DoModal(), 7);
}

TEST(Dialog, TheCloseBoxAsksOnCancelWhichMayRefuse) {
  TestDialog dlg;
  dlg.closeOnCancel = false;
  dlg.onInit = [](TestDialog& d) { d.SetTimer(1, 10); };
  dlg.onTimer = [](TestDialog& d, uintptr_t) {
    // The first tick is refused, which leaves cancels at 1, and then allows closing. The second
    // tick closes the dialog, so the count ends at 2.
    WindowWidget(d)->close();
    if (d.cancels == 1) {
      EXPECT_TRUE(d.IsWindowVisible());  // refused: still open
      d.closeOnCancel = true;
    }
  };
  EXPECT_EQ(dlg.DoModal(), 2);  // IDCANCEL
  EXPECT_EQ(dlg.cancels, 2);
}

TEST(Dialog, AQuitMessageEndsTheModalLoopWithMinusOne) {
  TestDialog dlg;
  dlg.onInit = [](TestDialog& d) { d.SetTimer(1, 10); };
  dlg.onTimer = [](TestDialog&, uintptr_t) { PostQuitMessage(0); };
  EXPECT_EQ(dlg.DoModal(), -1);
  int code = -1;
  // The modal loop ends on the quit message but leaves it for the outer loop. Taking it here also
  // keeps it away from later tests.
  EXPECT_TRUE(TakeQuitMessage(code));
  EXPECT_EQ(code, 0);
}

class ShownMessageBox : public ::testing::Test {
 protected:
  ScopedEnv noLog{"QELPLAYER_MESSAGE_LOG", nullptr};
};

TEST_F(ShownMessageBox, ButtonsGiveTheirIdsAndTimersGoOnWhileItIsOpen) {
  TestDialog dlg;
  int answer = 0;
  int ticksInBox = 0;
  QString title, text, defaultLabel;
  dlg.onInit = [&](TestDialog& d) { d.SetTimer(1, 10); };
  dlg.onTimer = [&](TestDialog& d, uintptr_t) {
    if (QMessageBox* box = OpenBox()) {
      // Two ticks pass with the box open and the third answers it, which proves that the dialog's
      // timer goes on under the box.
      if (++ticksInBox < 3) return;
      title = box->windowTitle();
      text = box->text();
      defaultLabel = box->defaultButton() ? box->defaultButton()->text() : QString();
      ButtonLabelled(box, "&Yes")->click();
      return;
    }
    // Keeps a late tick from opening a second box after the answer.
    if (answer) return;
    // Returns only after a nested tick has clicked a button.
    answer = d.MessageBox("Save <b>now</b>?", "Caf\xE9", MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION);
    d.EndDialog(1);
  };
  dlg.DoModal();
  EXPECT_EQ(answer, IDYES);
  EXPECT_EQ(ticksInBox, 3);
  EXPECT_EQ(title, QString::fromUtf8("Caf\xC3\xA9"));
  // The tags come back as they were passed in.
  EXPECT_EQ(text, "Save <b>now</b>?");
  EXPECT_EQ(defaultLabel, "&No");
}

TEST_F(ShownMessageBox, EscapeAnswersCancelOnlyWhereTheBoxHasOne) {
  TestDialog dlg;
  std::vector<int> answers;
  bool yesNoStillOpen = false;
  dlg.onInit = [](TestDialog& d) { d.SetTimer(1, 10); };
  dlg.onTimer = [&](TestDialog& d, uintptr_t) {
    if (QMessageBox* box = OpenBox()) {
      PressEscape(box);
      // A Yes/No box has no cancel answer, so Escape leaves it open and it needs a click to end.
      // The other two have closed by now.
      if (box->isVisible() && ButtonLabelled(box, "&No")) {
        yesNoStillOpen = true;
        ButtonLabelled(box, "&No")->click();
      }
      return;
    }
    if (!answers.empty()) return;
    // Each call waits for its own box, so the answers are in the order of the calls. Escape on a
    // box with just OK counts as OK.
    answers.push_back(::MessageBox(&d, "a", "b", MB_OKCANCEL));
    answers.push_back(::MessageBox(&d, "a", "b", MB_OK));
    answers.push_back(::MessageBox(&d, "a", "b", MB_YESNO));
    d.EndDialog(1);
  };
  dlg.DoModal();
  EXPECT_EQ(answers, (std::vector<int>{IDCANCEL, IDOK, IDNO}));
  EXPECT_TRUE(yesNoStillOpen);
}

TEST_F(ShownMessageBox, ATimeOutClosesTheBoxWithOk) {
  bool timedOut = false;
  // The answer is IDOK although the box offers only Yes and No, and whatever its default button
  // is; the flag tells a time-out from a click.
  EXPECT_EQ(MessageBoxWithTimeout(nullptr, "t", "c", MB_YESNO | MB_DEFBUTTON2, 30, &timedOut), IDOK);
  EXPECT_TRUE(timedOut);
}
