/*
 * Routes keys from a focused child window to its CInputFocusOwner. WindowProc hands key and
 * character messages to PreTranslateMessage, whose result tells whether they were consumed, and
 * losing the focus ends the input. Without an owner both kinds of message stay unconsumed.
 */
#include "objects/input_focus_wnd.h"

#include "platform/key_state.h"
#include "platform/keyboard_focus_window.h"

BOOL CInputFocusWnd::Create(CWnd* parent, CInputFocusOwner* owner) {
  m_pOwner = owner;
  if (!CWnd::Create(parent, RECT{-20, -10, -10, -5})) return FALSE;
  MakeKeyboardFocusWindow(*this);
  return TRUE;
}

BOOL CInputFocusWnd::PreTranslateMessage(UINT message, WPARAM wParam) {
  if (message == WM_KEYDOWN) {
    SetFocus(*this);
    if (!m_pOwner) return FALSE;
    if (wParam == VK_TAB) return m_pOwner->FocusNextInput();
    if (wParam == VK_ESCAPE) {
      m_pOwner->EndTextInput();
      return FALSE;  // the key goes on to the main window
    }
    return m_pOwner->OnInputChar(UINT(wParam), FALSE) ? TRUE : FALSE;
  }
  if (message == WM_CHAR) {
    if (!m_pOwner) return FALSE;
    m_pOwner->OnInputChar(UINT(wParam), TRUE);
    // A character counts as consumed whatever the owner answers; for a key, an answer of 0 leaves
    // it unconsumed.
    return TRUE;
  }
  return FALSE;
}

LRESULT CInputFocusWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_KEYDOWN:
    case WM_CHAR: return PreTranslateMessage(message, wParam);
    case WM_KILLFOCUS:
      if (m_pOwner) m_pOwner->EndTextInput();
      return 0;
    default: return CWnd::WindowProc(message, wParam, lParam);
  }
}
