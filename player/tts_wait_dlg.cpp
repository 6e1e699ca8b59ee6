/*
 * Shows a borderless window of fixed size that paints its whole client area itself, black with two
 * lines of white text.
 */
#include "player/tts_wait_dlg.h"

#include <cstdio>

#include "platform/drawing/window_dc.h"

namespace {

// 152 x 26 dialog units of an 8-point "MS Sans Serif" dialog (base units 6 x 13 pixels).
constexpr int kWidth = 152 * 6 / 4;
// 26 * 13 / 8 is 42.25, cut to 42 pixels.
constexpr int kHeight = 26 * 13 / 8;

}  // namespace

BOOL CTtsWaitDlg::Create() {
  if (!CWnd::Create(nullptr, RECT{0, 0, kWidth, kHeight})) return FALSE;
  ModifyStyle(WS_CAPTION | WS_SYSMENU, 0);
  return TRUE;
}

void CTtsWaitDlg::OnPaint() {
  CPaintDC dc(this);
  RECT client;
  GetClientRect(&client);
  dc.FillSolidRect(client, RGB(0, 0, 0));
  LOGFONT lf{};
  lf.lfHeight = -11;  // 8 points
  std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", "MS Sans Serif");
  CFont font;
  font.CreateFontIndirect(&lf);
  CFont old = dc.SelectObject(font);
  dc.SetTextColor(RGB(255, 255, 255));
  dc.SetBkMode(TRANSPARENT);
  dc.TextOut(10, 5, "Starting Text-To-Speech Engine.");
  dc.TextOut(10, 22, "Please Wait...");
  // font is declared after dc and so is destroyed first; it must be out of the dc by then.
  dc.SelectObject(old);
}
