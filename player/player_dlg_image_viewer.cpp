// The pop-up picture viewer of the scripts: made hidden on first use, reused by every later one.
#include "objects/view_image_dlg.h"
#include "player/player_dlg.h"

void CPlayerDlg::ViewImage(const std::string& path, BOOL center) {
  if (!m_pImageViewer) {
    auto* viewer = new CViewImageDlg;
    if (!viewer->Create(this)) {
      delete viewer;
      return;
    }
    m_pImageViewer = viewer;
  }
  // The viewer shows its own message for a file that does not load.
  if (!m_pImageViewer->LoadImage(path)) return;
  m_pImageViewer->ShowSized();
  if (center) m_pImageViewer->CenterWindow();
  m_pImageViewer->Invalidate(TRUE);
  m_pImageViewer->ShowWindow(SW_SHOW);
}
