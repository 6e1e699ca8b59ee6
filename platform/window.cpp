/*
 * Puts each CWnd on a toolkit widget: widget events become messages to WindowProc, whose handlers
 * draw into an off-screen image that Paint then copies to the screen. A CWnd counts as an existing
 * window exactly while its m_widget is set, so one object can outlive its widget. Handlers may
 * destroy the window they run in, which is why pointers are tested again after a message.
 * InvalidateRect asks for a real paint, while ShowPaintBuffer asks only for a copy of the image,
 * and Paint tells the two apart by the regions they leave behind.
 */
#include "platform/window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QTimer>

#include "platform/font_resources.h"
#include "platform/key_state.h"
#include "platform/message_box.h"
#include "platform/message_queue.h"
#include "platform/text_codec.h"
#include "platform/window_qt.h"

namespace {

constexpr QRgb kDialogColour = qRgb(240, 240, 240);

// May still name a window whose widget went with its parent, so users of it ask IsWindow first.
CWnd* g_pCapture = nullptr;  // the window that holds the mouse capture

// RECT's right and bottom lie just outside the area, while QRect takes a width and height: left 10
// and right 30 give a width of 20.
QRect ToQRect(const RECT& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

}  // namespace

// The widget turns the toolkit's events into the window's messages.
class CWndWidget : public QWidget {
 public:
  CWndWidget(CWndImpl* impl, QWidget* parent) : QWidget(parent), m_impl(impl) {
    // Paint covers the exposed region from the buffer itself, so a background filled in by the
    // toolkit first would only flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    // Moves without a button reach the window too.
    setMouseTracking(true);
  }
  // A child goes with its parent's widget: its window no longer exists.
  ~CWndWidget() override;
  // Cuts the link before the widget goes. A widget waiting for its deferred deletion then sends no
  // more messages, and its destructor leaves the window alone.
  void Detach() { m_impl = nullptr; }
  int m_eventDepth = 0;

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  CWndImpl* m_impl;
};

class CWndImpl {
 public:
  explicit CWndImpl(CWnd* owner) : m_owner(owner) {}
  ~CWndImpl() { DestroyWidget(); }

  void DestroyWidget() {
    if (!m_widget) return;
    CWndWidget* w = m_widget;
    // Cleared before hide(), so that IsWindow is already false for whatever runs while the widget
    // is being hidden.
    m_widget = nullptr;
    w->Detach();
    w->hide();
    // A widget cannot be deleted inside its own event handler (closing from the close box).
    if (w->m_eventDepth > 0)
      w->deleteLater();
    else
      delete w;
  }

  void Paint(QPaintEvent* e) {
    // Subtracted before the handlers run: an area that OnPaint invalidates again stays recorded
    // for the next paint.
    m_invalid -= e->region();
    QSize size = m_widget->size();
    // The old picture is kept at the top left and new space gets the dialog colour. Going from
    // 100x100 to 150x100 leaves a strip 50 wide to fill; a smaller size crops. On the first paint
    // the buffer is a null image and there is nothing to copy.
    if (m_buffer.size() != size) {
      QImage grown(size, QImage::Format_RGB32);
      grown.fill(kDialogColour);
      QPainter copy(&grown);
      copy.drawImage(0, 0, m_buffer);
      copy.end();
      m_buffer = grown;
    }
    // Only what was shown from the buffer alone needs no new WM_PAINT.
    bool needsPaint = !(e->region() - m_flushOnly).isEmpty();
    m_flushOnly = QRegion();
    if (needsPaint) {
      // The handlers get the whole exposed region, not just the part that needs them: if 40 of 100
      // columns were only to be copied, WM_PAINT still covers all 100.
      m_paintRegion = e->region();
      // Taken and reset before the handlers, so an erase they ask for belongs to the next paint.
      bool erase = m_erase;
      m_erase = false;
      if (erase) m_owner->WindowProc(WM_ERASEBKGND, 0, 0);
      // The erase handler may have destroyed the window, so the widget is tested again.
      if (m_widget) m_owner->WindowProc(WM_PAINT, 0, 0);
      m_paintRegion = QRegion();
    }
    if (!m_widget) return;  // destroyed by its own handler
    // Opened only after the handlers are done, since they draw into the buffer and may remove the
    // widget.
    QPainter screen(m_widget);
    for (const QRect& r : e->region()) screen.drawImage(r.topLeft(), m_buffer, r);
  }

  CWnd* m_owner;
  CWndWidget* m_widget = nullptr;
  // Lasts from one paint to the next, so uncovered parts can be shown again and handlers may
  // redraw only a part.
  QImage m_buffer;
  QRegion m_paintRegion;
  // Areas ShowPaintBuffer wants copied from the buffer. A paint lying wholly inside them sends no
  // WM_PAINT.
  QRegion m_flushOnly;
  QRegion m_invalid;  // what InvalidateRect asked for and no paint has covered yet
  // A QPointer becomes null by itself when the owner's widget is deleted, so the delayed owner
  // hint in event() cannot use a dead widget.
  QPointer<QWidget> m_ownerWidget;  // the top-level window this one is owned by
  // Set by creation, by a resize and by an invalidation with erase; the next paint that sends
  // messages uses it up.
  bool m_erase = true;
  // Tells SetWindowPos to move the size limits as well, because a plain resize() is held within
  // them.
  bool m_fixedSize = false;
};

// m_impl is still set only when the toolkit deletes the widget, as it does a child's with its
// parent; DestroyWidget detaches first. On this path no WM_DESTROY is sent, and the CWnd object
// stays behind without a window.
CWndWidget::~CWndWidget() {
  if (!m_impl) return;
  ForgetWindow(m_impl->m_owner);
  m_impl->m_widget = nullptr;
}

bool CWndWidget::event(QEvent* e) {
  // Must return before the depth counter is touched: the object no longer exists after this call.
  if (e->type() == QEvent::DeferredDelete) return QWidget::event(e);  // deletes this
  if (m_impl && isWindow()) {
    // The toolkit takes the owner link away as the window shows: it is named again after that.
    if (e->type() == QEvent::Show && m_impl->m_ownerWidget)
      QTimer::singleShot(0, this, [this] {
        // Tested again because this runs from the event loop later, when the window or its owner
        // may be gone. With this as the timer's context, the call is dropped if the widget is
        // deleted first.
        if (m_impl && m_impl->m_ownerWidget) SetOwnerHint(*this, m_impl->m_ownerWidget);
      });
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::WindowDeactivate)
      m_impl->m_owner->WindowProc(WM_ACTIVATE, e->type() == QEvent::WindowActivate ? WA_ACTIVE : WA_INACTIVE, 0);
  }
  // While this is above zero, DestroyWidget defers the deletion, so the decrement below still has
  // an object to write to. A handler that pumps events can nest it to 2.
  ++m_eventDepth;
  // Input the window takes ends here. Other events go to QWidget::event, which calls paintEvent,
  // closeEvent, moveEvent and resizeEvent.
  bool handled = m_impl && DeliverInputEvent(*m_impl->m_owner, e);
  if (!handled) handled = QWidget::event(e);
  --m_eventDepth;
  return handled;
}

void CWndWidget::paintEvent(QPaintEvent* e) {
  if (m_impl) m_impl->Paint(e);
}

void CWndWidget::closeEvent(QCloseEvent* e) {
  // The close box asks; the window's WM_CLOSE handler decides.
  e->ignore();
  // By default this runs through OnClose and DefWindowProc to DestroyWindow. An OnClose that does
  // nothing keeps the window open, as the event is already ignored.
  if (m_impl) m_impl->m_owner->WindowProc(WM_CLOSE, 0, 0);
}

void CWndWidget::moveEvent(QMoveEvent* e) {
  if (!m_impl) return;
  // Read before any handler runs, as the first message may move or destroy the window. For a
  // top-level window this is the client area's corner, without the frame.
  QPoint p = isWindow() ? geometry().topLeft() : pos();
  if (isWindow()) m_impl->m_owner->WindowProc(WM_WINDOWPOSCHANGED, 0, 0);
  if (m_impl) m_impl->m_owner->WindowProc(WM_MOVE, 0, MAKELPARAM(p.x(), p.y()));
}

void CWndWidget::resizeEvent(QResizeEvent* e) {
  if (!m_impl) return;
  // The new size needs its background filled before WM_PAINT draws on it.
  m_impl->m_erase = true;
  UINT type = isMinimized() ? SIZE_MINIMIZED : isMaximized() ? SIZE_MAXIMIZED : SIZE_RESTORED;
  if (isWindow()) m_impl->m_owner->WindowProc(WM_WINDOWPOSCHANGED, 0, 0);
  if (m_impl) m_impl->m_owner->WindowProc(WM_SIZE, type, MAKELPARAM(e->size().width(), e->size().height()));
}

POINT GetCursorPos() {
  const QPoint p = QCursor::pos();
  return POINT{p.x(), p.y()};
}

// Pure markers that SetWindowPos recognises by address. Being const, they cannot be passed through
// Create and so never have a widget.
const CWnd CWnd::wndTop;
const CWnd CWnd::wndBottom;
const CWnd CWnd::wndTopMost;
const CWnd CWnd::wndNoTopMost;

CWnd::CWnd() : m_impl(std::make_unique<CWndImpl>(this)) {}

CWnd::~CWnd() {
  // The capture pointer must not outlive the object, since others call IsWindow through it.
  if (g_pCapture == this) g_pCapture = nullptr;
  // Too late for the virtual handlers of a derived class; the window just goes.
  if (m_impl->m_widget) {
    ForgetWindow(this);
    m_impl->DestroyWidget();
  }
}

bool CWnd::Create(CWnd* parent, const RECT& rect) {
  if (IsWindow() || (parent && !parent->IsWindow())) return false;
  // A process without a user interface makes no windows.
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return false;
  m_parent = parent;
  // The parent's widget owns the child's: deleting the parent deletes this one too, through
  // ~CWndWidget.
  m_impl->m_widget = new CWndWidget(m_impl.get(), parent ? parent->m_impl->m_widget : nullptr);
  m_impl->m_widget->setGeometry(ToQRect(rect));
  if (parent) m_impl->m_widget->hide();  // a child would otherwise appear with its parent
  m_impl->m_erase = true;
  RegisterLiveWindow(this);
  if (!parent) WatchForWindowsDestroyedOutside();
  return true;
}

void CWnd::MakeFixedSize() {
  if (!IsWindow() || !m_impl->m_widget->isWindow()) return;
  m_impl->m_fixedSize = true;
  m_impl->m_widget->setFixedSize(m_impl->m_widget->size());
}

void CWnd::DestroyWindow() {
  if (!IsWindow()) return;
  if (g_pCapture == this) g_pCapture = nullptr;
  // Sent while the widget still exists, so OnDestroy can still read the window's text, size and
  // position.
  WindowProc(WM_DESTROY, 0, 0);
  ForgetWindow(this);
  m_impl->DestroyWidget();
  m_parent = nullptr;
}

bool CWnd::IsWindow() const { return m_impl->m_widget != nullptr; }

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TIMER: OnTimer(wParam); return 0;
    case WM_PAINT: OnPaint(); return 0;
    case WM_ERASEBKGND: return OnEraseBkgnd();
    case WM_CLOSE: OnClose(); return 0;
    case WM_SIZE: OnSize(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam)); return 0;
    case WM_MOVE:
      // Positions travel as 16-bit halves and need their sign back: x = -5 is packed as 0xFFFB,
      // which reads as 65531 without the cast. Sizes are not negative and need no cast.
      OnMove(static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam)));
      return 0;
    case WM_DESTROY: OnDestroy(); return 0;
    case WM_LBUTTONDOWN:
      OnLButtonDown(static_cast<UINT>(wParam), POINT{static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))});
      return 0;
    default: return DefWindowProc(message, wParam, lParam);
  }
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_CLOSE) DestroyWindow();
  // The low four bits of a system command are reserved on Windows, so the mask makes 0xF022 count
  // as SC_MINIMIZE (0xF020) too.
  if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_MINIMIZE) ShowWindow(SW_MINIMIZE);
  // Text is drawn anew in the faces of the changed font set.
  if (message == WM_FONTCHANGE) Invalidate();
  return 0;
}

BOOL CWnd::OnEraseBkgnd() {
  QPainter p(&m_impl->m_buffer);
  // Fills the buffer, not the widget, and only where Paint set the region; outside a paint the
  // region is empty and nothing is filled.
  for (const QRect& r : m_impl->m_paintRegion) p.fillRect(r, QColor(kDialogColour));
  return TRUE;
}

void CWnd::OnClose() { DefWindowProc(WM_CLOSE, 0, 0); }

uintptr_t CWnd::SetTimer(uintptr_t id, UINT elapse) {
  // Zero means failure, so a timer set with id 0 reports 1; id 7 reports 7.
  return QueueSetTimer(this, id, elapse) ? (id ? id : 1) : 0;
}

BOOL CWnd::KillTimer(uintptr_t id) { return QueueKillTimer(this, id); }

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::PostMessage(this, message, wParam, lParam);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::SendMessage(this, message, wParam, lParam);
}

void CWnd::SetWindowText(const std::string& text) {
  if (IsWindow()) m_impl->m_widget->setWindowTitle(QString::fromStdU16String(AnsiToUtf16(text)));
}

std::string CWnd::GetWindowText() const {
  if (!IsWindow()) return "";
  return Utf16ToAnsi(m_impl->m_widget->windowTitle().toStdU16String());
}

void CWnd::GetClientRect(RECT* rect) const {
  *rect = RECT{};
  if (!IsWindow()) return;
  rect->right = m_impl->m_widget->width();
  rect->bottom = m_impl->m_widget->height();
}

void CWnd::GetWindowRect(RECT* rect) const {
  *rect = RECT{};
  if (!IsWindow()) return;
  QWidget* w = m_impl->m_widget;
  // A child has no frame, so its own corner is mapped to the screen. The edges are then computed
  // as left + width because QRect::right() is one less: left 100 and width 50 must give 150, not
  // 149.
  QRect frame = w->isWindow() ? w->frameGeometry()
                              : QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
  *rect = RECT{frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height()};
}

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags) {
  if (!IsWindow()) return FALSE;
  QWidget* w = m_impl->m_widget;
  if (!(flags & SWP_NOSIZE)) {
    // The frame is the window manager's: what the window is larger than its client area.
    QSize frame = w->isWindow() ? w->frameGeometry().size() - w->size() : QSize(0, 0);
    // With a frame 10 wider than the client area, cx = 400 leaves 390; cx = 5 would give -5 and is
    // held at 0.
    const QSize size(std::max(0, cx - frame.width()), std::max(0, cy - frame.height()));
    if (m_impl->m_fixedSize)
      w->setFixedSize(size);
    else
      w->resize(size);
    // The toolkit tells a hidden widget of its new size only when it is shown; Windows at once.
    if (!w->isVisible())
      WindowProc(WM_SIZE, SIZE_RESTORED, MAKELPARAM(w->width(), w->height()));
  }
  if (!(flags & SWP_NOMOVE)) {
    w->move(x, y);
    if (!w->isVisible()) {
      // move() places a top-level window by its frame, but WM_MOVE reports the client area, so the
      // position is read back rather than passed on from x and y.
      QPoint p = w->isWindow() ? w->geometry().topLeft() : w->pos();
      WindowProc(WM_MOVE, 0, MAKELPARAM(p.x(), p.y()));
    }
  }
  if (!(flags & SWP_NOZORDER) && insertAfter) {
    if (insertAfter == &wndTopMost || insertAfter == &wndNoTopMost) {
      bool wasVisible = w->isVisible();
      w->setWindowFlag(Qt::WindowStaysOnTopHint, insertAfter == &wndTopMost);
      if (insertAfter == &wndTopMost) w->setWindowFlag(Qt::WindowStaysOnBottomHint, false);
      if (wasVisible) w->show();  // changing the flags hides a window
    } else if (insertAfter == &wndBottom) {
      w->lower();
    } else if (insertAfter == &wndTop) {
      w->raise();
    } else if (insertAfter->IsWindow()) {
      // A real window as insertAfter puts this one directly beneath it; the toolkit does this
      // among siblings.
      w->stackUnder(insertAfter->m_impl->m_widget);
    }
  }
  // Comes after size, place and order, so a hidden window appears already arranged.
  if (flags & SWP_SHOWWINDOW) w->show();
  if (flags & SWP_HIDEWINDOW) w->hide();
  return TRUE;
}

void CWnd::MoveWindow(int x, int y, int cx, int cy, BOOL repaint) {
  SetWindowPos(nullptr, x, y, cx, cy, SWP_NOZORDER | (repaint ? 0 : SWP_NOREDRAW));
}

void CWnd::ClientToScreen(POINT* point) const {
  if (!IsWindow()) return;
  QPoint p = m_impl->m_widget->mapToGlobal(QPoint(point->x, point->y));
  *point = POINT{p.x(), p.y()};
}

void CWnd::ScreenToClient(POINT* point) const {
  if (!IsWindow()) return;
  QPoint p = m_impl->m_widget->mapFromGlobal(QPoint(point->x, point->y));
  *point = POINT{p.x(), p.y()};
}

BOOL CWnd::ShowWindow(int command) {
  if (!IsWindow()) return FALSE;
  QWidget* w = m_impl->m_widget;
  BOOL wasVisible = w->isVisible();
  switch (command) {
    case SW_HIDE: w->hide(); break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED: w->showMinimized(); break;
    case SW_SHOWMAXIMIZED: w->showMaximized(); break;
    case SW_RESTORE:
    case SW_SHOWNORMAL: w->showNormal(); break;
    default: w->show(); break;
  }
  return wasVisible;
}

BOOL CWnd::IsWindowVisible() const { return IsWindow() && m_impl->m_widget->isVisible(); }

void CWnd::SetOwner(const CWnd* owner) {
  if (!IsWindow() || !m_impl->m_widget->isWindow()) return;
  QWidget* w = m_impl->m_widget;
  QWidget* ownerWidget = owner && owner->IsWindow() ? owner->m_impl->m_widget : nullptr;
  // Remembered as well as hinted, because showing the window drops the hint and event() has to
  // name the owner again.
  m_impl->m_ownerWidget = ownerWidget;
  SetOwnerHint(*w, ownerWidget);
}

BOOL CWnd::IsIconic() const { return IsWindow() && m_impl->m_widget->isMinimized(); }

void CWnd::Invalidate(BOOL erase) { InvalidateRect(nullptr, erase); }

// An invalid region of more pieces than this becomes its bounding box: repainting a little more
// costs less than keeping a region that grows with every call before the next paint.
constexpr int kMaxInvalidPieces = 64;

void CWnd::InvalidateRect(const RECT* rect, BOOL erase) {
  if (!IsWindow()) return;
  // Only ever switched on here: a later call without erase does not cancel an erase still waiting.
  if (erase) m_impl->m_erase = true;
  QRect area = rect ? ToQRect(*rect) : m_impl->m_widget->rect();
  m_impl->m_invalid += area;
  if (m_impl->m_invalid.rectCount() > kMaxInvalidPieces) m_impl->m_invalid = m_impl->m_invalid.boundingRect();
  m_impl->m_flushOnly -= area;  // it now needs a real paint, not only a copy of the buffer
  m_impl->m_widget->update(area);
}

void CWnd::UpdateWindow() {
  // repaint() runs Paint before returning. Areas that only await a copy of the buffer are not in
  // m_invalid and wait for the event loop.
  if (IsWindow() && !m_impl->m_invalid.isEmpty()) m_impl->m_widget->repaint(m_impl->m_invalid);
}

int CWnd::MessageBox(const std::string& text, const std::string& caption, UINT type) {
  return ::MessageBox(this, text, caption.empty() ? "Error" : caption, type);
}

// A null image until the first paint. Paint replaces it when the widget's size has changed, so its
// size is that of the last paint.
QImage& WindowPaintBuffer(CWnd& wnd) { return wnd.m_impl->m_buffer; }

QRegion WindowPaintRegion(const CWnd& wnd) { return wnd.m_impl->m_paintRegion; }

void ShowPaintBuffer(CWnd& wnd, const QRect& rect) {
  if (!wnd.IsWindow()) return;
  // Parts still invalid are left out, as their picture is out of date. With columns 0 to 29
  // invalid, showing 0 to 99 marks only 30 to 99, and a paint that touches the rest sends
  // WM_PAINT.
  wnd.m_impl->m_flushOnly += QRegion(rect) - wnd.m_impl->m_invalid;
  wnd.m_impl->m_widget->update(rect);
}

QWidget* WindowWidget(CWnd& wnd) { return wnd.m_impl->m_widget; }

void CWnd::DispatchInput(UINT message, WPARAM wParam, LPARAM lParam) {
  MSG msg{this, message, wParam, lParam};
  // PreTranslateMessage may itself close the window, hence the second test.
  if (!PreTranslateMessage(&msg) && IsWindow()) WindowProc(message, wParam, lParam);
}

void CWnd::SetCapture() {
  if (!IsWindow()) return;
  // The previous holder lets go of the mouse first, so one window at a time has the grab.
  if (g_pCapture && g_pCapture != this && g_pCapture->IsWindow()) g_pCapture->m_impl->m_widget->releaseMouse();
  m_impl->m_widget->grabMouse();
  g_pCapture = this;
}

void CWnd::ReleaseCapture() {
  if (g_pCapture && g_pCapture->IsWindow()) g_pCapture->m_impl->m_widget->releaseMouse();
  g_pCapture = nullptr;
}

CWnd* CWnd::GetCapture() { return g_pCapture && g_pCapture->IsWindow() ? g_pCapture : nullptr; }

void CWnd::SetForegroundWindow() {
  if (!IsWindow()) return;
  // For a child this is the top-level window around it, since only that can be raised and
  // activated among other programs' windows.
  QWidget* w = m_impl->m_widget->window();
  w->raise();
  w->activateWindow();
}
