// The control commands on the manual clock: script timers, the pending actions of timer 0, Pause
// and Refresh, RunScriptCode; and the conventions every command follows.
#include <gtest/gtest.h>

#include <string>

#include "fake_script_window.h"
#include "script/interpreter/script_run.h"
#include "script/script_text.h"

namespace {

// The window w is built before the constructor body turns the manual clock on, and it still exists
// when the destructor turns the clock off.
class ControlCommands : public testing::Test {
 protected:
  ControlCommands() { UseManualClock(true); }
  ~ControlCommands() override { UseManualClock(false); }

  // The ticks that arrive when the clock moves on by ms.
  std::vector<uintptr_t> TicksAfter(DWORD ms) {
    // Ticks are delivered as messages: old ones are dropped first, and moving the clock shows
    // nothing until the pump has run.
    w.ticks.clear();
    AdvanceManualClock(ms);
    PumpWaitingMessages();
    return w.ticks;
  }
  // The first tick of id comes exactly after ms.
  void ExpectFirstTick(uintptr_t id, DWORD ms, const std::string& script) {
    // For 500 ms, the first 499 must stay silent and one more must bring the tick. Call this right
    // after the timer is set, as the time counts from there.
    if (ms > 1) EXPECT_EQ(TicksAfter(ms - 1), std::vector<uintptr_t>{}) << script;
    EXPECT_EQ(TicksAfter(1), std::vector<uintptr_t>{id}) << script;
  }

  FakeScriptWindow w;
};

// TimerA and Timer1 both mean id 1001, and numbers up to 1000 give 1000 + n. TimerZ and Timer1001
// are outside that range and fall back to id 4, yet the script's name is still the part after "=".
TEST_F(ControlCommands, ScriptTimersAsATable) {
  struct Case {
    const char* script;
    uintptr_t id;
    const char* name;
    DWORD ms;
  } cases[] = {
      {"ScriptTimer(\"TimerB=Clock\",\"500\")", 1002, "Clock", 500},
      {"ScriptTimer(\"TimerA=Clock\",\"20\")", 1001, "Clock", 20},
      {"ScriptTimer(\"Timer1=Clock\",\"20\")", 1001, "Clock", 20},
      {"ScriptTimer(\"Timer7=Clock\",\"x*2\")", 1007, "Clock", 100},
      {"ScriptTimer(\"Timer1000=Clock\",\"20\")", 2000, "Clock", 20},
      {"ScriptTimer(\"TimerZ=Clock\",\"30\")", 4, "Clock", 30},
      {"ScriptTimer(\"Timer1001=Clock\",\"30\")", 4, "Clock", 30},
      {"ScriptTimer(\"Clock\",\"500ms\")", 4, "Clock", 500},
      // A number from an argument is an evaluation in assignment mode.
      {"ScriptTimer(\"Clock\",\"y=40\")", 4, "Clock", 40},
  };
  for (const Case& c : cases) {
    w.m_evaluator.SetNumberVariable("x", 50);
    w.Run(c.script);
    // Timer 4 has a string of its own; the others share an array that starts at id 1001, so 1002
    // is at index 1.
    const std::string& stored = c.id == 4 ? w.m_strTimerScript : w.m_strTimerScripts[c.id - 1001];
    EXPECT_EQ(stored, c.name) << c.script;
    ExpectFirstTick(c.id, c.ms, c.script);
    // A timer repeats until killed, and its ticks would spoil the next case.
    w.KillTimer(c.id);
  }
  // The interval "y=40" also left its value in y.
  EXPECT_EQ(w.Number("y"), 40);
}

TEST_F(ControlCommands, AScriptTimerReplacesThePendingOneOfItsId) {
  w.Run("ScriptTimer(\"Old\",\"1000\")\nScriptTimer(\"Clock\",\"300\")");
  EXPECT_EQ(w.m_strTimerScript, "Clock");
  ExpectFirstTick(4, 300, "replaced");
}

// With an empty interval neither the script's name is stored nor a timer started.
TEST_F(ControlCommands, ScriptTimerNeedsBothArguments) {
  w.Run("ScriptTimer(\"Clock\",\"\")");
  EXPECT_EQ(w.m_strTimerScript, "");
  EXPECT_EQ(TicksAfter(1000), std::vector<uintptr_t>{});
}

TEST_F(ControlCommands, ExitAndPageTimers) {
  w.Run("PageTimer(\"3000\",\"Intro\")");
  EXPECT_EQ(w.m_nPendingAction, kPendingPageAction);
  EXPECT_EQ(w.m_strPendingTarget, "Intro");
  ExpectFirstTick(0, 3000, "PageTimer");
  w.KillTimer(0);

  w.Run("ExitTimer(\"1e3\")");
  EXPECT_EQ(w.m_nPendingAction, kPendingClose);
  ExpectFirstTick(0, USER_TIMER_MINIMUM, "1e3 is 1 ms: the shortest period a timer has, not 1000");
  w.KillTimer(0);

  // A zero and a text without a number both stop the 500 ms timer set just before, so a full
  // second brings no tick.
  for (const char* cancel : {"ExitTimer(\"0\")", "ExitTimer(\"abc\")"}) {
    w.Run("ExitTimer(\"500\")");
    w.Run(cancel);
    EXPECT_EQ(TicksAfter(1000), std::vector<uintptr_t>{}) << cancel;
  }
}

TEST_F(ControlCommands, PauseWaitsInTheEventLoopAcrossATickWrap) {
  // Puts the clock on its last value before it wraps. A pause ends once more than the requested
  // time has passed, so Pause("0") takes 1 ms and lands on 0.
  AdvanceManualClock(0xFFFFFFFFu - GetTickCount());
  ASSERT_EQ(GetTickCount(), 0xFFFFFFFFu);
  EXPECT_TRUE(w.Run("Pause(\"0\")\nafter=1"));
  EXPECT_EQ(GetTickCount(), 0u);
  EXPECT_EQ(w.Number("after"), 1);

  const DWORD start = GetTickCount();
  w.pumps = 0;
  EXPECT_TRUE(w.Run("Pause(\"250\")"));
  // 250 requested plus the one that exceeds it; the unsigned difference would hold across a wrap
  // too.
  EXPECT_EQ(GetTickCount() - start, 251u);
  EXPECT_EQ(w.pumps, 2);  // one before the wait, one after it: no spinning
}

TEST_F(ControlCommands, TimersFireDuringAPause) {
  w.Run("ScriptTimer(\"TimerA=Clock\",\"100\")");
  EXPECT_TRUE(w.Run("Pause(\"250\")"));
  // The pause covers 251 ms, so the 100 ms timer fires at 100 and 200.
  EXPECT_EQ(w.ticks, (std::vector<uintptr_t>{1001, 1001}));
}

TEST_F(ControlCommands, AnAbortEndsThePauseAndTheScript) {
  w.duringPump = [&] {
    // The second pump belongs to the pause, so the abort arrives while the script is waiting; the
    // line after Pause must not run, and its variable stays unset (-999).
    if (w.pumps == 2) w.GoToPage(0, -1, -1, -1, "Other");
  };
  EXPECT_FALSE(w.Run("Pause(\"5000\")\nafter=1"));
  EXPECT_EQ(w.Number("after"), -999);
  EXPECT_FALSE(w.m_bScriptRunning);
}

// A nested run that waits (the new page's start script) does not undo an abort that the outer
// wait has not seen yet.
TEST_F(ControlCommands, AnAbortEndsTheOuterWaitEvenWhenANestedWaitFollows) {
  w.AddObject("Switcher", "switched=1\nPause(\"10\")\nnested=1");
  w.duringPump = [&] {
    // The count goes on rising during the nested pause, so this branch is taken once and does not
    // nest again.
    if (w.pumps == 2) {
      w.GoToPage(0, -1, -1, -1, "Other");
      CPageObject* switcher = w.FindObjectByName("Switcher", true);
      // AddObject leaves the script unnamed, and this direct call bypasses the RunScript command,
      // which would set the name.
      switcher->m_scriptClick.m_strName = "Switcher";
      w.RunScript(switcher->m_scriptClick);
    }
  };
  EXPECT_FALSE(w.Run("Pause(\"5000\")\nafter=1"));
  EXPECT_EQ(w.Number("nested"), 1);
  EXPECT_EQ(w.Number("after"), -999);
}

TEST_F(ControlCommands, RefreshPumpsOnce) {
  w.pumps = 0;
  EXPECT_TRUE(w.Run("Refresh(\"FORCED\")\nRefresh(\"\")\nafter=1"));
  EXPECT_EQ(w.pumps, 2);
  EXPECT_EQ(w.Number("after"), 1);
  // A stop that arrives during the pump of Refresh ends the script before its next line.
  w.duringPump = [&] { w.StopAllScripts(); };
  EXPECT_FALSE(w.Run("Refresh(\"\")\nafter2=1"));
  EXPECT_EQ(w.Number("after2"), -999);
}

// The line that fails to compile does not keep the other from running: a goes from unset to 5,
// then to 10. The last call names no code and leaves it at 10.
TEST_F(ControlCommands, RunScriptCodeReportsCompileErrorsOnRequestAndRunsWhatCompiled) {
  w.m_evaluator.SetStringVariable("code$", "a=a+5\nbogus(\"x\")");
  w.Run("RunScriptCode(\"code$\",\"\")");
  EXPECT_EQ(w.Number("a"), 5);
  EXPECT_FALSE(w.messages.empty());  // the empty text evaluates to -1: errors are reported
  w.messages.clear();
  w.Run("RunScriptCode(\"code$\",\"0\")");
  EXPECT_EQ(w.Number("a"), 10);
  EXPECT_TRUE(w.messages.empty());
  w.Run("RunScriptCode(\"\",\"1\")");
  EXPECT_EQ(w.Number("a"), 10);
}

TEST_F(ControlCommands, ObjectsRunTheirClickScriptsUnderTheirNames) {
  w.AddObject("Named", "ran=1");
  w.Run("RunScript(\"Named\")\nRunScript(\"Missing\")");
  EXPECT_EQ(w.Number("ran"), 1);
  // The command itself names the click script after its object.
  EXPECT_EQ(w.FindObjectByName("Named", true)->m_scriptClick.m_strName, "Named");
}

TEST_F(ControlCommands, CommandsWithoutABranchDoNothing) {
  w.AddObject("Box");
  EXPECT_TRUE(w.Run("CDPlay()\nWavePlay(\"a\",\"b\")\nSetImageOrigin(\"Box\",\"1,2\")\nafter=1"));
  EXPECT_EQ(w.Number("after"), 1);
  EXPECT_TRUE(w.messages.empty());
}

TEST(Conventions, NumbersFromArguments) {
  FakeScriptWindow w;
  CScriptRun run(w.m_engine, w);
  EXPECT_EQ(run.Integer(""), -1);
  EXPECT_EQ(run.Integer("x=3"), 3);
  EXPECT_EQ(w.Number("x"), 3);
  EXPECT_EQ(run.Integer("2.9"), 2);
  // The fraction is cut towards zero; rounding down would give -3.
  EXPECT_EQ(run.Integer("0-2.9"), -2);
}

// The first argument is a maximum: parts beyond it are dropped and missing ones are not filled in.
// Empty parts count, even after a last comma, but an empty text has no parts; spaces are kept.
TEST(Conventions, SplitByCommaAsATable) {
  struct Case {
    const char* text;
    size_t n;
    std::vector<std::string> parts;
  } cases[] = {
      {"a,,b", 3, {"a", "", "b"}},
      {"a,b,", 3, {"a", "b", ""}},
      {"", 3, {}},
      {"a,b,c,d", 3, {"a", "b", "c"}},
      {"1, 2", 2, {"1", " 2"}},
      {"single", 3, {"single"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitByComma(c.n, c.text), c.parts) << c.text;
}

TEST(Conventions, PictureArgumentsTakeTheChosenColour) {
  FakeScriptWindow w;
  w.m_evaluator.SetStringVariable("CBK_SelColor", "10,20,30");
  // Two steps are needed: arg$ yields a text that, without its leading spaces, names the variable
  // holding the colour.
  w.m_evaluator.SetStringVariable("arg$", "  CBK_SelColor");
  CScriptLine line;
  line.m_strArg2 = "arg$";
  CScriptRun run(w.m_engine, w);
  // PictureArguments reads its text from the current line, which is normally absent outside a
  // running script.
  run.m_pLine = &line;
  EXPECT_EQ(run.PictureArguments(), (std::vector<std::string>{"10", "20", "30"}));
  // The leading space goes and the fourth number is dropped.
  line.m_strArg2 = " 1,2,3,4";
  EXPECT_EQ(run.PictureArguments(), (std::vector<std::string>{"1", "2", "3"}));
}

}  // namespace
