/*
 * Finds the windows of other programs through Xlib and adopts, places, redraws or closes them for
 * the player. The requests go over one connection that OwnDisplay opens on first use; without it
 * the entry points answer false, give an empty list or do nothing. ErrorTrap brackets the
 * requests, since a foreign window can vanish between two calls and Xlib's default error handler
 * would end the process. ListProgramWindows yields the ids that the placing, showing and closing
 * functions take.
 */
#include "platform/program_window.h"

// The toolkit's headers come before Xlib's, whose macros (Bool, Status) they cannot stand.
#include <QGuiApplication>
#include <QWidget>
#include <algorithm>

#include "platform/text_codec.h"
#include "platform/window.h"
#include "platform/window_qt.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// Shared by the whole process, as an Xlib error handler gets no user pointer; a trap opened inside
// another would clear what the outer one had noted.
bool g_xError = false;

int NoteError(Display*, XErrorEvent*) {
  g_xError = true;
  return 0;
}

// Errors of requests on a window that has gone are noted, not fatal, while one of these lives.
class ErrorTrap {
 public:
  explicit ErrorTrap(Display* display) : m_display(display) {
    // Earlier requests are finished first, so that their errors go to the previous handler and not
    // into this trap's flag.
    XSync(m_display, False);
    g_xError = false;
    m_previous = XSetErrorHandler(NoteError);
  }
  ~ErrorTrap() {
    // Requests still under way must fail while NoteError is installed; otherwise their errors
    // would reach the previous handler, which may end the process.
    XSync(m_display, False);
    XSetErrorHandler(m_previous);
  }
  bool Failed() {
    // Xlib buffers requests and errors come back later, so the flag is meaningful only after this
    // round trip.
    XSync(m_display, False);
    return g_xError;
  }

 private:
  Display* m_display;
  XErrorHandler m_previous;
};

Display* ToolkitDisplay() {
  if (!qGuiApp || QGuiApplication::platformName() != "xcb") return nullptr;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->display() : nullptr;
}

// A connection of the player's own, so that its requests and errors stay apart from the toolkit's.
Display* OwnDisplay() {
  static Display* display = nullptr;
  if (!display)
    if (Display* toolkit = ToolkitDisplay()) display = XOpenDisplay(DisplayString(toolkit));
  return display;
}

// A property of 32-bit items, empty when absent or of another type.
std::vector<unsigned long> CardinalProperty(Display* d, Window w, const char* name, Atom type) {
  std::vector<unsigned long> values;
  Atom actual = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(d, w, XInternAtom(d, name, False), 0, 1024, False, type, &actual, &format, &count, &after,
                         &data) == Success &&
      data) {
    // Xlib hands out 32-bit items as an array of longs, eight bytes each on 64-bit Linux, so the
    // cast must be to unsigned long and not to uint32_t.
    if (actual == type && format == 32) values.assign(reinterpret_cast<unsigned long*>(data), reinterpret_cast<unsigned long*>(data) + count);
    XFree(data);
  }
  return values;
}

bool HasProperty(Display* d, Window w, const char* name) {
  int count = 0;
  Atom* atoms = XListProperties(d, w, &count);
  const Atom wanted = XInternAtom(d, name, False);
  bool found = false;
  for (int i = 0; i < count; ++i) found = found || atoms[i] == wanted;
  if (atoms) XFree(atoms);
  return found;
}

std::string Title(Display* d, Window w) {
  Atom actual = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::string title;
  if (XGetWindowProperty(d, w, XInternAtom(d, "_NET_WM_NAME", False), 0, 4096, False,
                         XInternAtom(d, "UTF8_STRING", False), &actual, &format, &count, &after, &data) == Success &&
      data) {
    if (format == 8) title.assign(reinterpret_cast<char*>(data), count);
    XFree(data);
    if (!title.empty()) return Utf8ToAnsi(title);
  }
  XTextProperty text{};
  if (XGetWMName(d, w, &text) && text.value) {
    char** list = nullptr;
    int n = 0;
    // A positive result counts characters that could not be converted, and the list is still
    // usable; negative values are errors.
    if (Xutf8TextPropertyToTextList(d, &text, &list, &n) >= Success && list) {
      if (n > 0 && list[0]) title = list[0];
      XFreeStringList(list);
    }
    XFree(text.value);
  }
  return Utf8ToAnsi(title);
}

std::vector<Window> Children(Display* d, Window w) {
  Window root, parent;
  Window* children = nullptr;
  unsigned int n = 0;
  std::vector<Window> out;
  if (XQueryTree(d, w, &root, &parent, &children, &n) && children) {
    out.assign(children, children + n);
    XFree(children);
  }
  return out;
}

// The client window inside a window manager's frame: the first with WM_STATE, depth first.
Window ClientInside(Display* d, Window frame, int depth) {
  // The frame is tested before its children, so a window without a frame is its own client; depth
  // limits the levels searched below it.
  if (HasProperty(d, frame, "WM_STATE")) return frame;
  if (depth == 0) return None;
  for (Window child : Children(d, frame))
    if (Window client = ClientInside(d, child, depth - 1)) return client;
  return None;
}

bool IsShown(Display* d, Window w) {
  XWindowAttributes a;
  return XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable;
}

}  // namespace

bool CanAdoptProgramWindows() { return OwnDisplay() != nullptr; }

std::vector<ProgramWindowInfo> ListProgramWindows() {
  std::vector<ProgramWindowInfo> windows;
  Display* d = OwnDisplay();
  if (!d) return windows;
  ErrorTrap trap(d);  // windows may go while they are looked at
  std::vector<Window> top = Children(d, DefaultRootWindow(d));
  // XQueryTree lists children from bottom to top, so walking backwards gives the topmost first.
  for (auto it = top.rbegin(); it != top.rend(); ++it) {
    if (!IsShown(d, *it)) continue;
    Window w = ClientInside(d, *it, 3);
    // With no WM_STATE down to three levels below it, the top-level window stands for itself, as
    // happens without a window manager.
    if (w == None) w = *it;
    ProgramWindowInfo info;
    info.id = w;
    std::vector<unsigned long> pid = CardinalProperty(d, w, "_NET_WM_PID", XA_CARDINAL);
    info.pid = pid.size() == 1 ? pid_t(pid[0]) : 0;
    info.title = Title(d, w);
    Window owner = None;
    info.hasOwner = XGetTransientForHint(d, w, &owner) && owner != None;
    windows.push_back(info);
  }
  return windows;
}

bool ProgramWindowExists(ProgramWindowId window) {
  Display* d = OwnDisplay();
  if (!d || !window) return false;
  ErrorTrap trap(d);
  XWindowAttributes a;
  return XGetWindowAttributes(d, window, &a) && !trap.Failed();
}

bool AdoptProgramWindow(ProgramWindowId window, CWnd& host, const RECT& placement) {
  Display* d = OwnDisplay();
  QWidget* widget = WindowWidget(host);
  if (!d || !widget || !window) return false;
  // winId creates the native window if there is none yet, over the toolkit's connection; the
  // server does not order requests of two connections, hence the sync below.
  const Window parent = widget->winId();
  XSync(ToolkitDisplay(), False);  // the host's native window is on the server before it is named
  ErrorTrap trap(d);
  // Withdrawn first, so that a window manager lets go of it.
  XWithdrawWindow(d, window, DefaultScreen(d));
  XSync(d, False);
  XReparentWindow(d, window, parent, placement.left, placement.top);
  // X refuses a width or height of 0 with BadValue, so a placement with left 10 and right 10
  // becomes 1 pixel wide.
  XMoveResizeWindow(d, window, placement.left, placement.top, unsigned(std::max<LONG>(1, placement.Width())),
                    unsigned(std::max<LONG>(1, placement.Height())));
  XMapWindow(d, window);
  return !trap.Failed();
}

bool PlaceProgramWindow(ProgramWindowId window, const RECT& placement) {
  Display* d = OwnDisplay();
  if (!d || !window) return false;
  ErrorTrap trap(d);
  XMoveResizeWindow(d, window, placement.left, placement.top, unsigned(std::max<LONG>(1, placement.Width())),
                    unsigned(std::max<LONG>(1, placement.Height())));
  XLowerWindow(d, window);
  XMapWindow(d, window);
  return !trap.Failed();
}

void ShowProgramWindow(ProgramWindowId window) {
  Display* d = OwnDisplay();
  if (!d || !window) return;
  ErrorTrap trap(d);
  XMapWindow(d, window);
}

void RedrawProgramWindow(ProgramWindowId window) {
  Display* d = OwnDisplay();
  if (!d || !window) return;
  ErrorTrap trap(d);
  // Width and height 0 reach to the window's far edges, and True makes the server send Expose
  // events, on which the program repaints.
  XClearArea(d, window, 0, 0, 0, 0, True);
}

// True means that the message was sent, not that the window closed: the program may ask its user
// first or ignore it. ProgramWindowExists tells when it is gone.
bool RequestProgramWindowClose(ProgramWindowId window) {
  Display* d = OwnDisplay();
  if (!d || !window) return false;
  ErrorTrap trap(d);
  XRaiseWindow(d, window);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = long(XInternAtom(d, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(d, window, False, NoEventMask, &event);
  return !trap.Failed();
}
