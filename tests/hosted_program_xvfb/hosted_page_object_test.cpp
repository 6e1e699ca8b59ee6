// A hosted-program object on a stand-alone copy's page, on an X server of the test's own: the
// program (another copy) is started, its window adopted into the object's rectangle, and the
// program ends with the page's player.
#include <gtest/gtest.h>
#include <signal.h>

#include <vector>

#include "support/document_writer.h"
#include "support/object_record_writer.h"
#include "support/player_on_x_test.h"
#include "support/polling.h"
#include "support/test_process.h"
#include "support/x_display.h"

namespace {

constexpr int kWindowTimeoutMs = 20000;
constexpr COLORREF kOuterPage = RGB(0, 0, 200);
constexpr COLORREF kInnerPage = RGB(0, 200, 0);

using HostedProgramOnX = CPlayerOnXTest;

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
  ASSERT_TRUE(Eventually(adopted, kWindowTimeoutMs)) << player.Output();
  EXPECT_EQ(s_server->WindowPixel(window, 28, 28), kOuterPage);
  EXPECT_EQ(s_server->WindowPixel(window, 132, 112), kOuterPage);
  const std::vector<unsigned long> innerWindows = s_server->WindowsNamed("Inner copy");
  ASSERT_FALSE(innerWindows.empty());
  const pid_t innerPid = s_server->WindowPid(innerWindows.front());
  ASSERT_GT(innerPid, 0);

  ASSERT_TRUE(s_server->RequestClose(window));
  ASSERT_TRUE(player.WaitForExit(10000));
  EXPECT_EQ(player.ExitCode(), 0);
  EXPECT_TRUE(Eventually([&] { return ::kill(innerPid, 0) != 0; }, 10000));
}
