#include "xvfb_environment.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <vector>

#include "platform/application.h"
#include "support/test_process.h"
#include "support/x_display.h"

namespace {

std::string g_displayName;

class XvfbToolkit : public ::testing::Environment {
 public:
  void SetUp() override {
    // A child run of this program on its parent's server (see RunChildOnTestDisplay).
    if (const char* display = getenv("QEL_TEST_DISPLAY")) {
      g_displayName = display;
      StartToolkit();
      if (const char* child = getenv("QEL_TEST_CHILD")) {
        // As the player ends: the toolkit goes as main returns, then the process's own ends run.
        int result = RunChild(child);
        m_toolkit.reset();
        std::exit(result);
      }
      return;
    }
    m_server = std::make_unique<CXvfbServer>();
    g_displayName = m_server->Display();
    StartToolkit();
  }

  void StartToolkit() {
    ::setenv("DISPLAY", g_displayName.c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    static char name[] = "test_platform_window_xvfb";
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

::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new XvfbToolkit);

}  // namespace

// The session bus library that the toolkit's xcb platform loads keeps a buffer until exit; this
// process runs that platform itself, also when ctest starts it without the suppression file.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

int RunOnTestDisplay(const std::vector<std::string>& argv) {
  int exitCode = -1;
  RunTool(argv, {"DISPLAY=" + g_displayName}, &exitCode);
  return exitCode;
}

int RunChildOnTestDisplay(const std::string& what) {
  CTestProcess child("/proc/self/exe", {}, {"QEL_TEST_DISPLAY=" + g_displayName, "QEL_TEST_CHILD=" + what});
  if (!child.WaitForExit(60000)) return -1;
  return child.ExitCode();
}

const std::string& TestDisplayName() { return g_displayName; }

