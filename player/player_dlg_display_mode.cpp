// The display resolution that a project asks for: switched at the set-up when the display offers
// it, given back when the window object goes.
#include "platform/display_mode.h"
#include "player/player_dlg.h"

namespace {

constexpr SIZE kDisplayModes[] = {{640, 480}, {800, 600}, {960, 720}, {1024, 768}};

}  // namespace

void CPlayerDlg::ChangeDisplayMode() {
  if (!m_bChangeDisplayMode) return;
  const SIZE target = m_nDisplayMode >= 0 && m_nDisplayMode < 4 ? kDisplayModes[m_nDisplayMode] : kDisplayModes[0];
  // A screen of the target width is never switched, whatever its height; a narrower one only
  // when the project asks for it always.
  if (m_cxScreen == target.cx || (!m_bChangeModeAlways && m_cxScreen < target.cx)) {
    m_bChangeDisplayMode = 0;
    m_bDisplayModeChanged = 0;
    return;
  }
  DEVMODE mode;
  mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
  mode.dmPelsWidth = static_cast<DWORD>(target.cx);
  mode.dmPelsHeight = static_cast<DWORD>(target.cy);
  if (ChangeDisplaySettings(&mode, CDS_TEST) != DISP_CHANGE_SUCCESSFUL) return;
  const LONG result = ChangeDisplaySettings(&mode, CDS_FULLSCREEN);
  if (result == DISP_CHANGE_SUCCESSFUL || result == DISP_CHANGE_RESTART) m_bDisplayModeChanged = 1;
  if (result == DISP_CHANGE_SUCCESSFUL) {
    m_cxScreen = target.cx;
    m_cyScreen = target.cy;
  }
}

void CPlayerDlg::RestoreDisplayMode() {
  if (!m_bDisplayModeChanged) return;
  ChangeDisplaySettings(nullptr, 0);
  m_bDisplayModeChanged = 0;
}
