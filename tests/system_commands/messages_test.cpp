// Message and MessageEx, observed through the message log.
#include <gtest/gtest.h>

#include <string>

#include "support/message_log.h"
#include "system_commands_fixture.h"

namespace {

using MessageCommands = SystemCommandsTest;

TEST_F(MessageCommands, MessageShowsTheTextAndTheValueUnderTheProjectsTitle) {
  struct Case {
    const char* script;
    const char* text;
  } cases[] = {
      {"x=3\nMessage(\"Result\",\"x\")", "Result\nx : 3 "},
      {"x=3\nMessage(\"Half\",\"x/2\")", "Half\nx/2 : 1.5"},
      {"Message(\"Total\",\"1+2\")", "Total\n1+2 : 3 "},
      {"s$='Ann'\nMessage(\"Name\",\"s$\")", "Name\nAnn"},
      {"Message(\"Alone\",\"\")", "Alone"},
      {"t$='resolved'\nMessage(\"t$\",\"1e20\")", "resolved\n1e20 : 1e+20"},
  };
  CMessageLogCapture log;
  for (const Case& c : cases) {
    log.Clear();
    Run(c.script);
    const std::vector<TestMessage> messages = log.Messages();
    ASSERT_EQ(messages.size(), 1u) << c.script;
    EXPECT_EQ(messages[0].text, c.text) << c.script;
    EXPECT_EQ(messages[0].caption, "Systems");
    EXPECT_EQ(messages[0].type, 48u);
  }
}

TEST_F(MessageCommands, MessageExBuildsItsStyleAndPublishesTheAnswer) {
  struct Case {
    const char* spec;  // the second argument, through m$
    const char* text;
    unsigned type;
    int answer;
  } cases[] = {
      {"Sure?,36", "Sure?", 36, 6},
      {"Sure?,260", "Sure?", 260, 7},           // MB_DEFBUTTON2 of Yes/No: No
      {"Two,516", "Two", 4, 6},                 // a third default button that two buttons lack
      {"\"a, b\",36,0", "a, b", 36, 6},         // quoted: commas belong to the text
      {"\"a, b\"", "a, b", 0, 1},               // no flags: OK
      {"a, b,36", "a", 0, 1},                   // unquoted: the text ends at the first comma
      {"Go,f", "Go", 0x21, 1},                  // flags from a numeric variable
      {"Odd,519", "Odd", 0x200, 1},             // 7: one OK button, counted as three
      {"Many,0x24", "Many", 0, 1},              // the decimal reader: "0x24" is 0
      {"Top,856112", "Top", 0xC1030, 1},        // 0xD1030: 0x10000 is no field of the flags
      {"None,12368", "None", 0, 1},             // 0x3050: no such modality, no such icon
      {"One,256", "One", 0, 1},                 // a second default button of a one-button box
  };
  m_dlg.m_evaluator.SetNumberVariable("f", 33);
  CMessageLogCapture log;
  for (const Case& c : cases) {
    log.Clear();
    m_dlg.m_evaluator.SetStringVariable("m$", c.spec);
    Run("MessageEx(\"Caption\",\"m$\")");
    const std::vector<TestMessage> messages = log.Messages();
    ASSERT_EQ(messages.size(), 1u) << c.spec;
    EXPECT_EQ(messages[0].caption, "Caption");
    EXPECT_EQ(messages[0].text, c.text) << c.spec;
    EXPECT_EQ(messages[0].type, c.type) << c.spec;
    EXPECT_EQ(Number("CBK_MsgEx"), c.answer) << c.spec;
    EXPECT_EQ(OnMasterLayer("CBK_MsgEx").m_strContent, std::to_string(c.answer)) << c.spec;
  }
}

}  // namespace
