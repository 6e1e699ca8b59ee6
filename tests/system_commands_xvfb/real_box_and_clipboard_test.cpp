// A message box that nobody answers, and the clipboard, on a real X display.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "system_commands/system_commands_fixture.h"

namespace {

using OnXDisplay = SystemCommandsTest;

TEST_F(OnXDisplay, AMessageExBoxThatNobodyAnswersClosesAfterItsTimeOut) {
  // With this variable set, messages go to a log file and the box under test would not open.
  ASSERT_EQ(getenv("QELPLAYER_MESSAGE_LOG"), nullptr);
  const DWORD start = GetTickCount();
  // The last number is the time-out in milliseconds, and -1 is the result when it runs out.
  Run("MessageEx(\"Wait\",\"Nobody answers,36,500\")");
  EXPECT_GE(GetTickCount() - start, 500u);
  EXPECT_EQ(Number("CBK_MsgEx"), -1);
  EXPECT_EQ(OnMasterLayer("CBK_MsgEx").m_strContent, "-1");
}

TEST_F(OnXDisplay, ClipboardSendsAndReadsBack) {
  // \xE9 is a single byte for an accented e, which must survive the way to the clipboard and back.
  m_dlg.m_evaluator.SetStringVariable("s$", "Caf\xE9, 3 cups");
  // The expression is evaluated before it is sent, so n reads 21. " Send " shows that blanks and
  // capitals in the verb do not matter.
  Run("Clipboard(\"send\",\"42/2\")\nClipboard(\"get\",\"n\")\n"
      "Clipboard(\" Send \",\"s$\")\nClipboard(\"get\",\"t$\")");
  EXPECT_EQ(Number("n"), 21);
  EXPECT_EQ(Text("t$"), "Caf\xE9, 3 cups");
}

}  // namespace
