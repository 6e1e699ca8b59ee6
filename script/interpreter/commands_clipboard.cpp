// The clipboard of scripts: "send" copies a variable to it, any other action reads it into one.
#include <string>

#include "platform/decimal.h"
#include "platform/message_loop.h"
#include "script/interpreter/command_branches.h"
#include "script/interpreter/script_run.h"
#include "script/script_line.h"
#include "script/script_text.h"

namespace {

constexpr int kRetries = 10;
constexpr DWORD kRetryMs = 100;

// A busy clipboard is tried again up to ten times, more than 100 ms apart, messages handled in
// between. False when it stayed busy, or when the run ended during a wait (aborted, or the pump
// refused).
bool OpenClipboard(CScriptRun& run, CClipboard& board) {
  CScriptWindow& w = run.Window();
  if (board.Open(&w.ScriptWnd())) return true;
  CScriptWait wait(w);
  for (int retry = 0; retry < kRetries; ++retry) {
    const DWORD start = GetTickCount();
    for (DWORD elapsed = 0; elapsed <= kRetryMs; elapsed = GetTickCount() - start) {
      if (w.m_bAbortScripts || !wait.Pump()) {
        run.End();
        return false;
      }
      wait.Idle(kRetryMs + 1 - elapsed);
    }
    if (board.Open(&w.ScriptWnd())) return true;
  }
  return false;
}

bool EndsWithDollar(const std::string& text) { return !text.empty() && text.back() == '$'; }

void Clipboard(CScriptRun& run) {
  const CScriptLine& line = run.Line();
  if (line.m_strArg1.empty() || line.m_strArg2.empty()) return;
  CScriptWindow& w = run.Window();
  CClipboard& board = w.ScriptClipboard();
  const std::string& variable = line.m_strArg2;
  if (AsciiLower(TrimScriptText(run.m_strArg1)) == "send") {
    const std::string text =
        EndsWithDollar(variable) ? run.ResolvedArg2() : std::to_string(run.Integer(variable));
    if (!OpenClipboard(run, board)) return;
    board.Empty();
    board.SetText(text);
    board.Close();
    return;
  }
  if (!OpenClipboard(run, board)) return;
  std::string text;
  if (board.HasText() && board.GetText(&text)) {
    if (EndsWithDollar(variable))
      w.m_evaluator.SetStringVariable(variable, text);
    else
      w.m_evaluator.SetNumberVariable(variable, ReadDecimal(text));
  }
  board.Close();
}

const CCommandGroup kClipboardCommands({
    {90, Clipboard},
});

}  // namespace
