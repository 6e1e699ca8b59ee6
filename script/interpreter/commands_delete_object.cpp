// DeleteObject: the object leaves its page once the main window handles the message posted now,
// so it can still be found by name until the script ends or a waiting command pumps messages.
#include "script/interpreter/command_branches.h"
#include "script/interpreter/script_run.h"

namespace {

void DeleteObject(CScriptRun& run) {
  if (run.m_pObject) run.Window().DeleteObjectLater(*run.m_pObject);
}

const CCommandGroup kDeleteCommands({
    {249, DeleteObject},
});

}  // namespace
