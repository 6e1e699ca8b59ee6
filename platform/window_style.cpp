// Window styles as the window manager's decoration and stacking hints.
#include <QWidget>

#include "platform/window.h"
#include "platform/window_qt.h"

namespace {

// The hints that a style change decides; the rest of the flags stay as they are.
constexpr Qt::WindowFlags kDecorationHints =
    Qt::FramelessWindowHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
    Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
    Qt::WindowMaximizeButtonHint;

DWORD StyleFromFlags(Qt::WindowFlags flags) {
  DWORD style = WS_CLIPCHILDREN;
  if (flags & Qt::FramelessWindowHint) return style;
  // Without customisation the window manager gives every decoration.
  if (!(flags & Qt::CustomizeWindowHint)) return style | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
  if (flags & Qt::WindowTitleHint) style |= WS_CAPTION;
  if (flags & Qt::WindowSystemMenuHint) style |= WS_SYSMENU;
  if (flags & Qt::WindowMinimizeButtonHint) style |= WS_MINIMIZEBOX;
  if (flags & Qt::WindowMaximizeButtonHint) style |= WS_MAXIMIZEBOX;
  return style;
}

Qt::WindowFlags FlagsFromStyle(DWORD style) {
  if (!(style & WS_CAPTION)) return Qt::FramelessWindowHint;
  Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (style & WS_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (style & WS_MINIMIZEBOX) flags |= Qt::WindowMinimizeButtonHint;
  if (style & WS_MAXIMIZEBOX) flags |= Qt::WindowMaximizeButtonHint;
  return flags;
}

// Changing the flags hides a window; a shown one is shown again where it was.
void ReplaceFlags(QWidget* w, Qt::WindowFlags remove, Qt::WindowFlags add) {
  Qt::WindowFlags flags = (w->windowFlags() & ~remove) | add;
  if (flags == w->windowFlags()) return;
  bool wasVisible = w->isVisible();
  w->setWindowFlags(flags);
  if (wasVisible) w->show();
}

QWidget* Widget(const CWnd& wnd) { return WindowWidget(const_cast<CWnd&>(wnd)); }

}  // namespace

DWORD CWnd::GetStyle() const {
  QWidget* w = Widget(*this);
  if (!w) return 0;
  return w->isWindow() ? StyleFromFlags(w->windowFlags()) : WS_CLIPCHILDREN;
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add) {
  QWidget* w = WindowWidget(*this);
  if (!w) return FALSE;
  if (!w->isWindow()) return TRUE;  // a child has no frame to change
  DWORD style = (GetStyle() & ~remove) | add;
  ReplaceFlags(w, kDecorationHints, FlagsFromStyle(style));
  return TRUE;
}

DWORD CWnd::GetExStyle() const {
  QWidget* w = Widget(*this);
  return w && w->isWindow() && (w->windowFlags() & Qt::WindowStaysOnTopHint) ? WS_EX_TOPMOST : 0;
}

void CWnd::KeepBelowOtherWindows(BOOL keep) {
  QWidget* w = WindowWidget(*this);
  if (!w || !w->isWindow()) return;
  // A desktop window does not take the focus from the others when it shows.
  w->setAttribute(Qt::WA_ShowWithoutActivating, keep);
  if (keep)
    ReplaceFlags(w, Qt::WindowStaysOnTopHint, Qt::WindowStaysOnBottomHint);
  else
    ReplaceFlags(w, Qt::WindowStaysOnBottomHint, {});
}

BOOL CWnd::IsKeptBelowOtherWindows() const {
  QWidget* w = Widget(*this);
  return w && w->isWindow() && (w->windowFlags() & Qt::WindowStaysOnBottomHint);
}
