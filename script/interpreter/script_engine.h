// The interpreter: runs one compiled script line by line on the main window's thread. Every run
// enters through RunScript, which guards the nesting depth; the walk keeps the If stack, resolves
// each command line's first argument to an object and hands the line to its command branch.
#pragma once
#include <array>
#include <memory>

#include "platform/win_types.h"
#include "script/script.h"

class CScriptRun;
class CScriptLine;
class CScriptWindow;

class CScriptEngine {
 public:
  explicit CScriptEngine(CScriptWindow& window) : m_window(window) {}

  // One more run under way; at 50 the run is refused with a message (result 0). The Break flag is
  // cleared when the outermost run ends.
  BOOL RunScript(CScript& script);

  static constexpr int kMaxRuns = 50;
  static constexpr int kMaxIfDepth = 50;

 private:
  // 1 at the end of the script, on a Break and when its lines were replaced; 0 when it did not
  // start, on Return, when scripts were stopped, a wait was cut short or a command ended it.
  BOOL ExecuteScript(CScript& script);

  // The If stack and executing flag of one run.
  struct Conditions {
    std::array<bool, kMaxIfDepth + 1> entries{true};
    int depth = 0;
    bool executing = true;
  };
  void ExecuteIf(const CScriptLine& line, Conditions& state);
  static void ExecuteElse(Conditions& state);
  static void ExecuteEnd(Conditions& state);
  void ExecuteAssignment(const CScriptLine& line);
  void ExecuteNext(const CScriptLine& line);
  // The For statement at lines[index - 1]; moves index past its Next. False when the run ends.
  bool ExecuteFor(CScriptRun& run, const CScript& script, size_t& index);
  bool RunForBody(CScriptRun& run, CScript& body);
  void ExecuteCommand(CScriptRun& run, const CScriptLine& line);
  // The evaluator's error of an assignment or condition, when there was one.
  void ShowEvaluationError();
  void RepaintAtEnd(const CScriptRun& run);

  CScriptWindow& m_window;
};
