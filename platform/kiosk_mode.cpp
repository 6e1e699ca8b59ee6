#include "platform/kiosk_mode.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "platform/window.h"
#include "platform/window_qt.h"

// Xlib after the toolkit: its macros (Bool, Status, None) would break the toolkit's headers.
#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

namespace {

// The toolkit's own connection: a keyboard grab must belong to the client that owns the window,
// or the keys would go to another connection.
Display* ToolkitDisplay() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->display() : nullptr;
}

}  // namespace

class CKioskMode::Impl : public QObject {
 public:
  ~Impl() override { Release(); }

  void Engage(QWidget* widget) {
    Release();
    m_engaged = true;
    m_display = ToolkitDisplay();
    if (m_display) {
      XScreenSaverSuspend(m_display, True);
      m_suspended = true;
    }
    m_widget = widget;
    m_widget->installEventFilter(this);
    connect(m_widget, &QObject::destroyed, this, [this] { Release(); });
    TryGrab();
  }

  void Release() {
    if (m_widget) {
      m_widget->removeEventFilter(this);
      disconnect(m_widget, nullptr, this, nullptr);
    }
    m_widget = nullptr;
    Ungrab();
    if (m_display && m_suspended) {
      XScreenSaverSuspend(m_display, False);
      XSync(m_display, False);  // done before another client asks
    }
    m_suspended = m_engaged = false;
    m_display = nullptr;
  }

  bool m_engaged = false;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::Hide: Ungrab(); break;  // until the window is back on the screen
      case QEvent::Paint:
      case QEvent::WindowActivate: TryGrab(); break;
      default: break;
    }
    return false;
  }

 private:
  void Ungrab() {
    if (!m_grabbed) return;
    XUngrabKeyboard(m_display, CurrentTime);
    XSync(m_display, False);  // done before another client asks
    m_grabbed = false;
  }

  // Only a window that is on the screen can take the keyboard; paint comes once it is.
  void TryGrab() {
    if (m_grabbed || !m_display || !m_widget || !m_widget->isVisible()) return;
    QWindow* handle = m_widget->windowHandle();
    if (!handle || !handle->isExposed()) return;
    m_grabbed = XGrabKeyboard(m_display, handle->winId(), True, GrabModeAsync, GrabModeAsync,
                              CurrentTime) == GrabSuccess;
  }

  Display* m_display = nullptr;
  QPointer<QWidget> m_widget;
  bool m_grabbed = false;
  bool m_suspended = false;
};

CKioskMode::CKioskMode() : m_impl(std::make_unique<Impl>()) {}
CKioskMode::~CKioskMode() = default;

void CKioskMode::Engage(CWnd& window) {
  QWidget* widget = WindowWidget(window);
  if (widget) m_impl->Engage(widget->window());
}

void CKioskMode::Release() { m_impl->Release(); }

bool CKioskMode::IsEngaged() const { return m_impl->m_engaged; }
