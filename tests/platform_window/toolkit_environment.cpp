// The toolkit's application for every test of this program, on the offscreen platform.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>

#include "platform/application.h"

namespace {

class OffscreenToolkit : public ::testing::Environment {
 public:
  void SetUp() override {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static char name[] = "test_platform_window";
    char* argv[] = {name, nullptr};
    m_toolkit = std::make_unique<CToolkitApplication>(1, argv);
  }
  void TearDown() override { m_toolkit.reset(); }

 private:
  std::unique_ptr<CToolkitApplication> m_toolkit;
};

::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new OffscreenToolkit);

}  // namespace
