// What the script commands on objects and pages ask of the main window: the deferred deletion of
// objects, the keyboard focus, and the backdrop window's colour and picture mode.
#include "document/object_parts.h"
#include "document/page_object.h"
#include "platform/keyboard_focus_window.h"
#include "player/backdrop.h"
#include "player/player_dlg.h"

// The record holds the object only: when it is handled, the page that holds the object then is
// looked for, so an object that went meanwhile is never touched.
void CPlayerDlg::DeleteObjectLater(CPageObject& object) {
  if (!IsWindow()) return;
  const LPARAM number = ++m_nLastDeletion;
  m_pendingDeletions[number] = &object;
  if (!PostMessage(WM_DELETE_OBJECT, 0, number)) m_pendingDeletions.erase(number);
}

void CPlayerDlg::FocusInput(CPageObject& object) {
  if (object.m_pEditField) object.m_pEditField->SelectAll(m_inputHost);
  if (m_wndInputFocus.IsWindow()) SetFocus(m_wndInputFocus);
}

// No list view has a window of its own yet, so none can be holding the focus that must stay.
void CPlayerDlg::TakeKeyboardFocus() {
  if (IsWindow()) SetFocus(*this);
}

BOOL CPlayerDlg::SetBackdropColour(COLORREF colour) {
  if (!m_backdrop) return FALSE;
  m_backdrop->m_dlg.m_clrBack = colour;
  m_backdrop->Repaint();
  return TRUE;
}

BOOL CPlayerDlg::SetBackdropPictureMode(int mode) {
  if (!m_backdrop) return FALSE;
  m_backdrop->m_dlg.m_nPictureMode = mode;
  m_backdrop->Repaint();
  return TRUE;
}
