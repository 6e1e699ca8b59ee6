// Run with a real program and its exit code; RunZLD opening another document in this window
// through timer 999, or asking for a new instance.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "program_commands_fixture.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Lines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

using RunCommand = ProgramCommandsTest;

// The program writes each argument on a line of its own and ends with code 3. Were the text given
// to a shell, it would make the file "pwned" and run id.
TEST_F(RunCommand, ParametersReachTheProgramAsPlainArgumentsAndItsExitCodeIsPublished) {
  const std::string program = m_folder.File("show args");
  const std::string args = m_folder.File("args.txt");
  {
    std::ofstream out(program);
    out << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << args << "'\nexit 3\n";
  }
  ::chmod(program.c_str(), 0755);
  m_dlg.m_evaluator.SetStringVariable("prog$", program);
  m_dlg.m_evaluator.SetStringVariable("p$", "WAIT,HIDE a;touch pwned \"b c\" $(id)");
  const std::string cwd = fs::current_path();

  Run("Run(\"prog$\",\"p$\")");
  EXPECT_EQ(Lines(args), (std::vector<std::string>{"a;touch", "pwned", "b c", "$(id)"}));
  EXPECT_FALSE(fs::exists(m_folder.File("pwned")));
  EXPECT_FALSE(fs::exists(cwd + "/pwned"));
  EXPECT_EQ(Number("CBK_ReturnVal"), 3);
  EXPECT_EQ(Object("CBK_ReturnVal")->m_strContent, "3");
  EXPECT_TRUE(m_log.Texts().empty());

  // Without WAIT the launch does not wait and gives 0.
  fs::remove(args);
  m_dlg.m_evaluator.SetStringVariable("p$", "x y");
  Run("Run(\"prog$\",\"p$\")");
  EXPECT_EQ(Number("CBK_ReturnVal"), 0);
  EXPECT_EQ(Object("CBK_ReturnVal")->m_strContent, "0");
  ASSERT_TRUE(PumpMessagesUntil([&] { return Lines(args).size() == 2; }));
  EXPECT_EQ(Lines(args), (std::vector<std::string>{"x", "y"}));

  // No program: nothing at all.
  m_dlg.m_evaluator.SetNumberVariable("CBK_ReturnVal", 9);
  Run("Run(\"\",\"WAIT\")");
  EXPECT_EQ(Number("CBK_ReturnVal"), 9);
}

class RunZldCommand : public ProgramCommandsTest {
 protected:
  // The other document: pages "Start", "Intro" and "NEW_WINDOWX"; each start script marks its page.
  void SetUp() override {
    ProgramCommandsTest::SetUp();
    TestDocument other = TestDocument::Simple("Other", 320, 240, RGB(0, 0, 255));
    other.pageManager.pages.clear();
    for (const char* name : {"Start", "Intro", "NEW_WINDOWX"}) {
      TestPage page;
      page.name = name;
      page.openScript = {StoredAssignment(std::string("started$='") + name + "'")};
      other.pageManager.pages.push_back(page);
    }
    m_other = m_folder.File("other.zld");
    WriteTestFile(m_other, WritePlainDocument(other));
    m_dlg.m_evaluator.SetStringVariable("doc$", m_other);
    m_dlg.m_evaluator.SetNumberVariable("kept", 7);
  }
  std::string Started() {
    std::string page;
    m_dlg.m_evaluator.GetStringVariable("started$", page);
    return page;
  }
  bool OtherIsOpen() { return m_dlg.m_strTitle == "Other"; }

  std::string m_other;
};

// A timer script switches the document while the first script waits: the exit script runs once,
// both scripts end, and the document opens once no script runs.
TEST_F(RunZldCommand, InThisWindowTheExitScriptRunsTheScriptsEndAndTheDocumentOpensLater) {
  CPageObject& box = *Object("Box");
  box.m_scriptClick.Compile("before=1\nRunZLD(\"doc$\",\"Intro\")\nafter=1", FALSE, m_sink);
  const DWORD start = GetTickCount();
  EXPECT_FALSE(Run("ScriptTimer(\"Box\",\"20\")\nPause(\"20000\")\npaused=1"));
  const DWORD ended = GetTickCount() - start;
  EXPECT_LT(ended, 10000u);
  EXPECT_EQ(Number("before"), 1);
  EXPECT_FALSE(HasNumber("after"));
  EXPECT_FALSE(HasNumber("paused"));
  EXPECT_EQ(Number("exits"), 1);
  EXPECT_EQ(m_dlg.m_strPendingDocument, m_other);
  EXPECT_EQ(m_dlg.m_strPendingPage, "Intro");
  EXPECT_FALSE(OtherIsOpen());

  ASSERT_TRUE(PumpMessagesUntil([&] { return OtherIsOpen(); }));
  EXPECT_GE(GetTickCount() - start, 100u);
  EXPECT_EQ(Current(), "Intro");
  ASSERT_TRUE(PumpMessagesUntil([&] { return Started() == "Intro"; }));
  EXPECT_EQ(Number("kept"), 7);
  EXPECT_EQ(Number("exits"), 1);
  EXPECT_TRUE(m_dlg.m_strPendingDocument.empty());
  EXPECT_TRUE(m_dlg.newInstances.empty());
  EXPECT_TRUE(m_log.Texts().empty());
}

TEST_F(RunZldCommand, TargetsAsATable) {
  struct Case {
    const char* target;
    const char* page;  // the page shown in this window; null: a new instance
  } cases[] = {
      {"", "Start"},
      {"NEW_WINDOWX", "NEW_WINDOWX"},  // another character than "," after the word: a page name
      {"intro", "Intro"},
      {"NEW_WINDOW", nullptr},
      {"NEW_WINDOW,Intro", nullptr},
      {"new_window,Intro", nullptr},  // as the new instance reads its option
  };
  for (const Case& c : cases) {
    m_dlg.newInstances.clear();
    m_dlg.m_evaluator.SetStringVariable("t$", c.target);
    m_dlg.m_evaluator.SetNumberVariable("after", 0);
    Run("RunZLD(\"doc$\",\"t$\")\nafter=1");
    if (!c.page) {
      ASSERT_EQ(m_dlg.newInstances.size(), 1u) << c.target;
      EXPECT_EQ(m_dlg.newInstances[0].file, m_other);
      EXPECT_EQ(m_dlg.newInstances[0].parameters, c.target);
      EXPECT_EQ(Number("after"), 1) << c.target;  // the script goes on
      EXPECT_EQ(Number("CBK_ReturnVal"), 7) << c.target;
      EXPECT_TRUE(m_dlg.m_strPendingDocument.empty());
      continue;
    }
    EXPECT_TRUE(m_dlg.newInstances.empty()) << c.target;
    EXPECT_EQ(Number("after"), 0) << c.target;
    ASSERT_TRUE(PumpMessagesUntil([&] { return OtherIsOpen() && m_dlg.m_strPendingDocument.empty(); })) << c.target;
    EXPECT_EQ(Current(), c.page) << c.target;
    // Back to a fresh start for the next case.
    m_dlg.m_strTitle.clear();
  }
}

TEST_F(RunZldCommand, AnEmptyDocumentEndsTheScript) {
  EXPECT_FALSE(Run("RunZLD(\"\",\"Intro\")\nafter=1"));
  EXPECT_FALSE(HasNumber("after"));
  EXPECT_FALSE(HasNumber("exits"));
  EXPECT_TRUE(m_dlg.m_strPendingDocument.empty());
}

}  // namespace
