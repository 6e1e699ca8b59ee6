// The main window's set-up when the dialog opens, in the order the window needs it: display
// mode, styles, size and Z order, position, caption, shape, start page, priority, cursors, page
// activation, kiosk and desktop modes, the first start script and the clock.
#include <climits>

#include "platform/display_mode.h"
#include "platform/drawing/dc.h"
#include "player/backdrop.h"
#include "player/backdrop_window.h"
#include "player/main_window_modules.h"
#include "player/player_app.h"
#include "player/player_dlg.h"

namespace {

constexpr uintptr_t kDateTimeTimer = 600;
constexpr UINT kDateTimePeriodMs = 500;
constexpr UINT kStartScriptDelayMs = 10;

}  // namespace

BOOL CPlayerDlg::OnInitDialog() {
  m_evaluator.SetOwner(m_pModules ? m_pModules->ScriptHost() : nullptr);
  m_cxScreen = GetSystemMetrics(SM_CXSCREEN);
  m_cyScreen = GetSystemMetrics(SM_CYSCREEN);
  ChangeDisplayMode();
  m_strAppFileName = theApp.m_strAppName;
  m_evaluator.SetStringVariable("CBK_AppFileName", m_strAppFileName);
  if (m_bDesktopMode) m_nAlwaysOnTop = 0;
  ModifyStyle(0, WS_CLIPCHILDREN);
  CDialog::OnInitDialog();
  m_wndBubble.SetFontSize(10);
  m_wndBubble.Create(this);
  CreateInputFocusWindow();
  g_pMainDlg = this;

  // The window manager's menu has no "Size" and "Maximize"; without the minimise box it keeps
  // "Close" only, and a window without a caption has no frame to move it by.
  DWORD remove = WS_MAXIMIZEBOX;
  if (!m_bMinimizeBox) remove |= WS_MINIMIZEBOX;
  if (!m_bCaption) remove |= WS_CAPTION;
  ModifyStyle(remove, 0);
  if (m_backdrop) SetOwner(&m_backdrop->m_dlg);

  const CWnd* zOrder = m_bDesktopMode ? &wndBottom : m_nAlwaysOnTop ? &wndTopMost : &wndTop;
  SizeToPage(zOrder, SWP_NOMOVE | (m_bDesktopMode ? SWP_NOACTIVATE : 0));
  PlaceWindow();
  GetClientRect(&m_rcClient);

  SetWindowText(m_strTitle);
  if (m_pBackdropWnd) m_pBackdropWnd->SetCaption(m_strTitle);
  if (!m_bCaption && m_bShaped) UpdateWindowShape();
  if (!m_strStartPage.empty()) m_pages.GoToPageByName(m_strStartPage, true);
  ApplyPriority();

  LoadCustomCursors();
  ApplyAlternatesForPalette();
  if (m_pModules) {
    m_pModules->InitPlugins();
    m_pModules->RefreshPageState();
    m_pModules->UpdateDateTimeVariables();
  }
  UpdateCursor();
  if (m_bKiosk) StartKioskMode();
  if (m_pModules) m_pModules->ApplyCommandLine();
  if (m_bDesktopMode) {
    m_nAlwaysOnTop = 0;
    KeepBelowOtherWindows(TRUE);
  }
  if (m_pModules) m_pModules->StartPageScript(kStartScriptDelayMs);
  SetTimer(kDateTimeTimer, kDateTimePeriodMs);
  return TRUE;
}

void CPlayerDlg::SizeToPage(const CWnd* insertAfter, UINT flags) {
  RECT window, client;
  GetWindowRect(&window);
  GetClientRect(&client);
  // The page is the client area; the frame, when there is one, comes on top of it.
  int cx = m_cxPage, cy = m_cyPage;
  if (GetStyle() & WS_CAPTION) {
    cx += window.Width() - client.Width();
    cy += window.Height() - client.Height();
  }
  SetWindowPos(insertAfter, 0, 0, cx, cy, flags);
}

void CPlayerDlg::PlaceWindow() {
  if (m_bRememberPosition) {
    const int x = theApp.GetProfileInt(m_strProfileSection, "X", -1);
    const int y = theApp.GetProfileInt(m_strProfileSection, "Y", -1);
    RECT window;
    GetWindowRect(&window);
    // A position that is not set, that no window of this size can take (its far edge would
    // overflow) or that lies off every screen centres the window.
    const int64_t right = int64_t{x} + window.Width(), bottom = int64_t{y} + window.Height();
    if (x < 0 || y < 0 || right > INT_MAX || bottom > INT_MAX ||
        !IsOnAnyScreen(RECT{x, y, static_cast<int>(right), static_cast<int>(bottom)}))
      CenterWindow();
    else
      MoveWindowTo(x, y);
    return;
  }
  RECT window;
  GetWindowRect(&window);
  MoveWindowTo((m_cxScreen - window.Width()) / 2, (m_cyScreen - window.Height()) / 2);
}

void CPlayerDlg::MoveWindowTo(int x, int y) {
  const UINT flags = SWP_NOSIZE | SWP_NOZORDER;
  if (x == 0 && y == 0) {
    // Placed once the modal loop runs, after the window has been shown.
    m_pPendingWindowPos = std::make_unique<CWindowPosRequest>(CWindowPosRequest{nullptr, 0, 0, 0, 0, flags});
    PostMessage(WM_APPLY_WINDOW_POS);
    return;
  }
  SetWindowPos(nullptr, x, y, 0, 0, flags);
}

void CPlayerDlg::ApplyAlternatesForPalette() {
  CScreenDC screen;
  if (!(screen.GetDeviceCaps(RASTERCAPS) & RC_PALETTE)) return;
  if (m_nPaletteAlternate == 1) {
    const std::string path = m_pModules ? m_pModules->ExpandPath(m_strAltDocument) : m_strAltDocument;
    OpenDocument(path);
    Invalidate(FALSE);
  } else if (m_nPaletteAlternate == 2) {
    m_pages.GoToPageByName(m_strAltPage, true);
  }
}
