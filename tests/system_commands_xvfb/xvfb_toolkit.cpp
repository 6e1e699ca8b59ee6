// The test program's own X server, started before the first test; the toolkit runs on it through
// xcb, so that message boxes and the clipboard are the real ones.
#include <gtest/gtest.h>

#include <memory>

#include "support/xvfb_toolkit.h"

namespace {

class XvfbToolkit : public ::testing::Environment {
 public:
  void SetUp() override { m_toolkit = std::make_unique<CXvfbToolkit>("test_system_commands_xvfb"); }
  void TearDown() override { m_toolkit.reset(); }

 private:
  std::unique_ptr<CXvfbToolkit> m_toolkit;
};

::testing::Environment* const g_environment = ::testing::AddGlobalTestEnvironment(new XvfbToolkit);

}  // namespace
