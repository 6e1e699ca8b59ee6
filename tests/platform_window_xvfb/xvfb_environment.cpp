/*
 * Gives the test program its X server before the first test and takes it down after the last.
 * SetUp stores the display name that the helpers below and XClient read, so they work only once it
 * has run. With a display named in the environment it joins that server instead, and with a child
 * task named too it runs the task and exits without reaching a test.
 */
#include "xvfb_environment.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <vector>

#include "support/test_process.h"
#include "support/xvfb_toolkit.h"

namespace {

std::string g_displayName;

class XvfbToolkit : public ::testing::Environment {
 public:
  void SetUp() override {
    // A child run of this program on its parent's server (see RunChildOnTestDisplay).
    if (const char* display = getenv("QEL_TEST_DISPLAY")) {
      m_toolkit = std::make_unique<CXvfbToolkit>("test_platform_window_xvfb", std::string(display));
      g_displayName = m_toolkit->Display();
      if (const char* child = getenv("QEL_TEST_CHILD")) {
        // As the player ends: the toolkit goes as main returns, then the process's own ends run.
        int result = RunChild(child);
        m_toolkit->EndToolkit();
        std::exit(result);
      }
      return;
    }
    m_toolkit = std::make_unique<CXvfbToolkit>("test_platform_window_xvfb");
    g_displayName = m_toolkit->Display();
  }

  void TearDown() override { m_toolkit.reset(); }

 private:
  std::unique_ptr<CXvfbToolkit> m_toolkit;
};

::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new XvfbToolkit);

}  // namespace

int RunOnTestDisplay(const std::vector<std::string>& argv) {
  int exitCode = -1;
  RunTool(argv, {"DISPLAY=" + g_displayName}, &exitCode);
  return exitCode;
}

int RunChildOnTestDisplay(const std::string& what) {
  CTestProcess child("/proc/self/exe", {}, {"QEL_TEST_DISPLAY=" + g_displayName, "QEL_TEST_CHILD=" + what});
  // A child still running after 60 seconds counts as -1, which differs from the codes RunChild
  // returns.
  if (!child.WaitForExit(60000)) return -1;
  return child.ExitCode();
}

const std::string& TestDisplayName() { return g_displayName; }

