// The hidden window that holds the keyboard focus while a text input field is edited, and hands
// every key to the main window: Tab moves to the next field, Escape ends the input and goes on to
// the main window, other keys and the characters they type go to the focused field.
#pragma once
#include "platform/window.h"

// What the focus window calls in the main window.
class CInputFocusOwner {
 public:
  virtual ~CInputFocusOwner() = default;
  // TRUE when another field took the focus.
  virtual BOOL FocusNextInput() = 0;
  virtual void EndTextInput() = 0;
  // A key (commit 0) or a typed character (commit 1) for the focused field; 1 when the field
  // took the key as one of its editing keys.
  virtual BYTE OnInputChar(UINT ch, BOOL commit) = 0;
};

class CInputFocusWnd : public CWnd {
 public:
  // A child of parent, outside its client area (left -20, top -10, right -10, bottom -5).
  BOOL Create(CWnd* parent, CInputFocusOwner* owner);
  // WM_KEYDOWN and WM_CHAR before they are handled: TRUE when they were consumed.
  BOOL PreTranslateMessage(UINT message, WPARAM wParam);
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  CInputFocusOwner* m_pOwner = nullptr;
};
