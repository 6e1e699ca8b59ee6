// Objects that scripts show and hide, with everything that belongs to their type (group members,
// windows, timers), through the page's own showing.
#include "document/page.h"
#include "player/player_dlg.h"

void CPlayerDlg::ShowObject(CPage& page, CPageObject& object, BOOL hide) {
  page.ShowObject(PageDisplay(), &object, hide, FALSE, &m_pages);
}
