// Running programs and opening another project: Run, and RunZLD in this window or in a new
// instance of the player.
#include <cstdint>
#include <string>

#include "document/page.h"
#include "document/page_object_types.h"
#include "platform/window.h"
#include "script/interpreter/command_branches.h"
#include "script/interpreter/command_result.h"
#include "script/interpreter/script_run.h"
#include "script/script_line.h"

namespace {

constexpr int kLaunchProgram = 1;
constexpr int kLaunchNewInstance = 5;

// The texts go to the launcher as they are: it starts programs without a shell, so quotes, ";" and
// "$(...)" stay inside their arguments.
void Run(CScriptRun& run) {
  if (run.Line().m_strArg1.empty()) return;
  CScriptWindow& w = run.Window();
  const int result = w.LaunchFile(run.m_strArg1, run.ResolvedArg2(), kLaunchProgram);
  PublishResult(run, "CBK_ReturnVal", static_cast<uint32_t>(result));
  w.ScriptWnd().Invalidate(TRUE);
}

// "NEW_WINDOW" (in any letter case, as the new instance reads it), alone or with "," and a page,
// starts a new instance and the script goes on; any other target is a page of the document that
// replaces this one, and the script ends.
void RunZld(CScriptRun& run) {
  if (run.Line().m_strArg1.empty()) {
    run.End();
    return;
  }
  CScriptWindow& w = run.Window();
  const std::string path = w.ExpandPath(run.m_strArg1);
  const std::string target = run.ResolvedArg2();
  if (IsNewWindowOption(target)) {
    PublishResult(run, "CBK_ReturnVal", static_cast<uint32_t>(w.LaunchFile(path, target, kLaunchNewInstance)));
    return;
  }
  if (CPage* page = w.m_pages.GetCurrentPage()) {
    page->m_scriptClose.m_strName = page->m_strName;
    w.RunScript(page->m_scriptClose);
  }
  w.StopAllScripts();
  w.OpenDocumentLater(path, target);
  run.End();
}

const CCommandGroup kProgramCommands({
    {5, RunZld},
    {6, Run},
});

}  // namespace
