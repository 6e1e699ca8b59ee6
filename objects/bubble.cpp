/*
 * Shows a small text window near the pointer after a rest, and hides it when the pointer moves
 * off. Track stores the text and point and starts a timer; OnTimer then passes them to ShowAt,
 * which sizes the window through SetText, keeps it on the desktop and shows it. m_bPending stays
 * TRUE while the hint is visible, so it means that a hint is waiting or showing, and Cancel and
 * CheckPointer rely on that. All instances measure and paint with one shared font.
 */
#include "objects/bubble.h"

#include <cstdlib>

#include "platform/drawing/dc.h"
#include "platform/drawing/gdi_objects.h"
#include "platform/drawing/window_dc.h"
#include "platform/mul_div.h"
#include "platform/popup_window.h"

namespace {

constexpr uintptr_t kShowTimer = 2;
constexpr UINT kRestMs = 500;
constexpr int kBelowPointer = 20;
constexpr int kKeepDistance = 5;
constexpr int kBorder = 1;  // SM_CXBORDER, SM_CYBORDER
constexpr int kPixelsPerInch = 96;

// The font that all hints share, made once.
struct SharedFont {
  CFont font;
  int lineHeight = 0;
};
// The first Create fixes the size for all hints; a SetFontSize after that has no effect on this
// font.
SharedFont* g_sharedFont = nullptr;

}  // namespace

CBubble::~CBubble() = default;

BOOL CBubble::Create(CWnd* owner) {
  if (!CWnd::Create(nullptr, RECT{0, 0, 0, 0})) return FALSE;
  MakeHintWindow(*this);
  m_pOwner = owner;
  if (!g_sharedFont) {
    g_sharedFont = new SharedFont;
    LOGFONT lf;
    // m_nFontSize holds the points negated, so this turns them positive again: 8 points give 8 *
    // 96 / 72, rounded to 11 pixels. A negative height would mean the character height instead.
    lf.lfHeight = MulDiv(-m_nFontSize, kPixelsPerInch, 72);  // a cell height
    lf.lfCharSet = 1;                                         // DEFAULT_CHARSET
    lf.lfClipPrecision = 2 | 0x10;                            // CLIP_STROKE_PRECIS | CLIP_LH_ANGLES
    lf.lfPitchAndFamily = 0x20;                               // FF_SWISS
    g_sharedFont->font.CreateFontIndirect(&lf);
  }
  m_bCreated = TRUE;
  return TRUE;
}

int CBubble::GetLineHeight() const {
  if (!g_sharedFont) return 0;
  // Measured when first asked, so that making the window needs no font lookup.
  if (g_sharedFont->lineHeight == 0) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(g_sharedFont->font);
    TEXTMETRIC tm;
    dc.GetTextMetrics(&tm);
    g_sharedFont->lineHeight = tm.tmHeight + tm.tmExternalLeading + 6 * kBorder;
  }
  return g_sharedFont->lineHeight;
}

// Leaves m_bPending alone, because ShowAt calls this just before it shows the pending text.
void CBubble::Hide() {
  if (!m_bShown) return;
  m_bShown = FALSE;
  ShowWindow(SW_HIDE);
}

void CBubble::Cancel() {
  if (!m_bPending) return;
  Hide();
  KillTimer(kShowTimer);
  m_bPending = FALSE;
}

void CBubble::Track(int x, int y, const std::string& text) {
  if (!m_bPending) {
    m_strPending = text;
    m_ptTrack = POINT{x, y};
    m_bPending = TRUE;
    SetTimer(kShowTimer, kRestMs);
    return;
  }
  // The timer is not restarted, so repeated calls over one object do not delay its hint.
  if (text == m_strPending) return;
  // Stops a timer that may still run for the old text. It also clears m_bPending, which therefore
  // has to be set again below.
  Cancel();
  m_strPending = text;
  m_ptTrack = POINT{x, y};
  m_bPending = TRUE;
  ShowPendingBelowPoint();
}

void CBubble::CheckPointer(int x, int y) {
  if (!m_bPending) return;
  if (std::abs(x - m_ptTrack.x) <= kKeepDistance && std::abs(y - m_ptTrack.y) <= kKeepDistance) {
    // The kept point follows each small move, so a slow drift never ends the hint: 100 to 105 to
    // 110 keeps it, while a jump from 100 to 106 hides it.
    m_ptTrack = POINT{x, y};
    return;
  }
  Hide();
  KillTimer(kShowTimer);
  m_bPending = FALSE;
}

void CBubble::OnTimer(uintptr_t id) {
  if (id != kShowTimer) return;
  // Timers repeat until killed, and this one is meant to fire once for each rest.
  KillTimer(kShowTimer);
  if (m_bPending)
    ShowPendingBelowPoint();
  else
    Hide();
}

void CBubble::ShowPendingBelowPoint() {
  POINT p = m_ptTrack;
  if (m_pOwner) m_pOwner->ClientToScreen(&p);
  ShowAt(p.x, p.y + kBelowPointer, m_strPending);
}

void CBubble::ShowAt(int x, int y, const std::string& text) {
  if (!m_bCreated) return;
  Hide();
  UpdateWindow();
  // Has to come before the edge tests, which use the width and height set here.
  SetText(text);
  const RECT desktop = m_bDesktopSet ? m_rcDesktop : GetScreenRect();
  if (y < 0) y = 0;
  if (y + m_cyWindow > desktop.bottom) y = desktop.bottom - m_cyWindow - 1;
  // With x = -300 and a width of 100 the left edge becomes 300 - 50 = 250, centred on 300. The
  // right edge is tested afterwards, so it holds for centred hints too.
  if (x < 0) x = -x - m_cxWindow / 2;
  if (x + m_cxWindow > desktop.right) x = desktop.right - m_cxWindow - 1;
  SetWindowPos(&wndTop, x, y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
  ShowWindow(SW_SHOWNOACTIVATE);
  m_bShown = TRUE;
  m_bPlaced = TRUE;
}

void CBubble::SetText(const std::string& text) {
  m_strText = text;
  SIZE extent;
  int lines = 1;
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  if (g_sharedFont) dc.SelectObject(g_sharedFont->font);
  const size_t feed = text.find('\n');
  if (feed == std::string::npos) {
    extent = dc.GetTextExtent(text);
  } else {
    // Two lines, measured by the part with more characters.
    const std::string first = text.substr(0, feed), second = text.substr(feed + 1);
    extent = dc.GetTextExtent(first.size() >= second.size() ? first : second);
    lines = 2;
  }
  // A text of 80 by 13 pixels gives a window of 86 by 17; with two lines the height is 13 * 2 + 4
  // = 30.
  m_cxWindow = extent.cx + 6 * kBorder;
  m_cyWindow = extent.cy * lines + 4;
  SetWindowPos(nullptr, 0, 0, m_cxWindow, m_cyWindow, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  Invalidate();
}

void CBubble::OnPaint() {
  CPaintDC dc(this);
  RECT client;
  GetClientRect(&client);
  dc.FillSolidRect(client, GetSysColor(COLOR_INFOBK));
  dc.FrameRect(client, CBrush(GetSysColor(COLOR_INFOTEXT)));  // the window's border
  if (g_sharedFont) dc.SelectObject(g_sharedFont->font);
  dc.SetTextAlign(TA_CENTER);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(GetSysColor(COLOR_INFOTEXT));
  const size_t feed = m_strText.find('\n');
  if (feed == std::string::npos) {
    const SIZE extent = dc.GetTextExtent(m_strText);
    // With TA_CENTER the x coordinate is the middle of the text, not its left end.
    dc.TextOut(client.right / 2, (client.bottom - extent.cy) / 2, m_strText);
    return;
  }
  const std::string first = m_strText.substr(0, feed), second = m_strText.substr(feed + 1);
  const SIZE extent = dc.GetTextExtent(first.size() >= second.size() ? first : second);
  // Two lines start at the top edge, so the 4 spare pixels from SetText stay below the second one.
  dc.TextOut(client.right / 2, 0, first);
  dc.TextOut(client.right / 2, extent.cy, second);
}
