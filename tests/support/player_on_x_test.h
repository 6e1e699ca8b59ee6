// A test fixture for stand-alone copies of the player on an X server of the test's own: one
// server for the suite, and for each test a private temporary folder (so that "<Embedded>" is the
// test's own), a private profile folder and the message log.
#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/message_log.h"
#include "support/standalone_copy.h"
#include "support/test_process.h"
#include "support/x_display.h"

// The environment of a player copy on the server: the folder is its temporary folder, and holds
// its profile folder and message log.
inline std::vector<std::string> PlayerEnvironment(const CXvfbServer& server, const std::string& folder) {
  std::vector<std::string> env = server.Environment();
  env.push_back("TMPDIR=" + folder);
  env.push_back("XDG_CONFIG_HOME=" + folder + "/config");
  env.push_back("QELPLAYER_MESSAGE_LOG=" + folder + "/messages.log");
  return env;
}

class CPlayerOnXTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { s_server = new CXvfbServer(); }
  static void TearDownTestSuite() {
    delete s_server;
    s_server = nullptr;
  }

  // The environment of a player copy.
  std::vector<std::string> Environment() const { return PlayerEnvironment(*s_server, m_temp.Path()); }
  // The copy's output holds no report of the sanitizers it runs under.
  static void ExpectNoSanitizerReport(const CTestProcess& player) {
    EXPECT_EQ(player.Output().find("ERROR: AddressSanitizer"), std::string::npos) << player.Output();
    EXPECT_EQ(player.Output().find("runtime error"), std::string::npos) << player.Output();
  }
  // xdotool with these arguments on the server; a failure when it fails.
  static void Xdotool(const std::vector<std::string>& args) {
    std::vector<std::string> argv = {"xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    int code = -1;
    RunTool(argv, s_server->Environment(), &code);
    ASSERT_EQ(code, 0) << (args.empty() ? "" : args.front());
  }
  std::string ProfileFile() const { return m_temp.File("config") + "/Brightquill/Qel Player 4.9.8.ini"; }
  std::string Embedded(const std::string& name) const { return m_temp.Path() + "/QELPlayer/" + name; }
  std::vector<std::string> Messages() const { return ReadMessageTexts(m_temp.File("messages.log")); }

  static inline CXvfbServer* s_server = nullptr;
  CTestFolder m_folder;  // the copies of the player
  CTestFolder m_temp;    // the player's temporary and profile folders
};
