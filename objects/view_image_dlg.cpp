/*
 * Turns a picture file into pixels held in memory and shows them in a pop-up, shrunk where they
 * exceed the screen. LoadImage fills the buffer and the two sizes that ShowSized and Draw read, so
 * it has to succeed first; with an empty buffer both return without doing anything. Painting
 * scales the stored pixels afresh each time, so the original is kept unchanged.
 */
#include "objects/view_image_dlg.h"

#include <algorithm>
#include <new>

#include "imaging/img_bridge.h"
#include "imaging/img_lib.h"
#include "platform/ascii_case.h"
#include "platform/display_mode.h"
#include "platform/drawing/window_dc.h"
#include "platform/message_box.h"
#include "platform/wait_cursor.h"

namespace {

// The mouse messages whose release hides the viewer.
constexpr UINT kLeftButtonUp = 0x0202;   // WM_LBUTTONUP
constexpr UINT kRightButtonUp = 0x0205;  // WM_RBUTTONUP

}  // namespace

BOOL CViewImageDlg::Create(CWnd* parent) {
  (void)parent;  // a pop-up of its own on the screen, as the main window may be hidden
  if (!CWnd::Create(nullptr, RECT{0, 0, 200, 150})) return FALSE;
  ModifyStyle(0, WS_CAPTION | WS_SYSMENU);
  SetWindowText("");
  return TRUE;
}

BOOL CViewImageDlg::LoadImage(const std::string& path) {
  CWaitCursor wait;
  UINT width = 0, height = 0;
  CRgbBuffer picture;
  if (EndsWithIgnoringAsciiCase(path, ".BMP"))
    picture = ImgLoadBmpFile(path.c_str(), &width, &height);
  else if (EndsWithIgnoringAsciiCase(path, ".JPG"))
    picture = ImgLoadJpegFile(path.c_str(), &width, &height);
  // Also reached when the path has neither ending, since picture is then still empty. The stored
  // picture is untouched up to here.
  if (!picture) {
    MessageBox("Cannot open image " + path);
    return FALSE;
  }
  m_pBits.clear();
  try {
    m_pBits.assign(picture.Bytes(), picture.Bytes() + picture.Size());
  } catch (const std::bad_alloc&) {
    // The old pixels are already gone, so the sizes are zeroed to match the empty buffer.
    m_pBits.clear();
    m_cxImage = m_cyImage = 0;
    MessageBox("Memory error. " + path);
    return FALSE;
  }
  m_cxImage = static_cast<int>(picture.Width());
  m_cyImage = static_cast<int>(picture.Height());
  return TRUE;
}

void CViewImageDlg::ShowSized() {
  if (m_pBits.empty()) return;
  const int cxScreen = GetSystemMetrics(SM_CXSCREEN), cyScreen = GetSystemMetrics(SM_CYSCREEN);
  RECT window, client;
  GetWindowRect(&window);
  GetClientRect(&client);
  // The frame is what the window has beyond its client area; adding it gives the client area the
  // picture's size.
  const int cxFrame = window.Width() - client.Width(), cyFrame = window.Height() - client.Height();
  int x = window.left, y = window.top;
  if (x + m_cxImage + cxFrame > cxScreen) x = cxScreen - m_cxImage - cxFrame;
  if (y + m_cyImage + cyFrame > cyScreen) y = cyScreen - m_cyImage - cyFrame;
  // A picture wider than the screen makes x negative above: 2000 plus a frame of 6 on a 1920
  // screen gives -86, which becomes 0.
  x = std::max(x, 0);
  y = std::max(y, 0);
  SetWindowPos(nullptr, x, y, std::min(m_cxImage + cxFrame, cxScreen),
               std::min(m_cyImage + cyFrame, cyScreen), SWP_NOZORDER);
}

// The height test uses the height already reduced for the width, so both limits hold. For
// 2000x1000 on 800x300 the ratio is 2: the width step gives 800x400, then the height step gives
// 600x300.
SIZE CViewImageDlg::DrawSize(int cxImage, int cyImage, int cxScreen, int cyScreen) {
  if (cxImage <= 0 || cyImage <= 0) return SIZE{0, 0};
  const double ratio = static_cast<double>(cxImage) / cyImage;
  double w = cxImage, h = cyImage;
  if (cxScreen < cxImage) {
    w = cxScreen;
    h = cxScreen / ratio;
  }
  if (cyScreen < h) {
    h = cyScreen;
    w = ratio * cyScreen;
  }
  return SIZE{static_cast<LONG>(w), static_cast<LONG>(h)};
}

void CViewImageDlg::Draw(CDC& dc, int cxScreen, int cyScreen) {
  if (m_pBits.empty()) return;
  const SIZE size = DrawSize(m_cxImage, m_cyImage, cxScreen, cyScreen);
  // Fractions are cut off, so a very flat or narrow picture can shrink to 0 in one direction.
  if (size.cx <= 0 || size.cy <= 0) return;
  CRgbBuffer scaled = CRgbBuffer::AllocateForOverwrite(static_cast<UINT>(size.cx), static_cast<UINT>(size.cy));
  if (!scaled) return;
  ImgResizeRgb(m_pBits.data(), static_cast<UINT>(m_cxImage), static_cast<UINT>(m_cyImage), scaled.Bytes(),
               scaled.Width(), scaled.Height());
  ImgDrawRgb(&dc, scaled.Bytes(), scaled.Width(), scaled.Height(), 0, 0, size.cx, size.cy);
}

void CViewImageDlg::OnPaint() {
  CPaintDC dc(this);
  Draw(dc, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
}

LRESULT CViewImageDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kLeftButtonUp || message == kRightButtonUp) {
    ShowWindow(SW_HIDE);
    return 0;
  }
  return CDialog::WindowProc(message, wParam, lParam);
}
