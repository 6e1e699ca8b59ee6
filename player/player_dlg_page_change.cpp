// Page switches of the main window: waits end, the script timers of the page being left stop (those
// of master objects go on), the new page is activated and its start script runs.
#include "player/main_window_modules.h"
#include "player/player_dlg.h"

namespace {

bool NamesMasterObject(const std::string& name) {
  return name.starts_with("Master Layer::") || name.starts_with("Master Page::");
}

}  // namespace

void CPlayerDlg::GoToPage(UINT flags, int x, int y, int code, const std::string& name) {
  AbortAllWaits();
  KillTimer(kPendingActionTimer);
  if (!NamesMasterObject(m_strTimerScript)) KillTimer(kScriptTimer);
  for (uintptr_t id = kFirstScriptTimer; id <= kLastScriptTimer; ++id)
    if (!NamesMasterObject(m_strTimerScripts[id - kFirstScriptTimer])) KillTimer(id);
  m_nPendingAction = kPendingNothing;
  const CPage* before = m_pages.GetCurrentPage();
  if (code == -1)
    m_pages.GoToPageByName(name, true);
  else
    m_pages.GoToPage(code);
  RefreshPageState();
  if (!m_pModules || !m_pModules->IsTransitionRunning()) Invalidate(TRUE);
  if (m_pages.GetCurrentPage() != before) StartPageScript(1);
}

BOOL CPlayerDlg::StartPageScript(UINT delayMs) { return m_pModules ? m_pModules->StartPageScript(delayMs) : FALSE; }

void CPlayerDlg::RefreshPageState() {
  if (m_pModules)
    m_pModules->RefreshPageState();
  else
    m_bAbortScripts = 0;
}
