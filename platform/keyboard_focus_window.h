// The holder of the keyboard focus for text the player draws itself: a child window made by
// CWnd::Create, out of sight where it was put (outside its parent's client area). Each key press
// reaches its WindowProc as WM_KEYDOWN with the virtual key; when that answers 0 the key goes on
// to the parent window and the characters it types follow as WM_CHAR, one Windows-1252 byte each
// (a character outside the code page as 256). Losing the focus sends WM_KILLFOCUS. The layer
// records the keys held (key_state.h) as they come.
#pragma once
#include "platform/window.h"

constexpr UINT WM_SETFOCUS = 0x0007;
constexpr UINT WM_KILLFOCUS = 0x0008;

void MakeKeyboardFocusWindow(CWnd& wnd);
// Gives the window the keyboard focus, activating its top-level window.
void SetFocus(CWnd& wnd);
BOOL HasFocus(CWnd& wnd);
