// A scroll-bar window: a child window whose non-client part is one standard scroll bar, as thick as
// the system's scroll bars, along its bottom edge (SB_HORZ, a WS_HSCROLL window) or its right edge
// (SB_VERT, WS_VSCROLL). Like a Windows scroll bar it does not move its own thumb: each use of the
// bar sends WM_HSCROLL or WM_VSCROLL to the parent window, with the SB_ code in the low word of
// wParam (and the thumb position in the high word for SB_THUMBPOSITION and SB_THUMBTRACK) and the
// bar window itself as lParam, and the parent sets the new position.
#pragma once
#include <memory>

#include "platform/drawing/region.h"
#include "platform/window.h"

constexpr UINT WM_HSCROLL = 0x0114;
constexpr UINT WM_VSCROLL = 0x0115;

constexpr int SB_HORZ = 0;
constexpr int SB_VERT = 1;

constexpr int SB_LINEUP = 0;
constexpr int SB_LINELEFT = 0;
constexpr int SB_LINEDOWN = 1;
constexpr int SB_LINERIGHT = 1;
constexpr int SB_PAGEUP = 2;
constexpr int SB_PAGELEFT = 2;
constexpr int SB_PAGEDOWN = 3;
constexpr int SB_PAGERIGHT = 3;
constexpr int SB_THUMBPOSITION = 4;
constexpr int SB_THUMBTRACK = 5;
constexpr int SB_TOP = 6;
constexpr int SB_LEFT = 6;
constexpr int SB_BOTTOM = 7;
constexpr int SB_RIGHT = 7;
constexpr int SB_ENDSCROLL = 8;

constexpr UINT SIF_RANGE = 0x0001;
constexpr UINT SIF_PAGE = 0x0002;
constexpr UINT SIF_POS = 0x0004;
constexpr UINT SIF_DISABLENOSCROLL = 0x0008;
constexpr UINT SIF_TRACKPOS = 0x0010;
constexpr UINT SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;

struct SCROLLINFO {
  UINT cbSize = sizeof(SCROLLINFO);
  UINT fMask = 0;
  int nMin = 0;
  int nMax = 0;
  UINT nPage = 0;
  int nPos = 0;
  int nTrackPos = 0;
};

class CScrollBarWnd : public CWnd {
 public:
  CScrollBarWnd();
  ~CScrollBarWnd() override;

  // rect: the whole window, bar included, in the parent's client area; made hidden.
  bool Create(CWnd* parent, const RECT& rect, int bar, UINT id);
  int GetBar() const;
  UINT GetDlgCtrlID() const;

  // The client area is the window less its bar: (0, 0, width, height - bar) for SB_HORZ.
  void GetClientRect(RECT* rect) const;
  // The window's rectangle in its parent's client coordinates.
  void GetRectInParent(RECT* rect) const;

  // As SetScrollInfo: the fields that fMask names change, the position is kept within
  // nMin .. nMax - max(nPage - 1, 0). Returns the position.
  int SetScrollInfo(const SCROLLINFO& info, BOOL redraw = TRUE);
  BOOL GetScrollInfo(SCROLLINFO* info) const;  // the fields that info->fMask names
  int SetScrollPos(int pos, BOOL redraw = TRUE);  // the old position
  int GetScrollPos() const;

  // The window's shape, in window coordinates; an empty region leaves nothing of the window shown
  // (which the layer's top-level windows refuse). GetWindowRgn: RGN_ERROR while it has none.
  BOOL SetWindowRgn(const CRgn* region, BOOL redraw);
  int GetWindowRgn(CRgn* region) const;

  // What a use of the bar sends: code and, for SB_THUMBPOSITION and SB_THUMBTRACK, the position.
  void Scroll(int code, int thumbPosition = 0);

  // WM_HSCROLL and WM_VSCROLL go on to the parent with this window as lParam, then to the default.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_bar;
};
