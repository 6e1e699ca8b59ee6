/*
 * Polls the X server for a shown top-level window of the given process and raises it.
 * RaiseLaunchedWindow opens a connection, calls FindWindowOfProcess until it finds a window or the
 * time is up, then sends the requests and closes the connection. The helpers work on the display
 * they are given and free what Xlib hands them.
 */
#include "platform/launched_window.h"

// The toolkit's headers come before Xlib's, whose macros (Bool, Status) they cannot stand.
#include <QGuiApplication>
#include <chrono>
#include <thread>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// 0 when the window has no such property or it is not a single 32-bit cardinal.
pid_t WindowPid(Display* display, Window window, Atom pidAtom) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  pid_t pid = 0;
  if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                         &after, &data) == Success &&
      data) {
    // Xlib hands over items of format 32 as longs, 8 bytes each on 64-bit Linux, hence the cast to
    // unsigned long.
    if (type == XA_CARDINAL && format == 32 && count == 1)
      pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
    XFree(data);
  }
  return pid;
}

// IsViewable needs the window and all its ancestors mapped, so a window not yet mapped is passed
// over.
bool IsShown(Display* display, Window window) {
  XWindowAttributes attributes;
  return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// The top-level windows in stacking order: the window manager's client list when there is one,
// else the root's children (no window manager reparents them).
std::vector<Window> TopLevelWindows(Display* display) {
  std::vector<Window> windows;
  Window root = DefaultRootWindow(display);
  Atom clientList = XInternAtom(display, "_NET_CLIENT_LIST_STACKING", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, root, clientList, 0, 65536, False, XA_WINDOW, &type, &format,
                         &count, &after, &data) == Success &&
      data) {
    if (type == XA_WINDOW && format == 32) {
      auto* list = reinterpret_cast<Window*>(data);
      windows.assign(list, list + count);
    }
    XFree(data);
  }
  // An absent or empty list leads on to the root's children.
  if (!windows.empty()) return windows;
  Window rootOut, parent;
  Window* children = nullptr;
  unsigned int n = 0;
  if (XQueryTree(display, root, &rootOut, &parent, &children, &n)) {
    windows.assign(children, children + n);
    if (children) XFree(children);
  }
  return windows;
}

// Both sources list from bottom to top, so of several matching windows the lowest is taken.
Window FindWindowOfProcess(Display* display, pid_t pid) {
  Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
  for (Window window : TopLevelWindows(display))
    if (WindowPid(display, window, pidAtom) == pid && IsShown(display, window)) return window;
  return None;
}

// The state of a mapped window is the window manager's to change, so this asks it by a message to
// the root window. data.l[2] stays 0: only one state is changed.
void KeepAbove(Display* display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = 1;  // add
  event.xclient.data.l[1] = static_cast<long>(XInternAtom(display, "_NET_WM_STATE_ABOVE", False));
  event.xclient.data.l[3] = 1;  // from a normal application
  XSendEvent(display, DefaultRootWindow(display), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

}  // namespace

bool RaiseLaunchedWindow(pid_t pid, LaunchedWindowRaise raise, int timeoutMs) {
  if (QGuiApplication::platformName() != "xcb") return false;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->display()) return false;
  Display* display = XOpenDisplay(DisplayString(x11->display()));
  if (!display) return false;
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  Window window = None;
  // The search comes before the time check, so a timeout of 0 still looks once. The calling thread
  // sleeps between tries.
  for (;;) {
    window = FindWindowOfProcess(display, pid);
    if (window != None || std::chrono::steady_clock::now() >= end) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  if (window != None) {
    if (raise == LaunchedWindowRaise::kTopMost) KeepAbove(display, window);
    XRaiseWindow(display, window);
    XSync(display, False);
  }
  XCloseDisplay(display);
  return window != None;
}
