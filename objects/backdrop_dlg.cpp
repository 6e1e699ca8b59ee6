/*
 * Covers the screen or its work area with a colour and, if there is one, a picture. Create makes
 * the window and runs OnInitDialog, which sizes it through FitToScreen before showing it. Later
 * size and settings messages reach FitToScreen through WindowProc, and it stores the screen size
 * that Draw fills. Before the first FitToScreen that size is 0 by 0.
 */
#include "objects/backdrop_dlg.h"

#include "imaging/img_bridge.h"
#include "platform/application.h"
#include "platform/display_mode.h"
#include "platform/drawing/dc.h"
#include "platform/drawing/window_dc.h"
#include "platform/message_loop.h"
#include "platform/popup_window.h"

CBackdropDlg::~CBackdropDlg() { DestroyWindow(); }

BOOL CBackdropDlg::Create() {
  if (IsWindow()) return TRUE;
  if (!CWnd::Create(nullptr, GetScreenRect())) return FALSE;
  MakeBackdropWindow(*this);
  OnInitDialog();
  return TRUE;
}

BOOL CBackdropDlg::OnInitDialog() {
  FitToScreen();
  ShowWindow(SW_SHOWNOACTIVATE);
  return TRUE;
}

// Draw asks the bitmap itself for its size, so the two stored numbers have no effect on painting.
void CBackdropDlg::SetPicture(const BYTE* pixels, int width, int height) {
  m_cxPicture = width;
  m_cyPicture = height;
  if (!pixels) return;
  m_hbmPicture = ImgRgbToHbitmap(pixels, static_cast<UINT>(width), static_cast<UINT>(height), nullptr);
}

void CBackdropDlg::DeletePicture() { m_hbmPicture.DeleteObject(); }

void CBackdropDlg::FitToScreen() {
  if (!IsWindow() || IsIconic()) return;
  const int cx = GetSystemMetrics(SM_CXSCREEN), cy = GetSystemMetrics(SM_CYSCREEN);
  // Compared before the members take the new size; afterwards the two would be equal on every
  // call.
  const bool sameScreen = cx == m_cxScreen && cy == m_cyScreen;
  m_cxScreen = cx;
  m_cyScreen = cy;
  if (m_bFullScreen) {
    if (sameScreen) return;
    SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
    return;
  }
  const RECT area = GetWorkArea();
  RECT now;
  GetWindowRect(&now);
  // SetWindowPos raises WM_WINDOWPOSCHANGED, which leads back here through WindowProc; once the
  // rectangle is equal, this test ends the cycle.
  if (now == area) return;
  SetWindowPos(nullptr, area.left, area.top, area.Width(), area.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

void CBackdropDlg::Draw(CDC& dc) {
  dc.FillSolidRect(RECT{0, 0, m_cxScreen, m_cyScreen}, m_clrBack);
  if (m_hbmPicture.IsNull()) return;
  const SIZE size = m_hbmPicture.GetSize();
  const int w = size.cx, h = size.cy;
  if (w <= 0 || h <= 0) return;
  if (m_nPictureMode == 2) {
    UINT cx = 0, cy = 0;
    CRgbBuffer pixels = ImgHbitmapToRgb(m_hbmPicture, &cx, &cy, nullptr);
    if (pixels) ImgDrawRgb(&dc, pixels.Bytes(), cx, cy, 0, 0, m_cxScreen, m_cyScreen);
    return;
  }
  CDC memory;
  if (!memory.CreateCompatibleDC(&dc)) return;
  memory.SetMapMode(dc.GetMapMode());
  CBitmap old = memory.SelectObject(m_hbmPicture);
  if (m_nPictureMode == 1) {
    // One tile more than fits whole, so that the right and bottom edges are covered: for a width
    // of 1920 and tiles of 256, 2177 / 256 gives 8 columns, which reach 2048.
    const int columns = (m_cxScreen + w + 1) / w, rows = (m_cyScreen + h + 1) / h;
    for (int row = 0; row < rows; ++row)
      for (int column = 0; column < columns; ++column)
        dc.BitBlt(column * w, row * h, w, h, &memory, 0, 0, SRCCOPY);
  } else {
    dc.BitBlt(0, 0, w, h, &memory, 0, 0, SRCCOPY);
  }
  memory.SelectObject(old);
}

void CBackdropDlg::OnPaint() {
  CPaintDC dc(this);
  Draw(dc);
}

LRESULT CBackdropDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SETTINGCHANGE || message == WM_WINDOWPOSCHANGED || message == WM_DISPLAYCHANGE) {
    FitToScreen();
    return 0;
  }
  const LRESULT result = CDialog::WindowProc(message, wParam, lParam);
  if (message == WM_ACTIVATE) OnActivate(static_cast<UINT>(wParam));
  return result;
}

void CBackdropDlg::OnActivate(UINT state) {
  // Brought back from the task bar: the backdrop covers the screen again with the project on top.
  if ((state != WA_ACTIVE && state != WA_CLICKACTIVE) || !IsIconic()) return;
  ShowWindow(SW_SHOWMAXIMIZED);
  // Maximising activates the backdrop, so the main window is brought forward after it.
  if (CWnd* main = AfxGetMainWnd(); main && main != this) main->SetForegroundWindow();
}
