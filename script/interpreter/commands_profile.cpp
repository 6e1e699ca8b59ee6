// Variables kept in the user's profile: SaveVariable and LoadVariable, in the document's section.
#include <string>

#include "platform/application.h"
#include "script/interpreter/command_branches.h"
#include "script/interpreter/script_run.h"
#include "script/interpreter/variable_arguments.h"
#include "script/script_line.h"

namespace {

std::string KeyOf(const CScriptRun& run) { return run.m_strArg1.empty() ? "Default" : run.m_strArg1; }

// A string variable's text as a profile string, anything else as the integer it evaluates to.
void SaveVariable(CScriptRun& run) {
  const std::string& value = run.Line().m_strArg2;
  CWinApp* app = AfxGetApp();
  if (value.empty() || !app) return;
  CScriptWindow& w = run.Window();
  std::string text;
  if (NamedStringVariable(w.m_evaluator, value, text))
    app->WriteProfileString(w.ProfileSection(), KeyOf(run), text);
  else
    app->WriteProfileInt(w.ProfileSection(), KeyOf(run), run.Integer(value));
}

// A string value read as an integer gives 0, as a value never saved does.
void LoadVariable(CScriptRun& run) {
  const std::string& variable = run.Line().m_strArg2;
  CWinApp* app = AfxGetApp();
  if (variable.empty() || !app) return;
  CScriptWindow& w = run.Window();
  if (variable.find('$', 1) != std::string::npos)
    w.m_evaluator.SetStringVariable(w.m_evaluator.NormalizeArrayName(variable),
                                    app->GetProfileString(w.ProfileSection(), KeyOf(run), ""));
  else
    w.m_evaluator.SetNumberVariable(variable, app->GetProfileInt(w.ProfileSection(), KeyOf(run), 0));
}

const CCommandGroup kProfileCommands({
    {48, SaveVariable},
    {49, LoadVariable},
});

}  // namespace
