// Top-level windows destroyed by another client of the X server (a window manager's kill, a tool
// such as xdotool): the toolkit does not tell its widget, so the X server's notice is watched.
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "platform/message_queue.h"
#include "platform/window.h"
#include "platform/window_qt.h"

namespace {

class CDestroyWatcher : public QAbstractNativeEventFilter {
 public:
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7F) != XCB_DESTROY_NOTIFY) return false;
    const xcb_window_t gone = reinterpret_cast<xcb_destroy_notify_event_t*>(event)->window;
    for (CWnd* wnd : LiveWindows()) {
      QWidget* w = WindowWidget(*wnd);
      // The toolkit's own native windows (remade when flags change) are not the current one.
      QWindow* native = w && w->isWindow() ? w->windowHandle() : nullptr;
      if (!native || !native->handle() || native->winId() != gone) continue;
      // Destroyed once the toolkit has handled the notice itself.
      QTimer::singleShot(0, [wnd] {
        std::vector<CWnd*> live = LiveWindows();
        if (std::find(live.begin(), live.end(), wnd) != live.end()) wnd->DestroyWindow();
      });
    }
    return false;
  }
};

}  // namespace

void WatchForWindowsDestroyedOutside() {
  static CDestroyWatcher* watcher = nullptr;
  if (watcher || QGuiApplication::platformName() != "xcb") return;
  watcher = new CDestroyWatcher;
  QCoreApplication::instance()->installNativeEventFilter(watcher);
}
