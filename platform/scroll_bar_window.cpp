/*
 * Wraps a QScrollBar in a child window that reports each handled use of the bar and leaves the
 * position to the parent. Toolkit signals reach the handlers made in Create, which turn them into
 * SB_ codes for Scroll; Scroll calls WindowProc, and that sends the message to the parent. The
 * parent answers with SetScrollInfo or SetScrollPos, which clamp the values kept in Impl::info and
 * copy them to the control through Impl::Show. Impl::info is thus the reference, and the control
 * is a view of it.
 */
#include "platform/scroll_bar_window.h"

#include <QEvent>
#include <QScrollBar>
#include <algorithm>
#include <optional>

#include "platform/drawing/drawing_qt.h"
#include "platform/message_loop.h"
#include "platform/system_metrics.h"
#include "platform/window_qt.h"

namespace {

// A release of the mouse that ends a use of the arrows or the track.
class ReleaseWatcher : public QObject {
 public:
  explicit ReleaseWatcher(CScrollBarWnd* wnd) : m_wnd(wnd) {}
  bool eventFilter(QObject* watched, QEvent* e) override {
    // The filter runs before the control handles the release, so after a drag the thumb still
    // counts as down; that case is left to the sliderReleased handler, which sends its own
    // SB_ENDSCROLL.
    if (e->type() == QEvent::MouseButtonRelease && !static_cast<QScrollBar*>(watched)->isSliderDown())
      m_wnd->Scroll(SB_ENDSCROLL);
    return false;
  }

 private:
  CScrollBarWnd* m_wnd;
};

}  // namespace

struct CScrollBarWnd::Impl {
  int bar = SB_HORZ;
  UINT id = 0;
  SCROLLINFO info;
  QScrollBar* control = nullptr;  // owned by the window's widget
  std::unique_ptr<ReleaseWatcher> watcher;
  std::optional<CRgn> region;
  bool updating = false;  // the toolkit's signals while the layer sets the control

  int Thickness() const { return GetSystemMetrics(bar == SB_HORZ ? SM_CYHSCROLL : SM_CXVSCROLL); }
  int MaxPos() const {
    // With nMax 99 and nPage 10 the last position is 90, where the page covers 90 to 99; nPage 0
    // gives 99. A page longer than the range puts the result below nMin.
    return info.nMax - std::max(static_cast<int>(info.nPage) - 1, 0);
  }
  void Layout(QWidget* window) {
    if (!control) return;
    const int t = Thickness();
    if (bar == SB_HORZ)
      control->setGeometry(0, std::max(0, window->height() - t), window->width(), t);
    else
      control->setGeometry(std::max(0, window->width() - t), 0, t, window->height());
  }
  void Show() {
    if (!control) return;
    updating = true;
    // The range goes in before the value, as the control clamps a value to its current range. When
    // the page covers everything, the range shrinks to nMin alone.
    control->setRange(info.nMin, std::max(info.nMin, MaxPos()));
    control->setPageStep(static_cast<int>(std::max<UINT>(info.nPage, 1)));
    control->setSingleStep(1);
    control->setValue(info.nPos);
    updating = false;
  }
};

CScrollBarWnd::CScrollBarWnd() : m_bar(std::make_unique<Impl>()) {}

CScrollBarWnd::~CScrollBarWnd() = default;

bool CScrollBarWnd::Create(CWnd* parent, const RECT& rect, int bar, UINT id) {
  if (!parent || !CWnd::Create(parent, rect)) return false;
  m_bar->bar = bar;
  m_bar->id = id;
  QWidget* window = WindowWidget(*this);
  auto* control = new QScrollBar(bar == SB_HORZ ? Qt::Horizontal : Qt::Vertical, window);
  m_bar->control = control;
  m_bar->watcher = std::make_unique<ReleaseWatcher>(this);
  control->installEventFilter(m_bar->watcher.get());
  QObject::connect(control, &QAbstractSlider::actionTriggered, control, [this, control](int action) {
    if (m_bar->updating) return;
    int code = -1;
    switch (action) {
      case QAbstractSlider::SliderSingleStepSub: code = SB_LINEUP; break;
      case QAbstractSlider::SliderSingleStepAdd: code = SB_LINEDOWN; break;
      case QAbstractSlider::SliderPageStepSub: code = SB_PAGEUP; break;
      case QAbstractSlider::SliderPageStepAdd: code = SB_PAGEDOWN; break;
      case QAbstractSlider::SliderToMinimum: code = SB_TOP; break;
      case QAbstractSlider::SliderToMaximum: code = SB_BOTTOM; break;
      case QAbstractSlider::SliderMove: Scroll(SB_THUMBTRACK, control->sliderPosition()); return;
      default: return;
    }
    // The thumb stays until the parent moves it.
    control->setSliderPosition(m_bar->info.nPos);
    Scroll(code);
  });
  QObject::connect(control, &QAbstractSlider::sliderReleased, control, [this, control] {
    // Read before any message goes out, as the parent may move the control in reply.
    const int position = control->sliderPosition();
    Scroll(SB_THUMBPOSITION, position);
    Scroll(SB_ENDSCROLL);
    // If the thumb was dragged to 40 and the parent kept nPos at 25, this puts it back at 25.
    m_bar->Show();
  });
  m_bar->Layout(window);
  m_bar->Show();
  control->show();
  return true;
}

int CScrollBarWnd::GetBar() const { return m_bar->bar; }

UINT CScrollBarWnd::GetDlgCtrlID() const { return m_bar->id; }

void CScrollBarWnd::GetClientRect(RECT* rect) const {
  CWnd::GetClientRect(rect);
  if (!IsWindow()) return;
  const int t = m_bar->Thickness();
  if (m_bar->bar == SB_HORZ)
    rect->bottom = std::max<LONG>(0, rect->bottom - t);
  else
    rect->right = std::max<LONG>(0, rect->right - t);
}

void CScrollBarWnd::GetRectInParent(RECT* rect) const {
  *rect = RECT{};
  QWidget* w = WindowWidget(const_cast<CScrollBarWnd&>(*this));
  if (!w) return;
  // QRect::right() is left + width - 1 while the right edge of a RECT is exclusive, so the edges
  // are computed from the size.
  const QRect g = w->geometry();
  *rect = RECT{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
}

int CScrollBarWnd::SetScrollInfo(const SCROLLINFO& info, BOOL redraw) {
  SCROLLINFO& s = m_bar->info;
  if (info.fMask & SIF_RANGE) {
    s.nMin = info.nMin;
    s.nMax = info.nMax;
  }
  if (info.fMask & SIF_PAGE) s.nPage = info.nPage;
  if (info.fMask & SIF_POS) s.nPos = info.nPos;
  // Runs even when only the range or page changed, since the old position may now lie outside.
  // nMin is applied last and wins: with range 0 to 9 and nPage 20, MaxPos is -10 and the position
  // becomes 0.
  s.nPos = std::max(s.nMin, std::min(s.nPos, m_bar->MaxPos()));
  m_bar->Show();
  return s.nPos;
}

BOOL CScrollBarWnd::GetScrollInfo(SCROLLINFO* info) const {
  if (!info || !(info->fMask & SIF_ALL)) return FALSE;
  const SCROLLINFO& s = m_bar->info;
  if (info->fMask & SIF_RANGE) {
    info->nMin = s.nMin;
    info->nMax = s.nMax;
  }
  if (info->fMask & SIF_PAGE) info->nPage = s.nPage;
  if (info->fMask & SIF_POS) info->nPos = s.nPos;
  if (info->fMask & SIF_TRACKPOS) info->nTrackPos = s.nTrackPos;
  return TRUE;
}

int CScrollBarWnd::SetScrollPos(int pos, BOOL redraw) {
  const int old = m_bar->info.nPos;
  SCROLLINFO info;
  info.fMask = SIF_POS;
  info.nPos = pos;
  SetScrollInfo(info, redraw);
  return old;
}

int CScrollBarWnd::GetScrollPos() const { return m_bar->info.nPos; }

BOOL CScrollBarWnd::SetWindowRgn(const CRgn* region, BOOL redraw) {
  QWidget* w = WindowWidget(*this);
  if (!w) return FALSE;
  if (!region) {
    m_bar->region.reset();
    w->clearMask();
  } else {
    m_bar->region = *region;
    // An empty mask would show the whole window; a mask outside it shows none of it.
    w->setMask(region->IsEmpty() ? QRegion(-1, -1, 1, 1) : region->Data().region);
  }
  if (redraw) w->update();
  return TRUE;
}

int CScrollBarWnd::GetWindowRgn(CRgn* region) const {
  if (!IsWindow() || !region || !m_bar->region) return RGN_ERROR;
  *region = *m_bar->region;
  return region->IsCreated() ? region->Kind() : RGN_ERROR;
}

void CScrollBarWnd::Scroll(int code, int thumbPosition) {
  if (!IsWindow()) return;
  // Stored before the message goes out: wParam has only 16 bits for the position, so 70000 arrives
  // as 4464, and the parent can get the full value from GetScrollInfo with SIF_TRACKPOS.
  if (code == SB_THUMBTRACK || code == SB_THUMBPOSITION) m_bar->info.nTrackPos = thumbPosition;
  const UINT message = m_bar->bar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL;
  WindowProc(message, MAKEWPARAM(code, thumbPosition), 0);
}

LRESULT CScrollBarWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if ((message == WM_HSCROLL || message == WM_VSCROLL) && GetParent())
    ::SendMessage(GetParent(), message, wParam, reinterpret_cast<LPARAM>(this));
  if (message == WM_SIZE) m_bar->Layout(WindowWidget(*this));
  return CWnd::WindowProc(message, wParam, lParam);
}
