// The walk and its statements: If/Else/End, assignments, For/Next, Return and Break, the nesting
// guard and the messages of broken scripts.
#include <gtest/gtest.h>

#include <string>

#include "fake_script_window.h"

namespace {

TEST(Statements, IfElseEndAsATable) {
  struct Case {
    const char* script;
    double x;
  } cases[] = {
      {"If (0) Then\nx=1\nElse\nx=2\nEnd", 2},
      {"If (1) Then\nx=1\nElse\nx=2\nEnd", 1},
      {"If (0.5) Then\nx=1\nElse\nx=2\nEnd", 1},
      {"If (1) Then\nElse\nElse\nx=3\nEnd", 3},
      // A nested If inside a skipped block is skipped whole, its Else included.
      {"x=5\nIf (0) Then\nIf (1) Then\nx=1\nElse\nx=2\nEnd\nEnd", 5},
      // An End outside every If does nothing; an Else outside every If switches execution off.
      {"End\nx=4", 4},
      {"x=1\nElse\nx=2", 1},
      // A second Else outside every If counts the missing level as executing.
      {"x=1\nElse\nx=2\nElse\nx=6", 6},
  };
  for (const Case& c : cases) {
    FakeScriptWindow w;
    EXPECT_TRUE(w.Run(c.script)) << c.script;
    EXPECT_EQ(w.Number("x"), c.x) << c.script;
    EXPECT_TRUE(w.messages.empty()) << c.script;
  }
}

TEST(Statements, ConditionAndAssignmentErrorsAreShownAndTheScriptGoesOn) {
  FakeScriptWindow w;
  EXPECT_TRUE(w.Run("If (1+) Then\ny=1\nEnd\nz=(2\nw=7"));
  ASSERT_EQ(w.messages.size(), 2u);
  for (const std::string& m : w.messages) EXPECT_NE(m.find('\n'), std::string::npos) << m;
  EXPECT_EQ(w.Number("w"), 7);
}

TEST(Statements, TheFiftyFirstNestedIfIsRefused) {
  FakeScriptWindow w;
  std::string script;
  for (int i = 0; i < 51; ++i) script += "If (1) Then\n";
  script += "x=1\n";
  for (int i = 0; i < 51; ++i) script += "End\n";
  script += "y=2";
  EXPECT_TRUE(w.Run(script));
  EXPECT_EQ(w.messages, std::vector<std::string>{"If .. Then reached 50 levels."});
  EXPECT_EQ(w.Number("x"), 1);
  EXPECT_EQ(w.Number("y"), 2);
}

TEST(Statements, ForLoopsAsATable) {
  struct Case {
    const char* script;
    double n;
    double i;
  } cases[] = {
      {"For i=1 To 3\nn=n+1\nNext i", 3, 3},
      {"For i=3 To 1\nn=n*10+i\nNext i", 321, 1},
      {"For i=1 To 0\nn=n*10+i+1\nNext i", 21, 0},
      {"For i=5 To 5\nn=n+1\nNext i", 1, 5},
      // The limit is evaluated again after each pass.
      {"m=2\nFor i=1 To m\nn=n+1\nIf (i=1) Then\nm=4\nEnd\nNext i", 4, 4},
      // Break ends the loop after the current pass.
      {"For i=1 To 10\nn=n+1\nIf (i=2) Then\nBreak()\nEnd\nn=n+10\nNext i", 12, 2},
      // An empty body is one completed pass: the loop counts on and the script goes on.
      {"For i=1 To 3\nNext i\nn=7", 7, 3},
      // Nested loops with their own variables.
      {"For i=1 To 2\nFor j=1 To 3\nn=n+1\nNext j\nNext i", 6, 2},
  };
  for (const Case& c : cases) {
    FakeScriptWindow w;
    w.m_evaluator.SetNumberVariable("n", 0);
    EXPECT_TRUE(w.Run(c.script)) << c.script;
    EXPECT_EQ(w.Number("n"), c.n) << c.script;
    EXPECT_EQ(w.Number("i"), c.i) << c.script;
    EXPECT_TRUE(w.messages.empty()) << c.script;
  }
}

TEST(Statements, ReturnInABodyEndsTheLoopAndTheScript) {
  FakeScriptWindow w;
  EXPECT_FALSE(w.Run("For i=1 To 5\nn=n+1\nReturn()\nNext i\nafter=1"));
  EXPECT_EQ(w.Number("n"), 1);
  EXPECT_EQ(w.Number("after"), -999);
  EXPECT_FALSE(w.m_bScriptRunning);
}

TEST(Statements, ReturnInACalledScriptEndsOnlyThatScript) {
  FakeScriptWindow w;
  w.AddObject("Helper", "a=1\nReturn()\na=2");
  EXPECT_TRUE(w.Run("RunScript(\"Helper\")\nb=3"));
  EXPECT_EQ(w.Number("a"), 1);
  EXPECT_EQ(w.Number("b"), 3);
}

TEST(Statements, BreakOutsideALoopEndsItsCallersAndLaterScriptsRun) {
  FakeScriptWindow w;
  w.AddObject("Inner", "Break()\nc=1");
  EXPECT_TRUE(w.Run("RunScript(\"Inner\")\nd=1"));
  EXPECT_EQ(w.Number("c"), -999);
  EXPECT_EQ(w.Number("d"), -999);
  EXPECT_FALSE(w.m_bBreak);
  EXPECT_TRUE(w.Run("e=1"));
  EXPECT_EQ(w.Number("e"), 1);
}

TEST(Statements, EndlessLoopPumpsAndRepaintsAfterEveryPass) {
  FakeScriptWindow w;
  w.ShowWindow(SW_SHOW);
  PumpWaitingMessages();
  w.paints = 0;
  std::vector<int> paintsBeforePump;
  w.duringPump = [&] { paintsBeforePump.push_back(w.paints); };
  EXPECT_TRUE(w.Run("For i=1 To infinity\nIf (i2>3) Then\nBreak()\nEnd\ni2=i2+1\nNext i\nafter=1"));
  EXPECT_EQ(w.pumps, 5);
  // Each pump paints what the pass before it invalidated.
  EXPECT_EQ(paintsBeforePump, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(w.Number("i2"), 4);
  EXPECT_EQ(w.Number("i"), 1);
  EXPECT_EQ(w.Number("after"), 1);
}

TEST(Statements, EndlessLoopEndsWhenScriptsAreStopped) {
  FakeScriptWindow w;
  w.duringPump = [&] {
    if (w.pumps == 3) w.StopAllScripts();
  };
  EXPECT_FALSE(w.Run("For i=1 To INFINITY\nn=n+1\nNext i\nafter=1"));
  EXPECT_EQ(w.Number("n"), 3);
  EXPECT_EQ(w.Number("after"), -999);
}

TEST(Statements, BrokenLoopsAsATable) {
  struct Case {
    const char* script;
    int answer;
    std::vector<std::string> messages;
    std::vector<std::string> calls;
    double after;
  } cases[] = {
      {"For k=1 To 2\nn=n+1\nafter=1", IDYES, {"Script Error: Cannot find 'next' for identifier 'k'\nDo you want to continue?"}, {}, -999},
      {"For k=1 To 2\nn=n+1", IDNO, {"Script Error: Cannot find 'next' for identifier 'k'\nDo you want to continue?"}, {"OnOK"}, -999},
      {"Next q\nafter=1", IDYES, {"Script Error: Unused next\nnext q"}, {}, 1},
      // Nested loops of one variable: the inner For misses its Next in each of the outer passes.
      {"For i=1 To 2\nFor i=1 To 2\nNext i\nNext i\nafter=1", IDYES,
       {"Script Error: Cannot find 'next' for identifier 'i'\nDo you want to continue?",
        "Script Error: Cannot find 'next' for identifier 'i'\nDo you want to continue?", "Script Error: Unused next\nnext i"},
       {}, 1},
  };
  for (const Case& c : cases) {
    FakeScriptWindow w;
    w.yesNoAnswer = c.answer;
    w.Run(c.script);
    EXPECT_EQ(w.messages, c.messages) << c.script;
    EXPECT_EQ(w.calls, c.calls) << c.script;
    EXPECT_EQ(w.Number("after"), c.after) << c.script;
  }
}

TEST(Statements, ASelfCallingScriptIsRefusedOnceAtTheFiftiethLevel) {
  FakeScriptWindow w;
  w.AddObject("Self", "depth=depth+1\nRunScript(\"Self\")");
  EXPECT_TRUE(w.Run("RunScript(\"Self\")"));
  EXPECT_EQ(w.messages, std::vector<std::string>{"Recursion in Script reached 50 levels."});
  EXPECT_EQ(w.Number("depth"), 48);  // the test's own run is the first of the 49
  EXPECT_EQ(w.m_nScriptDepth, 0);
}

TEST(Statements, NoRunStartsWithoutAPageOrWhileScriptsAreStopped) {
  FakeScriptWindow w;
  w.m_bAbortScripts = 1;
  EXPECT_FALSE(w.Run("x=1"));
  w.m_bAbortScripts = 0;
  w.m_pages.m_pCurrentPage = nullptr;
  EXPECT_FALSE(w.Run("x=1"));
  EXPECT_EQ(w.Number("x"), -999);
}

// A wait lets other handlers recompile the running script or delete its object; the run keeps the
// line it executes and ends before the next one.
TEST(Statements, AScriptWhoseLinesAreReplacedEndsAtItsNextLine) {
  FakeScriptWindow w;
  CPageObject& object = w.AddObject("Self", "a=1\nPause(\"0\")\nb=1");
  UseManualClock(true);
  w.duringPump = [&] { object.m_scriptClick.Compile("z=1", FALSE, w); };
  object.m_scriptClick.m_strName = "Self";
  EXPECT_TRUE(w.RunScript(object.m_scriptClick));
  UseManualClock(false);
  EXPECT_EQ(w.Number("a"), 1);
  EXPECT_EQ(w.Number("b"), -999);
  EXPECT_EQ(w.Number("z"), -999);
}

TEST(Statements, AScriptWhoseObjectIsDeletedEndsAtItsNextLine) {
  FakeScriptWindow w;
  CPageObject& object = w.AddObject("Doomed", "a=1\nPause(\"0\")\nb=1");
  UseManualClock(true);
  w.duringPump = [&] {
    if (!w.m_pages.m_pCurrentPage->m_objects.empty()) w.m_pages.m_pCurrentPage->m_objects.clear();
  };
  object.m_scriptClick.m_strName = "Doomed";
  EXPECT_TRUE(w.RunScript(object.m_scriptClick));
  UseManualClock(false);
  EXPECT_EQ(w.Number("a"), 1);
  EXPECT_EQ(w.Number("b"), -999);
  EXPECT_EQ(w.m_pCurrentScript, nullptr);
}

}  // namespace
