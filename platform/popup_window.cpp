/*
 * Reads the primary screen's rectangles and gives already created windows the toolkit flags of a
 * hint or a backdrop. The backdrop also turns the screen's change signals into posted window
 * messages.
 */
#include "platform/popup_window.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/message_loop.h"
#include "platform/window.h"
#include "platform/window_qt.h"

namespace {

// QRect::right() is the last column inside, while a RECT's right edge is one past it, so the width
// is added: 1920 columns from 0 give right 1920, not 1919.
RECT ToRect(const QRect& r) { return RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

QScreen* PrimaryScreen() { return qGuiApp ? QGuiApplication::primaryScreen() : nullptr; }

}  // namespace

RECT GetScreenRect() {
  QScreen* screen = PrimaryScreen();
  return screen ? ToRect(screen->geometry()) : RECT{};
}

RECT GetWorkArea() {
  QScreen* screen = PrimaryScreen();
  return screen ? ToRect(screen->availableGeometry()) : RECT{};
}

void MakeHintWindow(CWnd& wnd) {
  QWidget* w = WindowWidget(wnd);
  if (!w) return;
  // setWindowFlags replaces the whole set of flags and hides a visible widget, hence the call
  // before the first show.
  w->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                    Qt::WindowDoesNotAcceptFocus);
  w->setAttribute(Qt::WA_ShowWithoutActivating);
}

void MakeBackdropWindow(CWnd& wnd) {
  QWidget* w = WindowWidget(wnd);
  if (!w) return;
  w->setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint |
                    Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput);
  w->setAttribute(Qt::WA_ShowWithoutActivating);
  QScreen* screen = PrimaryScreen();
  if (!screen) return;
  // The messages reach the window through the queue, as Windows sends them to top-level windows.
  CWnd* target = &wnd;
  // The widget is the connection's context object, so Qt drops the connection when the widget is
  // destroyed.
  QObject::connect(screen, &QScreen::geometryChanged, w,
                   [target] { PostMessage(target, WM_DISPLAYCHANGE, 0, 0); });
  QObject::connect(screen, &QScreen::availableGeometryChanged, w,
                   [target] { PostMessage(target, WM_SETTINGCHANGE, 0, 0); });
}
