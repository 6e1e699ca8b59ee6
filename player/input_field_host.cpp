/*
 * Passes the calls of the input fields and their focus window on to the main window and returns
 * its answers. It keeps no state but the reference, so the main window must outlive it.
 */
#include "player/input_field_host.h"

#include "player/player_dlg.h"

CWnd& CInputFieldHost::Window() { return m_dlg; }

void CInputFieldHost::SetHotKey(BOOL registerKey, int id, UINT modifiers, UINT key) {
  m_dlg.SetHotKey(registerKey, &m_dlg, id, modifiers, key);
}

void CInputFieldHost::OnInputFieldChanged(CPageObject& object) { m_dlg.OnInputFieldChanged(&object); }
BOOL CInputFieldHost::FocusNextInput() { return m_dlg.FocusNextInput(); }
void CInputFieldHost::EndTextInput() { m_dlg.EndTextInput(); }
BYTE CInputFieldHost::OnInputChar(UINT ch, BOOL commit) { return m_dlg.OnInputChar(ch, commit); }
