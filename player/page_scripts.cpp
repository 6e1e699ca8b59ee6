/*
 * Runs the current page's opening script, or sets a timer for it when one of its lines needs the
 * window shown.
 */
#include "player/page_scripts.h"

#include "player/player_dlg.h"

namespace {

// Commands that need the window on the screen: VideoPlay, Minimize, MoveTo, Refresh.
bool NeedsVisibleWindow(const CScript& script) {
  for (const auto& line : script.m_pLines) {
    const int opcode = line->m_nOpcode;
    if (opcode == 3 || opcode == 19 || opcode == 85 || opcode == 87) return true;
  }
  return false;
}

}  // namespace

BOOL CPageScripts::StartPageScript(UINT delayMs) {
  CPage* page = m_dlg.m_pages.GetCurrentPage();
  if (!page) return FALSE;
  if (NeedsVisibleWindow(page->m_scriptOpen)) {
    m_dlg.SetTimer(kStartScriptTimer, delayMs);
    return TRUE;
  }
  RunPageStartScript(m_dlg);
  // FALSE covers both a script that has already run and, above, the lack of a current page.
  return FALSE;
}

void RunPageStartScript(CPlayerDlg& dlg) {
  CPage* page = dlg.m_pages.GetCurrentPage();
  if (!page) return;
  page->m_scriptOpen.m_strName = page->m_strName;
  dlg.RunScript(page->m_scriptOpen);
}

// Clears the dialog's abort flag.
void CPageScripts::RefreshPageState() { m_dlg.m_bAbortScripts = 0; }
