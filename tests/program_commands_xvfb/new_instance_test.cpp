// RunZLD with "NEW_WINDOW,Intro" in a stand-alone copy of the player: a second player process
// shows the other document on its page Intro, while the first goes on with its script and keeps
// its own document.
#include <gtest/gtest.h>
#include <signal.h>

#include <string>
#include <vector>

#include "support/document_writer.h"
#include "support/player_on_x_test.h"
#include "support/polling.h"
#include "support/script_record_writer.h"
#include "support/standalone_copy.h"
#include "support/test_process.h"
#include "support/x_display.h"
#include "support/x_server_environment.h"

namespace {

constexpr int kWindowTimeoutMs = 20000;

StoredScriptLine Mark(const std::string& path, const std::string& text) {
  return StoredAssignment("r=strtofile('" + path + "','" + text + "','0','0')");
}

constexpr int kRunZld = 5;
constexpr int kExitTimer = 27;

TEST(RunZldNewInstance, RunZldStartsASecondPlayerOnThePageWhileTheScriptGoesOn) {
  CTestFolder folder, temp;
  TestDocument other = TestDocument::Simple("Other", 200, 120, RGB(40, 50, 60));
  other.pageManager.pages[0].name = "Start";
  other.pageManager.pages[0].openScript = {Mark(folder.File("start.txt"), "Start shown")};
  TestPage intro;
  intro.name = "Intro";
  // The second player ends itself once it has marked its page.
  intro.openScript = {Mark(folder.File("intro.txt"), "Intro shown"), StoredCommand(kExitTimer, 1, "200")};
  other.pageManager.pages.push_back(intro);
  const std::string otherPath = folder.File("other show.zld");
  WriteTestFile(otherPath, WriteDocument(other, TestContainerForm::kPlain));

  TestDocument first = TestDocument::Simple("First", 160, 100, RGB(10, 20, 30));
  first.pageManager.pages[0].openScript = {StoredCommand(kRunZld, 2, otherPath, "NEW_WINDOW,Intro"),
                                           Mark(folder.File("first.txt"), "went on")};
  const std::string exe = MakeStandaloneCopy(folder.File("first"), WriteDocument(first, TestContainerForm::kPlain));

  CTestProcess player(exe, {}, PlayerEnvironment(TestServer(), temp.Path()));
  const unsigned long window = TestServer().FindWindow(player.Pid(), kWindowTimeoutMs);
  ASSERT_NE(window, 0u) << player.Output();
  ASSERT_TRUE(Eventually([&] { return FileText(folder.File("intro.txt")) == "Intro shown"; }, 20000)) << player.Output();
  EXPECT_EQ(FileText(folder.File("first.txt")), "went on");
  EXPECT_EQ(FileText(folder.File("start.txt")), "");  // the second player began on Intro
  // The first player still shows its own document.
  EXPECT_EQ(TestServer().WindowName(window), "First");
  EXPECT_TRUE(player.Running());

  player.Signal(SIGTERM);
  ASSERT_TRUE(player.WaitForExit(10000));
  EXPECT_EQ(player.ExitCode(), 0) << player.Output();
  EXPECT_EQ(player.Output().find("ERROR: AddressSanitizer"), std::string::npos) << player.Output();
}

}  // namespace
