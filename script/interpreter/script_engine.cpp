#include "script/interpreter/script_engine.h"

#include "platform/message_box.h"
#include "platform/window.h"
#include "script/interpreter/command_branches.h"
#include "script/interpreter/script_run.h"
#include "script/interpreter/script_window.h"
#include "script/script_line.h"

namespace {

constexpr int kMatrixSet = 74;
constexpr int kMatrixGet = 75;

}  // namespace

BOOL CScriptEngine::RunScript(CScript& script) {
  BOOL result = FALSE;
  if (++m_window.m_nScriptDepth >= kMaxRuns)
    m_window.ScriptMessageBox("Recursion in Script reached 50 levels.", MB_OK);
  else
    result = ExecuteScript(script);
  if (--m_window.m_nScriptDepth == 0) m_window.m_bBreak = 0;
  return result;
}

BOOL CScriptEngine::ExecuteScript(CScript& script) {
  CScriptWindow& w = m_window;
  if (!w.ScriptWnd().IsWindow() || w.m_bAbortScripts || !w.m_pages.GetCurrentPage() || script.m_pLines.empty())
    return FALSE;
  // The script that was current comes back when this run ends, unless it was deleted meanwhile.
  CScript* const previous = w.m_pCurrentScript;
  const std::shared_ptr<const CScript::Stamp> previousStamp = previous ? previous->GetStamp() : nullptr;
  // The run holds its stamp: once the script is gone or its lines replaced, it is never read again.
  const std::shared_ptr<const CScript::Stamp> stamp = script.GetStamp();
  const uint64_t version = stamp->version;
  w.m_pCurrentScript = &script;
  w.m_bScriptRunning = 1;

  CScriptRun run(*this, w);
  Conditions state;
  BOOL result = TRUE;
  for (size_t next = 0;;) {
    if (w.m_bAbortScripts) {
      w.m_bScriptRunning = 0;
      result = FALSE;
      break;
    }
    if (w.m_bBreak) break;
    // Holding the line keeps it alive while its command runs, whatever happens to the script.
    const std::shared_ptr<CScriptLine> line = script.m_pLines[next++];
    const int opcode = line->m_nOpcode;
    if (!state.executing) {
      if (opcode == SCRIPT_IF) ExecuteIf(*line, state);
      else if (opcode == SCRIPT_ELSE) ExecuteElse(state);
      else if (opcode == SCRIPT_END) ExecuteEnd(state);
    } else {
      switch (opcode) {
        case SCRIPT_IF: ExecuteIf(*line, state); break;
        case SCRIPT_ELSE: ExecuteElse(state); break;
        case SCRIPT_END: ExecuteEnd(state); break;
        case SCRIPT_ASSIGNMENT: ExecuteAssignment(*line); break;
        case SCRIPT_NEXT: ExecuteNext(*line); break;
        case SCRIPT_FOR:
          run.m_pLine = line.get();
          if (!ExecuteFor(run, script, next)) result = FALSE;
          break;
        default: ExecuteCommand(run, *line); break;
      }
    }
    if (!result || run.Ended()) {
      result = FALSE;
      break;
    }
    if (!stamp->alive || stamp->version != version || next >= script.m_pLines.size()) {
      RepaintAtEnd(run);
      w.m_bScriptRunning = 0;
      break;
    }
  }
  w.m_pCurrentScript = previousStamp && previousStamp->alive ? previous : nullptr;
  return result;
}

void CScriptEngine::ExecuteIf(const CScriptLine& line, Conditions& state) {
  bool value = false;
  if (state.executing) {
    if (line.m_strArg2.empty()) return;
    const double condition = m_window.m_evaluator.EvaluateCondition(line.m_strArg2);
    ShowEvaluationError();
    value = condition != 0 && condition == condition;  // exactly 0 and NaN are false
  }
  if (state.depth >= kMaxIfDepth) {
    m_window.ScriptMessageBox("If .. Then reached " + std::to_string(kMaxIfDepth) + " levels.", MB_OK);
    return;
  }
  state.entries[static_cast<size_t>(++state.depth)] = value;
  state.executing = value;
}

void CScriptEngine::ExecuteElse(Conditions& state) {
  const size_t depth = static_cast<size_t>(state.depth);
  if (state.executing) {
    state.entries[depth] = false;
    state.executing = false;
    return;
  }
  // Outside every If there is no enclosing level: it counts as executing.
  if (depth == 0 || state.entries[depth - 1]) {
    state.entries[depth] = true;
    state.executing = true;
  }
}

void CScriptEngine::ExecuteEnd(Conditions& state) {
  if (state.depth == 0) return;
  --state.depth;
  state.executing = state.entries[static_cast<size_t>(state.depth)];
}

void CScriptEngine::ExecuteAssignment(const CScriptLine& line) {
  if (line.m_strArg2.empty()) return;
  m_window.m_evaluator.Evaluate(line.m_strArg2);
  ShowEvaluationError();
}

void CScriptEngine::ExecuteNext(const CScriptLine& line) {
  if (!line.m_strArg2.empty())
    m_window.ScriptMessageBox("Script Error: Unused next\nnext " + line.m_strArg2, MB_OK);
}

void CScriptEngine::ExecuteCommand(CScriptRun& run, const CScriptLine& line) {
  run.m_pLine = &line;
  run.m_pNamedPage = nullptr;
  run.m_pObject = nullptr;
  run.m_strArg1.clear();
  // The default branch (comments, "** Error " lines, the commands of nothing in the player) does
  // nothing that can be seen, so it needs no lookup either.
  const CommandBranch branch = FindCommandBranch(line.m_nOpcode);
  if (!branch) return;
  run.m_strArg1 = m_window.ResolveArgument(line.m_strArg1);
  // The page lookup takes the whole "page::object" name: a name without "::" gives the current page.
  if (run.m_strArg1.find("::", 1) != std::string::npos)
    run.m_pNamedPage = m_window.m_pages.FindPageByName(run.m_strArg1);
  const bool evaluateIndex = line.m_nOpcode != kMatrixSet && line.m_nOpcode != kMatrixGet;
  run.m_pObject = m_window.FindObjectByName(run.m_strArg1, evaluateIndex);
  branch(run);
}

void CScriptEngine::ShowEvaluationError() {
  const CExprEvaluator& evaluator = m_window.m_evaluator;
  if (evaluator.HasError())
    m_window.ScriptMessageBox(evaluator.GetErrorText() + "\n" + evaluator.GetErrorContext(), MB_OK);
}

void CScriptEngine::RepaintAtEnd(const CScriptRun& run) {
  RECT r = run.Repaint();
  if (r.Width() <= 0) return;
  r.left -= 1;
  r.top -= 1;
  r.right += 1;
  r.bottom += 1;
  m_window.ScriptWnd().InvalidateRect(&r, TRUE);
}
