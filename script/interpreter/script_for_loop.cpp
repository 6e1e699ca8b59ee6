// For loops: the body up to the loop's own Next runs as a script of its own, one level deeper,
// pass after pass; endless loops pump messages between passes.
#include <string>

#include "platform/decimal.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "script/interpreter/script_engine.h"
#include "script/interpreter/script_run.h"
#include "script/interpreter/script_window.h"
#include "script/script_line.h"
#include "script/script_text.h"

namespace {

bool IsEndless(const std::string& limit) { return limit == "infinity" || limit == "INFINITY" || limit == "Infinity"; }

// "i=1" gives "i"; text with no "=" or with nothing before it gives "", and the result is what a
// Next must name to close the loop.
std::string LoopVariable(const std::string& init) {
  const size_t eq = init.find('=');
  return eq == std::string::npos || eq == 0 ? std::string() : TrimScriptText(init.substr(0, eq));
}

}  // namespace

// Returning true with index left alone, as for an empty start or limit, lets the walk go on with
// the line right after For.
bool CScriptEngine::ExecuteFor(CScriptRun& run, const CScript& script, size_t& index) {
  const CScriptLine& line = *run.m_pLine;
  const std::string init = line.m_strArg2;
  const std::string limitText = line.m_strArg3;
  if (init.empty() || limitText.empty()) return true;
  CExprEvaluator& evaluator = m_window.m_evaluator;
  // Evaluating "i=1" also assigns i, so an endless loop, which never counts, still starts with its
  // variable set.
  const int start = DoubleToInt(evaluator.Evaluate(init));
  const std::string variable = LoopVariable(init);
  const bool endless = IsEndless(limitText);
  int limit = endless ? 0 : DoubleToInt(evaluator.Evaluate(limitText));

  CScript body;
  bool closed = false;
  while (index < script.m_pLines.size()) {
    const CScriptLine& inner = *script.m_pLines[index++];
    // The first Next that names this variable closes the loop, so a nested loop needs another
    // variable; its own Next is then copied into the body with it.
    if (inner.m_nOpcode == SCRIPT_NEXT && TrimScriptText(inner.m_strArg2) == variable) {
      closed = true;
      break;
    }
    // The passes run copies, so the body stays whole when the script is recompiled while a message
    // is handled.
    auto copy = std::make_shared<CScriptLine>();
    copy->CopyFrom(inner);
    body.AddLine(std::move(copy));
  }
  if (!closed) {
    const int answer = m_window.ScriptMessageBox(
        "Script Error: Cannot find 'next' for identifier '" + variable + "'\nDo you want to continue?", MB_YESNO);
    if (answer == IDNO) {
      m_window.OnOK();
      run.End();
      return false;
    }
    return true;
  }

  if (endless) {
    // One wait spans all the passes, so an abort raised during any body ends the loop at the next
    // pump.
    for (CScriptWait wait(m_window);;) {
      if (!RunForBody(run, body)) return false;
      m_window.ScriptWnd().Invalidate(TRUE);
      if (!wait.Pump() || m_window.m_bAbortScripts) {
        run.End();
        return false;
      }
      if (m_window.m_bBreak) {
        // The flag is taken here, so a Break ends this loop and the run goes on after its Next.
        m_window.m_bBreak = 0;
        return true;
      }
    }
  }

  // The direction is fixed once: 5 To 3 runs 5, 4, 3, and equal ends give one pass.
  const bool upward = start <= limit;
  // 64 bits, so that stepping past a limit of 2147483647 cannot overflow.
  int64_t counter = start;
  do {
    evaluator.SetNumberVariable(variable, static_cast<double>(counter));
    if (m_window.m_bAbortScripts || !RunForBody(run, body)) {
      run.End();
      return false;
    }
    if (m_window.m_bBreak) {
      m_window.m_bBreak = 0;
      counter = limit;
    }
    if (m_window.m_bAbortScripts) {
      run.End();
      return false;
    }
    // The limit is read again after each pass, so a body may move it.
    limit = DoubleToInt(evaluator.Evaluate(limitText));
    counter += upward ? 1 : -1;
  } while (upward ? counter <= limit : counter >= limit);
  return true;
}

// An empty body is one completed pass.
bool CScriptEngine::RunForBody(CScriptRun& run, CScript& body) {
  if (body.m_pLines.empty()) return true;
  body.m_strName.clear();
  if (RunScript(body)) return true;
  run.End();
  return false;
}
