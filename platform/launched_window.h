// The first top-level window of a program the player started, brought forward as the launcher's
// TOP and TOPMOST options ask.
#pragma once
#include <sys/types.h>

enum class LaunchedWindowRaise { kTop, kTopMost };

// Waits up to timeoutMs for a shown top-level window whose _NET_WM_PID is pid, then raises it
// (kTop) or also asks the window manager to keep it above the others (kTopMost,
// _NET_WM_STATE_ABOVE). False when the player is not on an X server or no such window came.
bool RaiseLaunchedWindow(pid_t pid, LaunchedWindowRaise raise, int timeoutMs);
