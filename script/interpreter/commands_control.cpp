// The control commands: Return, Break, RunScript, RunScriptCode, the script timers, the pending
// exit and page actions of timer 0, Pause and Refresh.
#include <algorithm>
#include <cstdint>
#include <string>

#include "document/page_object.h"
#include "platform/decimal.h"
#include "platform/message_loop.h"
#include "platform/window.h"
#include "script/interpreter/command_branches.h"
#include "script/interpreter/script_engine.h"
#include "script/interpreter/script_run.h"
#include "script/script_line.h"
#include "script/script_text.h"

namespace {

void Return(CScriptRun& run) {
  RECT r = run.Repaint();
  run.Window().ScriptWnd().InvalidateRect(&r, TRUE);
  run.End();
}

void Break(CScriptRun& run) { run.Window().m_bBreak = 1; }

// The result is not looked at: a Return in the called script does not end the caller.
void RunObjectScript(CScriptRun& run) {
  CPageObject* object = run.m_pObject;
  if (!object) return;
  object->m_scriptClick.m_strName = object->m_strName;
  run.Engine().RunScript(object->m_scriptClick);
}

// The script runs even when its compilation failed, without the failed lines.
void RunScriptCode(CScriptRun& run) {
  if (run.Line().m_strArg1.empty()) return;
  const BOOL report = run.Number(run.ResolvedArg2()) != 0;
  CScript script;
  run.Compile(script, run.m_strArg1, report);
  run.Engine().RunScript(script);
}

// "TimerA", "TimerB", "TimerC" and "Timer1" ... "Timer1000" choose 1001 ...; anything else 4.
uintptr_t ChosenScriptTimer(const std::string& choice) {
  const std::string lower = AsciiLower(choice);
  if (!lower.starts_with("timer")) return kScriptTimer;
  const std::string rest = lower.substr(5);
  if (rest == "a") return kFirstScriptTimer;
  if (rest == "b") return kFirstScriptTimer + 1;
  if (rest == "c") return kFirstScriptTimer + 2;
  const int n = ReadInt(rest);
  return n >= 1 && n <= kScriptTimerSlots ? kFirstScriptTimer - 1 + static_cast<uintptr_t>(n) : kScriptTimer;
}

void ScriptTimer(CScriptRun& run) {
  const CScriptLine& line = run.Line();
  if (line.m_strArg1.empty() || line.m_strArg2.empty()) return;
  int time = ReadInt(line.m_strArg2);
  if (time <= 0) time = std::max(0, run.Integer(line.m_strArg2));
  std::string name = run.m_strArg1;
  uintptr_t id = kScriptTimer;
  if (size_t eq = name.find('='); eq != std::string::npos && eq > 0) {
    id = ChosenScriptTimer(name.substr(0, eq));
    name = name.substr(eq + 1);
  }
  CScriptWindow& w = run.Window();
  w.ScriptWnd().KillTimer(id);
  if (id == kScriptTimer)
    w.m_strTimerScript = name;
  else
    w.m_strTimerScripts[id - kFirstScriptTimer] = name;
  w.ScriptWnd().SetTimer(id, static_cast<UINT>(time));
}

// A time of 0 or below cancels what timer 0 was to do.
void ArrangePendingAction(CScriptRun& run, int action) {
  const CScriptLine& line = run.Line();
  if (line.m_strArg1.empty()) return;
  CScriptWindow& w = run.Window();
  int time = ReadInt(line.m_strArg1);
  if (time <= 0) time = run.Integer(line.m_strArg1);
  w.ScriptWnd().KillTimer(kPendingActionTimer);
  if (time <= 0) return;
  w.m_nPendingAction = action;
  if (action == kPendingPageAction) w.m_strPendingTarget = run.ResolvedArg2();
  w.ScriptWnd().SetTimer(kPendingActionTimer, static_cast<UINT>(time));
}

void ExitTimer(CScriptRun& run) { ArrangePendingAction(run, kPendingClose); }

void PageTimer(CScriptRun& run) { ArrangePendingAction(run, kPendingPageAction); }

constexpr uint64_t kLongestIdleMs = 0x7FFFFFFF;

// A negative time is a very long one: the wait lasts until it is cut short.
void Pause(CScriptRun& run) {
  CScriptWindow& w = run.Window();
  const DWORD time = run.Line().m_strArg1.empty() ? 0 : static_cast<DWORD>(run.Integer(run.Line().m_strArg1));
  const DWORD start = GetTickCount();
  for (CScriptWait wait(w);;) {
    if (w.m_bAbortScripts || !wait.Pump()) {
      run.End();
      return;
    }
    const DWORD elapsed = GetTickCount() - start;
    if (elapsed > time) return;
    wait.Idle(static_cast<DWORD>(std::min<uint64_t>(uint64_t{time} - elapsed + 1, kLongestIdleMs)));
  }
}

void Refresh(CScriptRun& run) {
  CScriptWindow& w = run.Window();
  if (AsciiUpper(run.Line().m_strArg1) == "FORCED") {
    w.ScriptWnd().Invalidate(TRUE);
  } else {
    run.GrowRepaint();
    RECT r = run.Repaint();
    w.ScriptWnd().InvalidateRect(&r, TRUE);
  }
  CScriptWait wait(w);
  if (!wait.Pump()) run.End();
}

const CCommandGroup kControlCommands({
    {27, ExitTimer},
    {28, PageTimer},
    {31, Return},
    {35, RunObjectScript},
    {36, ScriptTimer},
    {86, Pause},
    {87, Refresh},
    {239, Break},
    {248, RunScriptCode},
});

}  // namespace
