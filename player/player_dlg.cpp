#include "player/player_dlg.h"

#include "platform/drawing/window_dc.h"
#include "player/player_app.h"

bool g_bWaitAborted = false;

CPlayerDlg::CPlayerDlg() : m_pages(theApp.m_strEmbeddedDir) { m_pages.m_pOwner = this; }

CPlayerDlg::~CPlayerDlg() {
  if (g_pMainDlg == this) g_pMainDlg = nullptr;
}

BOOL CPlayerDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  g_pMainDlg = this;
  ApplyDocumentToWindow();
  return TRUE;
}

void CPlayerDlg::ApplyDocumentToWindow() {
  SetWindowText(m_strTitle);
  RECT window, client;
  GetWindowRect(&window);
  GetClientRect(&client);
  // The page is the client area; the frame, when there is one, comes on top of it.
  int cx = m_cxPage + window.Width() - client.Width();
  int cy = m_cyPage + window.Height() - client.Height();
  SetWindowPos(&wndTop, 0, 0, cx, cy, SWP_NOMOVE);
  Invalidate(FALSE);
}

void CPlayerDlg::OnPaint() {
  CPaintDC dc(this);
  CPage* page = m_pages.GetCurrentPage();
  if (!page || m_bNoBackground) return;
  RECT client;
  GetClientRect(&client);
  dc.FillSolidRect(client, page->m_clrBackground);
}

void CPlayerDlg::CloseDown() {
  // Scripts, media and installed fonts stop here once the player has them.
  g_bWaitAborted = true;
}

void CPlayerDlg::OnOK() {
  CloseDown();
  EndDialog(1);
}

void CPlayerDlg::OnCancel() {
  CloseDown();
  if (IsWindow()) EndDialog(2);
  g_pMainDlg = nullptr;
}

LRESULT CPlayerDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == g_nActivateMsg) {
    OnActivateMessage(wParam, lParam);
    return 0;
  }
  return CDialog::WindowProc(message, wParam, lParam);
}
