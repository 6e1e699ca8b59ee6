// A hosted-program object on a stand-alone copy's page, on an X server of the test's own: the
// program (another copy) is started, its window adopted into the object's rectangle, and the
// program ends with the page's player.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <sstream>
#include <thread>

#include "support/document_writer.h"
#include "support/object_record_writer.h"
#include "support/player_on_x_test.h"
#include "support/test_process.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWindowTimeoutMs = 20000;
constexpr COLORREF kOuterPage = RGB(0, 0, 200);
constexpr COLORREF kInnerPage = RGB(0, 200, 0);

class HostedProgramOnX : public CPlayerOnXTest {
 protected:
  unsigned long WindowNamed(const std::string& name) const {
    std::istringstream out(RunTool({"xdotool", "search", "--name", "^" + name + "$"}, s_server->Environment()));
    unsigned long window = 0;
    return out >> window ? window : 0;
  }
  pid_t PidOf(unsigned long window) const {
    std::istringstream out(RunTool({"xdotool", "getwindowpid", std::to_string(window)}, s_server->Environment()));
    pid_t pid = -1;
    return out >> pid ? pid : -1;
  }
};

// Polls until the condition holds or the deadline passes.
template <class Condition>
bool Eventually(Condition condition, int timeoutMs = kWindowTimeoutMs) {
  const Clock::time_point end = Clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!condition()) {
    if (Clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

}  // namespace

TEST_F(HostedProgramOnX, TheProgramsWindowFillsTheObjectsRectangleAndEndsWithThePlayer) {
  const std::string inner = MakeStandaloneCopy(
      m_folder.File("inner"), WritePlainDocument(TestDocument::Simple("Inner copy", 100, 80, kInnerPage)));
  TestObject host;
  host.type = 24;
  host.name = "Tool";
  host.rect = RECT{30, 30, 130, 110};
  host.content = inner;
  host.hoverTarget = "Inner copy";  // only the window of that title is taken
  TestDocument doc = TestDocument::Simple("Outer copy", 240, 180, kOuterPage);
  doc.pageManager.pages[0].objectCount = 1;
  doc.pageManager.pages[0].objectRecords = WriteObjectRecords({host}, doc.version);
  const std::string outer = MakeStandaloneCopy(m_folder.File("outer"), WritePlainDocument(doc));

  CTestProcess player(outer, {}, Environment());
  const unsigned long window = s_server->FindWindow(player.Pid(), kWindowTimeoutMs);
  ASSERT_NE(window, 0u) << player.Output();
  // The inner copy's page shows in the rectangle, and only there.
  const auto adopted = [&] {
    return s_server->WindowPixel(window, 31, 31) == kInnerPage && s_server->WindowPixel(window, 128, 108) == kInnerPage;
  };
  ASSERT_TRUE(Eventually(adopted)) << player.Output();
  EXPECT_EQ(s_server->WindowPixel(window, 28, 28), kOuterPage);
  EXPECT_EQ(s_server->WindowPixel(window, 132, 112), kOuterPage);
  const unsigned long innerWindow = WindowNamed("Inner copy");
  ASSERT_NE(innerWindow, 0u);
  const pid_t innerPid = PidOf(innerWindow);
  ASSERT_GT(innerPid, 0);

  ASSERT_TRUE(s_server->RequestClose(window));
  ASSERT_TRUE(player.WaitForExit(10000));
  EXPECT_EQ(player.ExitCode(), 0);
  EXPECT_TRUE(Eventually([&] { return ::kill(innerPid, 0) != 0; }, 10000));
}
