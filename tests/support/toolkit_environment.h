// The toolkit's application for a whole test program, on the offscreen platform. Include this
// header in exactly one source file of each test program that draws text or makes windows.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>

#include "platform/application.h"

class ToolkitEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static char name[] = "qelplayer-test";
    char* argv[] = {name, nullptr};
    m_toolkit = std::make_unique<CToolkitApplication>(1, argv);
  }
  void TearDown() override { m_toolkit.reset(); }

 private:
  std::unique_ptr<CToolkitApplication> m_toolkit;
};

inline ::testing::Environment* const g_toolkitEnvironment =
    ::testing::AddGlobalTestEnvironment(new ToolkitEnvironment);
