// Hot keys of a window: while the player's window is the active one, the key combination posts
// WM_HOTKEY with its id to it, before the key reaches any child. They are shortcuts of that window
// only, never a grab of the desktop's keys: other programs keep theirs.
#pragma once
#include "platform/win_types.h"

class CWnd;

constexpr UINT WM_HOTKEY = 0x0312;

// modifiers: MOD_ALT, MOD_CONTROL, MOD_SHIFT (key_state.h); key: a virtual key, 'A' to 'Z' and
// '0' to '9' as themselves. FALSE when the window does not exist or the id is already registered.
BOOL RegisterHotKey(CWnd* wnd, int id, UINT modifiers, UINT key);
// FALSE when the id was not registered.
BOOL UnregisterHotKey(CWnd* wnd, int id);
