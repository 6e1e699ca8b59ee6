// Inside platform/ only: the toolkit side of a CWnd, for the drawing layer and for child windows.
#pragma once
#include <QDialog>
#include <QEvent>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QWidget>

class CWnd;

// The window's client-sized 32-bit paint buffer. OnPaint draws into it; the window then shows it.
QImage& WindowPaintBuffer(CWnd& wnd);
// During WM_ERASEBKGND and WM_PAINT: the part of the client area being painted; empty otherwise.
QRegion WindowPaintRegion(const CWnd& wnd);
// Shows what was drawn into the buffer outside OnPaint, without another WM_PAINT.
void ShowPaintBuffer(CWnd& wnd, const QRect& rect);
// The window's widget, null while the window does not exist.
QWidget* WindowWidget(CWnd& wnd);

// From the first top-level window on: a window that another client of the X server destroys is
// destroyed here too (WM_DESTROY), instead of living on without anything on the screen.
void WatchForWindowsDestroyedOutside();

// Names owner (null: none) to the window manager as the window's owner (window_owner.cpp).
void SetOwnerHint(QWidget& window, QWidget* owner);

// Turns a toolkit input event of the window's widget into the window's message (window_input.cpp);
// true when it was one.
bool DeliverInputEvent(CWnd& wnd, QEvent* e);

// Runs a toolkit dialog modally in the layer's loop (timers, posted messages and paint go on; a
// quit message ends it): it blocks its parent window, or every window when it has none. Its
// result, or 0 when a quit message closed it.
int RunModalDialog(QDialog& dialog);
