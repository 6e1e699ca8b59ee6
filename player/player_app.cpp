#include "player/player_app.h"

#include <string>

#include "platform/private_folders.h"
#include "player/player_dlg.h"

CPlayerApp theApp;
CPlayerDlg* g_pMainDlg = nullptr;

CPlayerApp::CPlayerApp() {
  std::string error;
  m_strTempDir = PrivateTempFolder(error);
  // Without a private folder the document's files are not written anywhere.
  if (!m_strTempDir.empty()) m_strEmbeddedDir = EmbeddedFolder(error);
}
