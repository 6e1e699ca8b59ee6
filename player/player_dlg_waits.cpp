// What waiting scripts do with the main window: the nested pump and the script's message boxes.
#include "platform/message_loop.h"
#include "platform/app_message.h"
#include "player/player_dlg.h"

BOOL CPlayerDlg::PumpMessages() {
  g_bWaitAborted = false;
  // Input reaches PreTranslateMessage on its way to the window, here as in the main loop.
  if (!PumpWaitingMessages()) return FALSE;
  return !g_bWaitAborted;
}

int CPlayerDlg::ScriptMessageBox(const std::string& text, UINT type) { return AfxMessageBox(text, type); }
