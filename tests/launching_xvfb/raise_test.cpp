// "TOP" on a test X server: the launched program's first window comes above the others. This test
// program is itself a client of that server, as the player is of its display.
#include <signal.h>
#include <stdlib.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/launched_window.h"
#include "player/launch_file.h"
#include "support/document_writer.h"
#include "support/player_on_x_test.h"
#include "support/standalone_copy.h"
#include "support/test_process.h"
#include "support/x_display.h"
#include "support/x_server_environment.h"
#include "x_stacking.h"

namespace {

constexpr int kWindowTimeoutMs = 20000;

testing::Environment* const g_environment =
    testing::AddGlobalTestEnvironment(new CXServerEnvironment("qelplayer-test"));

bool Above(unsigned long upper, unsigned long lower) {
  const std::vector<unsigned long> order = StackingOrder();
  auto u = std::find(order.begin(), order.end(), upper), l = std::find(order.begin(), order.end(), lower);
  return u != order.end() && l != order.end() && u > l;
}

unsigned long WindowNamed(const std::string& name, int timeoutMs) {
  for (int waited = 0; waited < timeoutMs; waited += 100) {
    std::istringstream out(RunTool({"xdotool", "search", "--onlyvisible", "--name", name}, TestServer().Environment()));
    unsigned long window = 0;
    if (out >> window) return window;
    RunTool({"sleep", "0.1"}, {});
  }
  return 0;
}

}  // namespace

TEST(LaunchTop, TheLaunchedCopysWindowComesAboveThePlayersAndIsRaisedAgain) {
  CTestFolder folder, temp;
  // The copy that LaunchFile starts from this process gets the same folders.
  const std::vector<std::string> env = PlayerEnvironment(TestServer(), temp.Path());
  SetProcessEnvironment(env);
  const std::string first = MakeStandaloneCopy(folder.File("first"),
                                               WriteDocument(TestDocument::Simple("First copy", 200, 150, RGB(0, 0, 200)), TestContainerForm::kPlain));
  const std::string second = MakeStandaloneCopy(
      folder.File("second"), WriteDocument(TestDocument::Simple("Second copy", 200, 150, RGB(200, 0, 0)), TestContainerForm::kPlain));
  CTestProcess player(first, {}, env);
  const unsigned long playerWindow = TestServer().FindWindow(player.Pid(), kWindowTimeoutMs);
  ASSERT_NE(playerWindow, 0u) << player.Output();

  EXPECT_EQ(LaunchFile(second, "TOP", 1), 0);
  const unsigned long launched = WindowNamed("Second copy", kWindowTimeoutMs);
  ASSERT_NE(launched, 0u);
  EXPECT_TRUE(Above(launched, playerWindow));

  // The player's window raised over it, the launched one is brought forward again.
  RunTool({"xdotool", "windowraise", std::to_string(playerWindow)}, TestServer().Environment());
  ASSERT_TRUE(Above(playerWindow, launched));
  const pid_t pid = std::stoi(RunTool({"xdotool", "getwindowpid", std::to_string(launched)}, TestServer().Environment()));
  EXPECT_TRUE(RaiseLaunchedWindow(pid, LaunchedWindowRaise::kTop, 2000));
  EXPECT_TRUE(Above(launched, playerWindow));
  EXPECT_FALSE(RaiseLaunchedWindow(player.Pid() + 100000, LaunchedWindowRaise::kTopMost, 200));
  ::kill(pid, SIGTERM);
}
