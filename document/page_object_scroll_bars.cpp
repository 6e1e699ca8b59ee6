// The scroll-bar windows of a picture that does not fit its frame: children of the main window
// whose bar lies just below (or right of) the frame, and what their notifications do.
#include "document/page_object.h"
#include "document/page_object_types.h"
#include "platform/application.h"

namespace {

// Makes up to two scroll-bar windows for a picture, keeps them placed and clipped at the frame,
// and turns their notifications into picture offsets. CreateScrollBars drops the old bars, then
// makes, positions, clips and shows the new ones. OnHScroll and OnVScroll have NewBarPosition work
// out an offset and give it to ScrollImageTo, which limits it, moves the bar and stores it. For a
// picture larger than its frame the bar's scale is reversed, with the position being nMin minus
// the offset, and each function that converts between the two must keep to that.
constexpr UINT kScrollBarId = 16418;

// A bar for a picture w long in a frame W long, at the offset.
SCROLLINFO BarInfo(int frame, int picture, int offset) {
  SCROLLINFO info;
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  info.nMax = frame - 1;
  // A frame of 100 and a picture of 300 give the range -200 to 99 with page 100, so positions run
  // from -200 to 0: offset 0 shows as -200, and offset -200 as 0.
  if (frame < picture) {
    info.nMin = frame - picture;
    info.nPage = static_cast<UINT>(frame);
    info.nPos = (frame - picture) - offset;
  } else {
    // A smaller picture moves inside the frame and the position is the offset itself: frame 100
    // and picture 40 give positions 0 to 60.
    info.nMin = 0;
    info.nPage = static_cast<UINT>(picture);
    info.nPos = offset;
  }
  return info;
}

// Returns null when the window cannot be created; the other methods therefore test each bar before
// using it.
std::unique_ptr<CScrollBarWnd> MakeBar(CWnd* parent, const RECT& rect, int bar, const SCROLLINFO& info) {
  auto wnd = std::make_unique<CScrollBarWnd>();
  if (!wnd->Create(parent, rect, bar, kScrollBarId)) return nullptr;
  wnd->SetScrollInfo(info, TRUE);
  return wnd;
}

}  // namespace

void CPageObject::CreateScrollBars(const CRgn* region) {
  // The old bars go even when the checks below then return without making new ones.
  DestroyScrollBars();
  int w, h;
  CWnd* main = AfxGetMainWnd();
  if (!ShownImage(&w, &h) || !NeedsScrollBars() || !main || !main->IsWindow()) return;
  const RECT& f = m_rect;
  // A side where picture and frame are equal has nothing to scroll and gets no bar.
  if (f.Width() != w)
    m_pHScrollBar = MakeBar(main, RECT{f.left, f.bottom - 100, f.right, f.bottom}, SB_HORZ,
                            BarInfo(f.Width(), w, m_nScrollX));
  if (f.Height() != h)
    m_pVScrollBar = MakeBar(main, RECT{f.right - 100, f.top, f.right, f.bottom}, SB_VERT,
                            BarInfo(f.Height(), h, m_nScrollY));
  PositionScrollBars();
  ClipScrollBars(region);
  for (CScrollBarWnd* bar : {m_pHScrollBar.get(), m_pVScrollBar.get()})
    if (bar) bar->ShowWindow(m_bHidden ? SW_HIDE : SW_SHOW);
}

void CPageObject::DestroyScrollBars() {
  for (auto* bar : {&m_pHScrollBar, &m_pVScrollBar}) {
    if (*bar) (*bar)->DestroyWindow();
    bar->reset();
  }
}

void CPageObject::PositionScrollBars() {
  const UINT flags = SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;
  RECT client;
  if (m_pHScrollBar) {
    m_pHScrollBar->GetClientRect(&client);
    // The client area's lower edge is set on the frame's lower edge, so the bar, which lies
    // outside the client area, falls just below the frame. The zero sizes are ignored because of
    // SWP_NOSIZE.
    m_pHScrollBar->SetWindowPos(nullptr, m_rect.left, m_rect.bottom - client.Height(), 0, 0, flags);
  }
  if (m_pVScrollBar) {
    m_pVScrollBar->GetClientRect(&client);
    m_pVScrollBar->SetWindowPos(nullptr, m_rect.right - client.Width(), m_rect.top, 0, 0, flags);
  }
}

void CPageObject::ClipScrollBars(const CRgn* region) {
  for (CScrollBarWnd* bar : {m_pHScrollBar.get(), m_pVScrollBar.get()}) {
    if (!bar) continue;
    RECT window, client;
    bar->GetRectInParent(&window);
    bar->GetClientRect(&client);
    // The bar alone: the window less its client area, less what lies above it.
    CRgn shown, clientArea;
    shown.CreateRectRgnIndirect(window);
    clientArea.CreateRectRgn(window.left, window.top, window.left + client.Width(), window.top + client.Height());
    shown.CombineRgn(&shown, &clientArea, RGN_DIFF);
    if (region) shown.CombineRgn(&shown, region, RGN_DIFF);
    // A window region counts from the window's own corner, while the subtractions above need the
    // parent's coordinates, so the shift comes last.
    shown.OffsetRgn(-window.left, -window.top);
    CRgn current;
    // A region that is already set is not set again, which spares a redraw.
    if (bar->GetWindowRgn(&current) != RGN_ERROR && current == shown) continue;
    bar->SetWindowRgn(&shown, TRUE);
  }
}

namespace {

// The new position of a bar for a notification code; false when the bar cannot be read.
bool NewBarPosition(CScrollBarWnd& bar, int offset, int code, int* newOffset) {
  SCROLLINFO info;
  info.fMask = SIF_ALL;
  if (!bar.GetScrollInfo(&info)) return false;
  const bool reversed = info.nMin < 0;
  // The same formula converts both ways. With nMin -200, offset -50 is position -150; one line
  // down gives -149, which turns back into offset -51.
  int p = reversed ? info.nMin - offset : offset;
  const int page = static_cast<int>(info.nPage);
  switch (code) {
    case SB_LINEUP: p -= 1; break;
    case SB_LINEDOWN: p += 1; break;
    case SB_PAGEUP: p -= page; break;
    case SB_PAGEDOWN: p += page; break;
    case SB_THUMBTRACK: p = info.nTrackPos; break;
    case SB_TOP: p = info.nMin; break;
    // The last position leaves one full page in view: for -200 to 99 with page 100 it is 0.
    case SB_BOTTOM: p = info.nMax - page + 1; break;
    default: break;
  }
  *newOffset = reversed ? info.nMin - p : p;
  // The result may lie outside the range: a line up from -200 gives offset 1, which ScrollImageTo
  // brings back to 0.
  return true;
}

void InvalidateFrame(const RECT& rect) {
  if (CWnd* main = AfxGetMainWnd()) main->InvalidateRect(&rect, TRUE);
}

}  // namespace

void CPageObject::OnHScroll(int code) {
  int x;
  if (m_nType != OBJ_BITMAP || m_bStretch || !m_pHScrollBar || !NewBarPosition(*m_pHScrollBar, m_nScrollX, code, &x))
    return;
  // The other direction keeps its offset. Centred or aspect-fitted pictures are centred again
  // instead of following the bar.
  ScrollImageTo(x, m_nScrollY);
  InvalidateFrame(m_rect);
}

void CPageObject::OnVScroll(int code) {
  int y;
  if (m_nType != OBJ_BITMAP || m_bStretch || !m_pVScrollBar || !NewBarPosition(*m_pVScrollBar, m_nScrollY, code, &y))
    return;
  ScrollImageTo(m_nScrollX, y);
  InvalidateFrame(m_rect);
}
