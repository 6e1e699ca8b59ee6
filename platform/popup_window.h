// Top-level windows of special kinds: the hint window that shows near the pointer and the backdrop
// that covers the screen behind the player's window, with the screen and work area they follow.
#pragma once
#include "platform/win_types.h"

class CWnd;

constexpr UINT WM_SETTINGCHANGE = 0x001A;
constexpr UINT WM_DISPLAYCHANGE = 0x007E;

// The primary screen, and its work area: the screen less the desktop's panels (the X desktop's
// _NET_WORKAREA), or the whole screen when the desktop names none. Empty without a screen.
RECT GetScreenRect();
RECT GetWorkArea();

// Turns a window made by CWnd::Create (not yet shown) into a hint window: no frame, above the
// other windows, shown without taking the activation or the keyboard.
void MakeHintWindow(CWnd& wnd);

// Turns a window made by CWnd::Create (not yet shown) into a backdrop: no frame, kept below the
// other windows, passing every click and key to what lies under it. It gets WM_DISPLAYCHANGE
// when the screen's size changes (RandR) and WM_SETTINGCHANGE when the work area does.
void MakeBackdropWindow(CWnd& wnd);
