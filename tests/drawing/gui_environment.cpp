// Text drawing needs a Qt GUI application; one lives for the whole test run.
#include <gtest/gtest.h>

#include <memory>

#include "platform/drawing/gui_scope.h"

namespace {

class GuiEnvironment : public testing::Environment {
 public:
  void SetUp() override { m_scope = std::make_unique<CGuiScope>(); }
  void TearDown() override { m_scope.reset(); }

 private:
  std::unique_ptr<CGuiScope> m_scope;
};

const testing::Environment* const g_gui = testing::AddGlobalTestEnvironment(new GuiEnvironment);

}  // namespace
