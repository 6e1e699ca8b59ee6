// The test program's own X server, started before the first test; the toolkit runs on it through
// xcb, so that message boxes and the clipboard are the real ones.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>

#include "platform/application.h"
#include "support/x_display.h"

namespace {

class XvfbToolkit : public ::testing::Environment {
 public:
  void SetUp() override {
    m_server = std::make_unique<CXvfbServer>();
    ::setenv("DISPLAY", m_server->Display().c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    static char name[] = "test_system_commands_xvfb";
    char* argv[] = {name, nullptr};
    m_toolkit = std::make_unique<CToolkitApplication>(1, argv);
  }
  void TearDown() override {
    m_toolkit.reset();
    m_server.reset();
  }

 private:
  std::unique_ptr<CXvfbServer> m_server;
  std::unique_ptr<CToolkitApplication> m_toolkit;
};

::testing::Environment* const g_environment = ::testing::AddGlobalTestEnvironment(new XvfbToolkit);

}  // namespace
