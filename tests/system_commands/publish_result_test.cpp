// Results published in a variable and in the object of the same name.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "script/interpreter/command_result.h"
#include "script/interpreter/script_engine.h"
#include "script/interpreter/script_run.h"
#include "system_commands_fixture.h"

namespace {

using PublishResultTest = SystemCommandsTest;

TEST_F(PublishResultTest, UnsignedValueShowsInTheObjectOfTheCurrentPageAndNotInTheRunsRectangle) {
  CScriptEngine engine(m_dlg);
  CScriptRun run(engine, m_dlg);
  PublishResult(run, "CBK_ReturnVal", uint32_t{4294967295u});
  EXPECT_EQ(Number("CBK_ReturnVal"), 4294967295.0);
  EXPECT_EQ(On("One", "CBK_ReturnVal").m_strContent, "4294967295");
  EXPECT_TRUE(run.Repaint().IsEmpty());  // invalidated at once instead
}

TEST_F(PublishResultTest, SignedValueShowsInTheMasterLayersObjectAndJoinsBothRectangles) {
  CScriptEngine engine(m_dlg);
  CScriptRun run(engine, m_dlg);
  CPageObject& object = OnMasterLayer("CBK_MsgEx");
  const RECT before = object.m_rect;
  PublishResult(run, "CBK_MsgEx", -1);
  EXPECT_EQ(Number("CBK_MsgEx"), -1);
  EXPECT_EQ(object.m_strContent, "-1");
  // The text lays the object out anew: narrower than before, both in the rectangle.
  EXPECT_LT(object.m_rect.right, before.right);
  EXPECT_TRUE(run.Repaint() == before);
}

TEST_F(PublishResultTest, TextGoesToAStringVariableAndItsObject) {
  CScriptEngine engine(m_dlg);
  CScriptRun run(engine, m_dlg);
  PublishResult(run, "CBK_SelColor", "255,0,10");
  EXPECT_EQ(Text("CBK_SelColor"), "255,0,10");
  EXPECT_EQ(OnMasterLayer("CBK_SelColor").m_strContent, "255,0,10");
  // Without an object of that name only the variable is set.
  PublishResult(run, "CBK_Other", "x");
  EXPECT_EQ(Text("CBK_Other"), "x");
  PublishResult(run, "CBK_MsgEx", 6);  // a published number overwrites the variable
  PublishResult(run, "CBK_MsgEx", 7);
  EXPECT_EQ(Number("CBK_MsgEx"), 7);
}

}  // namespace
