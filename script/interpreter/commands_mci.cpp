// The MCI commands: a command for an MCI object, and a free-form command string whose answer goes
// to "MCIResult".
#include <string>

#include "document/page_object.h"
#include "script/interpreter/command_branches.h"
#include "script/interpreter/script_run.h"
#include "script/script_line.h"

namespace {

void MciObject(CScriptRun& run) {
  if (!run.m_pObject || run.Line().m_strArg2.empty()) return;
  run.m_pObject->MciObjectCommand(&run.Window().ScriptWnd(), run.ResolvedArg2());
}

void MciCommand(CScriptRun& run) {
  if (run.Line().m_strArg1.empty()) return;
  CScriptWindow& w = run.Window();
  const int result = w.ExecuteMciCommand(run.m_strArg1);
  w.m_evaluator.SetNumberVariable("MCIResult", result);
}

const CCommandGroup kMciCommands({
    {39, MciCommand},
    {83, MciObject},
});

}  // namespace
