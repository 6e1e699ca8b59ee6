// The owner link of a top-level window as the window manager sees it: WM_TRANSIENT_FOR. The
// toolkit names it only for dialogs and tool windows, and takes it away when a plain window shows.
#include <QGuiApplication>
#include <QWidget>

#include "platform/window_qt.h"

// Xlib after the toolkit: its macros (Bool, Status, None) would break the toolkit's headers.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

void SetOwnerHint(QWidget& window, QWidget* owner) {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->display()) return;  // no window manager to tell
  Display* display = x11->display();
  const Window id = window.winId();
  if (owner)
    XSetTransientForHint(display, id, owner->winId());
  else
    XDeleteProperty(display, id, XA_WM_TRANSIENT_FOR);
  XFlush(display);
}
