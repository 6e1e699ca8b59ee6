// The screen's size and its display mode. A mode change goes through the X11 RandR extension and
// succeeds only for a size the display offers; it lasts until ChangeDisplaySettings(nullptr, 0) or
// the end of the process, which both give back the mode there was before the first change.
#pragma once
#include "platform/win_types.h"

constexpr DWORD DM_PELSWIDTH = 0x00080000;
constexpr DWORD DM_PELSHEIGHT = 0x00100000;

// Only the fields that a display mode change here looks at.
struct DEVMODE {
  DWORD dmFields = 0;  // DM_PELSWIDTH, DM_PELSHEIGHT: which of the sizes count
  DWORD dmPelsWidth = 0;
  DWORD dmPelsHeight = 0;
};

constexpr DWORD CDS_TEST = 0x00000002;        // only say whether the mode could be set
constexpr DWORD CDS_FULLSCREEN = 0x00000004;  // set it for this program's time

constexpr LONG DISP_CHANGE_SUCCESSFUL = 0;
constexpr LONG DISP_CHANGE_RESTART = 1;
constexpr LONG DISP_CHANGE_FAILED = -1;
constexpr LONG DISP_CHANGE_BADMODE = -2;  // the display offers no such mode (or cannot change)

// mode null and flags 0: the mode from before the first change comes back (successful also when
// nothing was changed). Otherwise the first offered size that matches the fields asked for.
LONG ChangeDisplaySettings(const DEVMODE* mode, DWORD flags);

// GetSystemMetrics with SM_CXSCREEN and SM_CYSCREEN gives the screen's size.
#include "platform/system_metrics.h"

// Whether any part of the rectangle (screen coordinates) lies on one of the screens.
bool IsOnAnyScreen(const RECT& rect);
