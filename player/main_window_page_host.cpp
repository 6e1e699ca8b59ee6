#include "player/main_window_page_host.h"

#include "player/player_dlg.h"

// No page keeps object windows or a device bitmap of its background yet.
void CMainWindowPageHost::ClosePageWindows(CPage&) {}

void CMainWindowPageHost::DeleteBackgroundBitmap(CPage&) {}

void CMainWindowPageHost::RunScript(CScript& script) { m_dlg.RunScript(script); }
