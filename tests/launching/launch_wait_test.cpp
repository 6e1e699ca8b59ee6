// While the launcher waits for a program, timer ticks are lost and posted messages wait.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/message_loop.h"
#include "platform/window.h"
#include "player/launch_file.h"
#include "support/standalone_copy.h"

namespace {

class RecordingWindow : public CWnd {
 public:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_TIMER) ++ticks;
    if (message == WM_USER + 5) posted.push_back(wParam);
    return CWnd::WindowProc(message, wParam, lParam);
  }
  int ticks = 0;
  std::vector<WPARAM> posted;
};

}  // namespace

TEST(LaunchWait, TimerTicksAreDroppedAndPostedMessagesStayQueued) {
  CTestFolder folder;
  const std::string sleeper = folder.File("sleeper");
  const std::string text = "#!/bin/sh\nsleep 0.4\nexit 3\n";
  WriteTestFile(sleeper, std::vector<uint8_t>(text.begin(), text.end()));
  ::chmod(sleeper.c_str(), 0755);

  RecordingWindow wnd;
  ASSERT_TRUE(wnd.Create(nullptr, RECT{0, 0, 50, 50}));
  wnd.SetTimer(1, 20);
  wnd.PostMessage(WM_USER + 5, 11);
  EXPECT_EQ(LaunchFile(sleeper, "WAIT", 1), 3);
  EXPECT_EQ(wnd.ticks, 0);
  EXPECT_TRUE(wnd.posted.empty());
  PumpWaitingMessages();
  EXPECT_EQ(wnd.posted, std::vector<WPARAM>{11});
  EXPECT_LE(wnd.ticks, 1);  // at most the one that fell due after the wait
  wnd.DestroyWindow();
}
