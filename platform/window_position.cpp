// Centring a window the class library's way.
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "platform/window.h"
#include "platform/window_qt.h"

void CWnd::CenterWindow() {
  QWidget* w = WindowWidget(*this);
  if (!w) return;
  RECT window;
  GetWindowRect(&window);
  QRect area;
  if (!w->isWindow()) {
    area = w->parentWidget()->rect();
  } else if (QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen()) {
    area = screen->availableGeometry();
  } else {
    return;
  }
  int x = area.left() + (area.width() - window.Width()) / 2;
  int y = area.top() + (area.height() - window.Height()) / 2;
  if (w->isWindow()) {
    // Never off the work area's left or top edge, then inside its right and bottom where it fits.
    x = std::max(area.left(), std::min(x, area.left() + area.width() - int(window.Width())));
    y = std::max(area.top(), std::min(y, area.top() + area.height() - int(window.Height())));
  }
  SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
