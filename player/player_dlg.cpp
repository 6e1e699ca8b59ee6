/*
 * Carries the main window from construction to shutdown and hands its messages on. The constructor
 * ties the page manager to this window and its page host before any document is read. Scripts and
 * path macros go through the installed modules, so both calls cope with there being none. OnOK and
 * OnCancel share CloseDown, which needs the window to exist still and so runs before EndDialog.
 * The display mode and the speech engine are given back later, by the destructor.
 */
#include "player/player_dlg.h"

#include "objects/cpu_info.h"
#include "objects/view_image_dlg.h"
#include "player/backdrop.h"
#include "player/backdrop_window.h"
#include "player/cursor_table.h"
#include "player/main_window_modules.h"
#include "platform/hot_keys.h"
#include "player/player_app.h"
#include "player/tts_engine.h"

bool g_bWaitAborted = false;

CPlayerDlg::CPlayerDlg() : CScriptWindow(theApp.m_strEmbeddedDir) {
  m_pages.m_pOwner = this;
  m_pages.m_pHost = &m_pageHost;
  LoadBuiltInCursors();
}

CPlayerDlg::~CPlayerDlg() {
  delete m_pImageViewer;
  RestoreDisplayMode();
  if (m_bComInitialized) ReleaseSpeechEngine();
  if (g_pMainDlg == this) g_pMainDlg = nullptr;
}

BOOL CPlayerDlg::RunScript(CScript& script) { return m_pModules ? m_pModules->RunScript(script) : FALSE; }

std::string CPlayerDlg::ExpandPath(const std::string& text) {
  return m_pModules ? m_pModules->ExpandPath(text) : text;
}

void CPlayerDlg::AbortAllWaits() {
  g_bWaitAborted = true;
  AbortWaits();
}

void CPlayerDlg::StopAllScripts() {
  AbortAllWaits();
  m_pCurrentScript = nullptr;
  m_bAbortScripts = 1;
}

void CPlayerDlg::ApplyDocumentToWindow() {
  SetWindowText(m_strTitle);
  SizeToPage(&wndTop, SWP_NOMOVE);
  GetClientRect(&m_rcClient);
  Invalidate(FALSE);
}

void CPlayerDlg::OnMove(int, int) {
  if (m_bNoBackground) Invalidate(FALSE);
}

void CPlayerDlg::OnSize(UINT, int, int) { Invalidate(FALSE); }

// Scripts are stopped before the page is closed. The position is read while the window still
// exists, and without a window nothing is stored.
void CPlayerDlg::CloseDown() {
  StopAllScripts();
  if (CPage* page = m_pages.GetCurrentPage(); page && m_pModules) m_pModules->ClosePage(*page);
  if (m_bRememberPosition && IsWindow()) {
    RECT window;
    GetWindowRect(&window);
    theApp.WriteProfileInt(m_strProfileSection, "X", window.left);
    theApp.WriteProfileInt(m_strProfileSection, "Y", window.top);
  }
  if (m_bKiosk) EndKioskMode();
  if (m_pModules) m_pModules->RemoveInstalledFonts();
}

void CPlayerDlg::OnOK() {
  CloseDown();
  EndDialog(1);
}

// With an exit object the request ends here and the window stays open, unless the click script
// closes it.
void CPlayerDlg::OnCancel() {
  CPage* layer = m_pages.m_pMasterLayer.get();
  if (CPageObject* exit = layer ? layer->FindObject("CBK_EXIT", false) : nullptr) {
    if (m_pModules) m_pModules->ShowObject(*layer, *exit);
    exit->m_scriptClick.m_strName = exit->m_strName;
    RunScript(exit->m_scriptClick);
    RECT r = exit->m_rect;
    r.left -= 1;
    r.top -= 1;
    r.right += 1;
    r.bottom += 1;
    // The script that just ran may have closed the window, so it is tested again before
    // repainting.
    if (IsWindow()) InvalidateRect(&r, FALSE);
    return;
  }
  CloseDown();
  if (IsWindow()) EndDialog(2);
  g_pMainDlg = nullptr;
}

LRESULT CPlayerDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (HandleWindowMessage(message, wParam, lParam)) return 0;
  if (message == g_nActivateMsg) {
    OnActivateMessage(wParam, lParam);
    return 0;
  }
  if (message == WM_APPLY_WINDOW_POS) {
    ApplyPendingWindowPos();
    return 0;
  }
  if (message == WM_HOTKEY) {
    OnHotKey(int(wParam));
    return 0;
  }
  return CDialog::WindowProc(message, wParam, lParam);
}

void CPlayerDlg::ApplyPendingWindowPos() {
  if (!m_pPendingWindowPos) return;
  // Taking the request out of the member first means that a message handled during Apply finds
  // nothing pending, and that a request stored meanwhile survives.
  std::unique_ptr<CWindowPosRequest> request = std::move(m_pPendingWindowPos);
  request->Apply(this);
}
