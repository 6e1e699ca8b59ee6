// What the main window changes of the system while it lives: the process priority and kiosk mode.
#include "platform/priority_class.h"
#include "player/player_dlg.h"

void CPlayerDlg::ApplyPriority() {
  // A refusal (the high class needs a privilege the user may lack) leaves the normal class.
  if (m_nPriority == 0)
    SetPriorityClass(HIGH_PRIORITY_CLASS);
  else if (m_nPriority == 2)
    SetPriorityClass(IDLE_PRIORITY_CLASS);
}

void CPlayerDlg::StartKioskMode() { m_kiosk.Engage(*this); }

void CPlayerDlg::EndKioskMode() { m_kiosk.Release(); }
