// Fonts that scripts install for the life of a document.
#include "platform/font_resources.h"
#include "platform/message_loop.h"
#include "player/player_dlg.h"

BOOL CPlayerDlg::InstallFont(const std::string& path) {
  if (AddFontResource(path) == 0) {
    MessageBox("Error, Cannot create Font resource \n" + path);
    return FALSE;
  }
  SendMessageToTopLevelWindows(WM_FONTCHANGE, 0, 0);
  m_astrInstalledFonts.push_back(path);
  return TRUE;
}

void CPlayerDlg::RemoveInstalledFonts() {
  if (m_astrInstalledFonts.empty()) return;
  // Each addition is taken back once; the paths stay, as later calls find them.
  for (const std::string& path : m_astrInstalledFonts) RemoveFontResource(path);
  SendMessageToTopLevelWindows(WM_FONTCHANGE, 0, 0);
}
