#include "player/player_dlg.h"

#include "player/player_app.h"

bool g_bWaitAborted = false;

CPlayerDlg::CPlayerDlg() : m_pages(theApp.m_strEmbeddedDir) { m_pages.m_pOwner = this; }

CPlayerDlg::~CPlayerDlg() = default;

void CPlayerDlg::OnOK() {}

void CPlayerDlg::OnCancel() {}
