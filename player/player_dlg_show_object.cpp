// Objects that scripts show and hide: what a shown object needs besides its flag is the page
// display's.
#include "document/page_object.h"
#include "player/main_window_modules.h"
#include "player/player_dlg.h"

void CPlayerDlg::ShowObject(CPage& page, CPageObject& object, BOOL hide) {
  object.m_bHidden = hide ? 1 : 0;
  if (!hide && m_pModules) m_pModules->ShowObject(page, object);
}
