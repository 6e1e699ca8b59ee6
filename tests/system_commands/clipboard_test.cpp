// Clipboard: "send" copies a variable's value to the clipboard, other actions read it back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "platform/clipboard.h"
#include "system_commands_fixture.h"

namespace {

using ClipboardCommands = SystemCommandsTest;

TEST_F(ClipboardCommands, SendAndReadBackThroughTheToolkitsClipboard) {
  m_dlg.m_evaluator.SetStringVariable("s$", "Caf\xE9 au lait");
  Run("Clipboard(\"send\",\"42/2\")\nClipboard(\"get\",\"n\")");
  EXPECT_EQ(Number("n"), 21);
  Run("Clipboard(\" Send \",\"s$\")\nClipboard(\"paste\",\"t$\")\nClipboard(\"x\",\"v\")");
  EXPECT_EQ(Text("t$"), "Caf\xE9 au lait");  // Windows-1252 both ways
  EXPECT_EQ(Number("v"), 0);                   // a text that is no number
  Run("Clipboard(\"send\",\"2.9\")\nClipboard(\"read\",\"w\")");
  EXPECT_EQ(Number("w"), 2);  // sent as the truncated integer
  Run("Clipboard(\"\",\"w\")\nClipboard(\"send\",\"\")");  // empty arguments: nothing
  EXPECT_EQ(Number("w"), 2);
}

// A clipboard that some other program holds open.
class CBusyClipboard : public CClipboard {
 public:
  explicit CBusyClipboard(std::function<void(int)> onTry) : m_onTry(std::move(onTry)) {}
  BOOL Open(CWnd*) override {
    m_onTry(++tries);
    return FALSE;
  }
  BOOL Close() override { return FALSE; }
  BOOL Empty() override { return FALSE; }
  BOOL SetText(const std::string&) override { return FALSE; }
  BOOL GetText(std::string*) const override { return FALSE; }
  BOOL HasText() const override { return FALSE; }
  int tries = 0;

 private:
  std::function<void(int)> m_onTry;
};

TEST_F(ClipboardCommands, ABusyClipboardIsTriedElevenTimesAndThenLeft) {
  CBusyClipboard busy([](int) {});
  m_dlg.clipboard = &busy;
  const DWORD start = GetTickCount();
  Run("Clipboard(\"send\",\"1\")\nafter=1");
  EXPECT_EQ(busy.tries, 11);
  EXPECT_GE(GetTickCount() - start, 1000u);  // more than 100 ms between the tries
  EXPECT_EQ(Number("after"), 1);              // the script goes on
}

TEST_F(ClipboardCommands, APageSwitchDuringTheRetriesEndsTheScript) {
  CBusyClipboard busy([this](int tries) {
    if (tries == 3) m_dlg.GoToPage(0, -1, -1, -1, "Two");
  });
  m_dlg.clipboard = &busy;
  Run("Clipboard(\"get\",\"n\")\nafter=1");
  EXPECT_EQ(busy.tries, 3);
  EXPECT_EQ(Number("after"), -999);
  EXPECT_EQ(m_dlg.m_pages.GetCurrentPage()->m_strName, "Two");
}

}  // namespace
