/*
 * Links the pages' input handling to the main window. Hit and hover tests go to the page manager
 * with this object as host. Requests that come back are split: repainting, timers, focus and
 * showing go to the page display, while scripts, variables and name lookups go to the dialog. The
 * dialog also holds the pointers to the current input and video objects, which are set and cleared
 * from here.
 */
#include "player/page_input.h"

#include "document/page.h"
#include "document/page_display_host.h"
#include "document/page_manager.h"
#include "player/launch_file.h"
#include "player/player_dlg.h"

CPageObject* CPageInput::HitTest(POINT point) { return m_dlg.m_pages.HitTest(this, point); }

CPageObject* CPageInput::HoverTest(UINT keys, POINT point) { return m_dlg.m_pages.HoverTest(this, keys, point, TRUE); }

CPageObject* CPageInput::ReleaseOn(CPage& page, POINT point, int& code, std::string& text) {
  return page.OnLButtonUp(this, point.x, point.y, &code, &text);
}

CPageObject* CPageInput::FindKeyObject(CPage& page, const std::string& name, int key, int modifier1, int modifier2,
                                       int anyKey) {
  return page.FindScriptObject(name, key, modifier1, modifier2, anyKey);
}

void CPageInput::InvalidateRect(const RECT& rect, BOOL erase) { m_display.InvalidateRect(rect, erase); }

void CPageInput::SetTimer(uintptr_t id, UINT elapseMs) { m_display.SetTimer(id, elapseMs); }

void CPageInput::TakeFocus() { m_display.TakeFocus(); }

void CPageInput::ShowObject(CPage& page, CPageObject& object, BOOL hide, CPageManager* manager) {
  // The page gets the display as its host, not this object, because showing needs the display's
  // operations.
  page.ShowObject(&m_display, &object, hide, FALSE, manager);
}

void CPageInput::StartFade(CPage& page, CPageObject& object, double opacity) {
  page.StartFade(&m_display, &object, opacity);
}

BOOL CPageInput::VideoCommand(CPageObject& object, int command, int value, double* number) {
  CPageObject::VideoArgument argument;
  argument.value = value;
  // The number travels both ways: it is copied in before the command and written back afterwards,
  // even when the command returns FALSE. A caller without a number passes null.
  if (number) argument.number = *number;
  const BOOL reached = object.VideoCommand(command, &m_display, &argument);
  if (number) *number = argument.number;
  return reached;
}

void CPageInput::MoveObjectWindow(CPageObject& object) { object.MoveChildWindow(&m_display); }

BOOL CPageInput::RunScript(CScript& script) { return m_dlg.RunScript(script); }

int CPageInput::LaunchFile(const std::string& file, const std::string& parameters, int mode) {
  return ::LaunchFile(file, parameters, mode);
}

void CPageInput::SetNumberVariable(const std::string& name, double value) { m_dlg.m_evaluator.SetNumberVariable(name, value); }

CPageObject* CPageInput::FindObjectByName(const std::string& name) { return m_dlg.FindObjectByName(name); }

CEditFieldHost& CPageInput::EditFieldHost() { return m_dlg.m_inputHost; }

void CPageInput::SetInputObject(CPageObject* object) { m_dlg.m_pInputObject = object; }

void CPageInput::ForgetObject(CPageObject& object) {
  // One object can be both the input and the video object, so each pointer is tested by itself;
  // pointers to other objects stay. Call this before the object is destroyed, or the dialog keeps
  // a dangling pointer.
  if (m_dlg.m_pInputObject == &object) m_dlg.m_pInputObject = nullptr;
  if (m_dlg.m_pVideoObject == &object) m_dlg.m_pVideoObject = nullptr;
}
