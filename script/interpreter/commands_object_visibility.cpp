// Showing and hiding objects: Hide, Show and Invert, on the named page, else the current page.
#include "document/page.h"
#include "document/page_object.h"
#include "document/page_object_types.h"
#include "platform/rect_ops.h"
#include "script/interpreter/command_branches.h"
#include "script/interpreter/script_run.h"

namespace {

CPage* PageOf(CScriptRun& run) {
  return run.m_pNamedPage ? run.m_pNamedPage : run.Window().m_pages.m_pCurrentPage;
}

void SetHidden(CScriptRun& run, BOOL hide) {
  CPageObject* object = run.m_pObject;
  CPage* page = PageOf(run);
  if (!object || !page) return;
  run.Window().ShowObject(*page, *object, hide);
}

void Hide(CScriptRun& run) {
  if (!run.m_pObject) return;
  SetHidden(run, TRUE);
  run.AddRepaint(Inflated(run.m_pObject->m_rect, 2));
}

// An Input of the current page that was visible already takes the keyboard; one that was hidden
// is only shown.
void Show(CScriptRun& run) {
  CPageObject* object = run.m_pObject;
  if (!object) return;
  const bool focus = !run.m_pNamedPage && object->m_nType == OBJ_INPUT && !object->m_bHidden;
  SetHidden(run, FALSE);
  run.AddRepaint(object->m_rect);
  if (focus) run.Window().FocusInput(*object);
}

void Invert(CScriptRun& run) {
  if (!run.m_pObject) return;
  SetHidden(run, run.m_pObject->m_bHidden ? FALSE : TRUE);
  run.AddRepaint(Inflated(run.m_pObject->m_rect, 2));
}

const CCommandGroup kVisibilityCommands({
    {0, Hide},
    {1, Show},
    {2, Invert},
});

}  // namespace
