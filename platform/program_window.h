// The top-level windows of other programs on the X server, and their adoption into a window of
// the player: the stand-in for EnumWindows over another process, SetParent and the window calls
// the hosted-program object makes. Nothing here without an X server (offscreen, Wayland).
#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/win_types.h"

class CRgn;
class CWnd;

using ProgramWindowId = unsigned long;  // an X window; 0 is none

// The player runs on an X server.
bool CanAdoptProgramWindows();

struct ProgramWindowInfo {
  ProgramWindowId id = 0;
  pid_t pid = 0;          // _NET_WM_PID, 0 when the window does not say
  std::string title;      // _NET_WM_NAME, else WM_NAME, in Windows-1252
  bool hasOwner = false;  // WM_TRANSIENT_FOR names another window
};

// The shown top-level windows, topmost first: the root's children, or under a window manager the
// client windows (those with WM_STATE) inside its frames.
std::vector<ProgramWindowInfo> ListProgramWindows();

// False once the window is gone (its program ended or destroyed it).
bool ProgramWindowExists(ProgramWindowId window);
// The window becomes a child of host, at placement (host client coordinates), shown. The host
// becomes a native window of its own.
bool AdoptProgramWindow(ProgramWindowId window, CWnd& host, const RECT& placement);
bool PlaceProgramWindow(ProgramWindowId window, const RECT& placement);
void ShowProgramWindow(ProgramWindowId window);
// The window is asked to paint itself again.
void RedrawProgramWindow(ProgramWindowId window);
// Raises the window and sends it WM_DELETE_WINDOW, as a window manager's close button does.
bool RequestProgramWindowClose(ProgramWindowId window);
