#include "x_server_environment.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>

#include "platform/application.h"
#include "support/x_display.h"

namespace {

CXvfbServer* g_server = nullptr;

class XServerEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    g_server = new CXvfbServer();
    for (const std::string& entry : g_server->Environment()) {
      const size_t eq = entry.find('=');
      ::setenv(entry.substr(0, eq).c_str(), entry.substr(eq + 1).c_str(), 1);
    }
    static char name[] = "test_program_commands_xvfb";
    char* argv[] = {name, nullptr};
    m_toolkit = std::make_unique<CToolkitApplication>(1, argv);
  }
  void TearDown() override {
    m_toolkit.reset();
    delete g_server;
    g_server = nullptr;
  }

 private:
  std::unique_ptr<CToolkitApplication> m_toolkit;
};

testing::Environment* const g_environment = testing::AddGlobalTestEnvironment(new XServerEnvironment);

}  // namespace

// The session bus library that the toolkit's xcb platform loads keeps a buffer until exit.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

CXvfbServer& TestServer() { return *g_server; }

std::vector<std::string> PlayerEnvironment(const std::string& folder) {
  std::vector<std::string> env = g_server->Environment();
  env.push_back("TMPDIR=" + folder);
  env.push_back("XDG_CONFIG_HOME=" + folder + "/config");
  env.push_back("QELPLAYER_MESSAGE_LOG=" + folder + "/messages.log");
  return env;
}
