#include "player/page_input.h"

#include "document/page.h"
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

void CPageInput::InvalidateRect(const RECT& rect, BOOL erase) { m_dlg.InvalidateRect(&rect, erase); }

void CPageInput::SetTimer(uintptr_t id, UINT elapseMs) { m_dlg.SetTimer(id, elapseMs); }

// The window has the keyboard whenever it is active; there is no child that could hold it.
void CPageInput::TakeFocus() {}

// Until the page display brings its own showing (windows, timers, groups), an object shows and
// hides by its flag, repainted where it lies.
void CPageInput::ShowObject(CPage&, CPageObject& object, BOOL hide, CPageManager*) {
  object.m_bHidden = hide ? TRUE : FALSE;
  m_dlg.InvalidateRect(&object.m_rect, TRUE);
}

void CPageInput::StartFade(CPage& page, CPageObject& object, double) { ShowObject(page, object, TRUE, nullptr); }

// No object has a video window yet: no command reaches one.
BOOL CPageInput::VideoCommand(CPageObject&, int, int, double*) { return FALSE; }

void CPageInput::MoveObjectWindow(CPageObject&) {}

BOOL CPageInput::RunScript(CScript& script) { return m_dlg.RunScript(script); }

int CPageInput::LaunchFile(const std::string& file, const std::string& parameters, int mode) {
  return ::LaunchFile(file, parameters, mode);
}

void CPageInput::SetNumberVariable(const std::string& name, double value) { m_dlg.m_evaluator.SetNumberVariable(name, value); }

CPageObject* CPageInput::FindObjectByName(const std::string& name) { return m_dlg.FindObjectByName(name); }

void CPageInput::SetInputObject(CPageObject* object) { m_dlg.m_pInputObject = object; }

void CPageInput::ForgetObject(CPageObject& object) {
  if (m_dlg.m_pInputObject == &object) m_dlg.m_pInputObject = nullptr;
  if (m_dlg.m_pVideoObject == &object) m_dlg.m_pVideoObject = nullptr;
}

CWnd& CPageInput::Window() { return m_dlg; }

// The layer has no hot keys: a field's clipboard keys reach it as ordinary keys.
void CPageInput::SetHotKey(BOOL, int, UINT, UINT) {}

void CPageInput::OnInputFieldChanged(CPageObject&) { m_dlg.UpdateWindow(); }
