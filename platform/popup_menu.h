// Popup menus tracked at a point, as TrackPopupMenu with TPM_RETURNCMD: the call waits for the
// choice while timers, posted messages and paint go on.
#pragma once
#include <string>
#include <vector>

#include "platform/win_types.h"

class CWnd;

constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT TPM_RIGHTBUTTON = 0x0002;
constexpr UINT TPM_RETURNCMD = 0x0100;

struct CMenuItem {
  UINT id = 0;
  std::string text;  // Windows-1252; "&" marks the mnemonic
  UINT flags = MF_STRING;
};

// x, y: a point on the screen. The chosen item's id; 0 when the menu was closed without a choice.
UINT TrackPopupMenu(const std::vector<CMenuItem>& items, UINT flags, int x, int y, CWnd* owner);
