// The main window's system-variable updaters, for the modules that change what they show.
#include "player/main_window_modules.h"
#include "player/player_dlg.h"
#include "player/system_variables.h"

// Hands out the page hosts, null while no modules are installed, and refreshes system variables
// through a CSystemVariables made for each call.
CPageDisplayHost* CPlayerDlg::PageDisplay() { return m_pModules ? m_pModules->PageDisplay() : nullptr; }

CPageInputHost* CPlayerDlg::PageInput() { return m_pModules ? m_pModules->PageInput() : nullptr; }

void CPlayerDlg::UpdateSongListVariables() { CSystemVariables(*this).UpdateSongList(); }

void CPlayerDlg::UpdateVideoInfoVariables(CPageObject* video, BOOL blank) {
  if (video) CSystemVariables(*this).UpdateVideoInfo(*video, blank);
}

void CPlayerDlg::UpdateVideoTimeVariables(CPageObject* video, BOOL blank) {
  // The video timer passes m_pVideoObject on unchecked, so a null one is dropped here.
  if (video) CSystemVariables(*this).UpdateVideoTime(*video, blank);
}

void CPlayerDlg::ReportError(int code) { CSystemVariables(*this).ReportError(code); }
