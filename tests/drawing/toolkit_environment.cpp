// Text and windows need the toolkit's application; one lives for the whole test run.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>

#include "platform/application.h"

namespace {

class ToolkitEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static char name[] = "test_drawing";
    char* argv[] = {name, nullptr};
    m_toolkit = std::make_unique<CToolkitApplication>(1, argv);
  }
  void TearDown() override { m_toolkit.reset(); }

 private:
  std::unique_ptr<CToolkitApplication> m_toolkit;
};

const testing::Environment* const g_toolkit = testing::AddGlobalTestEnvironment(new ToolkitEnvironment);

}  // namespace
