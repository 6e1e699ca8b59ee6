// A test fixture for stand-alone copies of the player on an X server of the test's own: one
// server for the suite, and for each test a private temporary folder (so that "<Embedded>" is the
// test's own), a private profile folder and the message log.
#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/message_log.h"
#include "support/standalone_copy.h"
#include "support/x_display.h"

class CPlayerOnXTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { s_server = new CXvfbServer(); }
  static void TearDownTestSuite() {
    delete s_server;
    s_server = nullptr;
  }

  // The environment of a player copy.
  std::vector<std::string> Environment() const {
    std::vector<std::string> env = s_server->Environment();
    env.push_back("TMPDIR=" + m_temp.Path());
    env.push_back("XDG_CONFIG_HOME=" + m_temp.File("config"));
    env.push_back("QELPLAYER_MESSAGE_LOG=" + m_temp.File("messages.log"));
    return env;
  }
  std::string ProfileFile() const { return m_temp.File("config") + "/Brightquill/Qel Player 4.9.8.ini"; }
  std::string Embedded(const std::string& name) const { return m_temp.Path() + "/QELPlayer/" + name; }
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const TestMessage& m : ReadMessageLog(m_temp.File("messages.log"))) texts.push_back(m.text);
    return texts;
  }

  static inline CXvfbServer* s_server = nullptr;
  CTestFolder m_folder;  // the copies of the player
  CTestFolder m_temp;    // the player's temporary and profile folders
};
