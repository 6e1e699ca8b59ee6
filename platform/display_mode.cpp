/*
 * Changes the X11 screen size and puts it back. ChangeDisplaySettings hands its work to one global
 * changer, whose Change looks for a matching offered size and whose Restore sets the saved one.
 * The private connection closes at the end of a call unless a change is in force, in which case it
 * stays open for Restore. A mutex serialises the two. IsOnAnyScreen stands apart and asks only the
 * toolkit.
 */
#include "platform/display_mode.h"

#include <QGuiApplication>
#include <QScreen>
#include <mutex>
#include <string>

// Xlib after the toolkit: its macros (Bool, Status, None) would break the toolkit's headers.
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace {

// A connection of its own, so that the mode can be given back at the end of the process, after the
// toolkit's connection has closed.
class CDisplayModeChanger {
 public:
  // Runs while the process's static objects are destroyed, when the toolkit's application may be
  // gone; Restore therefore uses only Xlib and the members.
  ~CDisplayModeChanger() { Restore(); }

  LONG Change(const DEVMODE& mode, DWORD flags) {
    std::lock_guard lock(m_mutex);
    if (!Connect()) return DISP_CHANGE_BADMODE;
    XRRScreenConfiguration* config = XRRGetScreenInfo(m_display, DefaultRootWindow(m_display));
    if (!config) return DISP_CHANGE_BADMODE;
    LONG result = DISP_CHANGE_BADMODE;
    int count = 0;
    XRRScreenSize* sizes = XRRConfigSizes(config, &count);
    for (int i = 0; i < count; ++i) {
      // A size without its flag matches anything: with only DM_PELSWIDTH and a width of 800, the
      // first size 800 wide is taken, whatever its height.
      bool widthMatches = !(mode.dmFields & DM_PELSWIDTH) || DWORD(sizes[i].width) == mode.dmPelsWidth;
      bool heightMatches = !(mode.dmFields & DM_PELSHEIGHT) || DWORD(sizes[i].height) == mode.dmPelsHeight;
      if (!widthMatches || !heightMatches) continue;
      // RandR identifies a size by its index in this list, so i serves as the id. A test stops
      // here without touching the screen.
      result = (flags & CDS_TEST) ? DISP_CHANGE_SUCCESSFUL : SetSize(config, SizeID(i));
      break;
    }
    XRRFreeScreenConfigInfo(config);
    // After a test or a refused change there is nothing to give back, so the connection need not
    // stay.
    if (!m_changed) Disconnect();
    return result;
  }

  LONG Restore() {
    std::lock_guard lock(m_mutex);
    if (!m_changed || !m_display) return DISP_CHANGE_SUCCESSFUL;
    LONG result = DISP_CHANGE_FAILED;
    if (XRRScreenConfiguration* config = XRRGetScreenInfo(m_display, DefaultRootWindow(m_display))) {
      Status status = XRRSetScreenConfig(m_display, config, DefaultRootWindow(m_display), m_original,
                                         m_originalRotation, CurrentTime);
      XRRFreeScreenConfigInfo(config);
      XSync(m_display, False);
      if (status == RRSetConfigSuccess) result = DISP_CHANGE_SUCCESSFUL;
    }
    m_changed = false;
    Disconnect();
    return result;
  }

 private:
  // Connect, Disconnect and SetSize expect the caller to hold m_mutex; it is not recursive, so
  // they must not lock it themselves.
  bool Connect() {
    if (m_display) return true;
    // Under another platform plugin, such as Wayland's, there is no X11 connection to take the
    // display's name from.
    if (QGuiApplication::platformName() != "xcb") return false;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->display()) return false;
    m_display = XOpenDisplay(DisplayString(x11->display()));
    int event, error;
    if (m_display && !XRRQueryExtension(m_display, &event, &error)) Disconnect();
    return m_display != nullptr;
  }

  void Disconnect() {
    if (m_display) XCloseDisplay(m_display);
    m_display = nullptr;
  }

  LONG SetSize(XRRScreenConfiguration* config, SizeID size) {
    Rotation rotation;
    SizeID current = XRRConfigCurrentConfiguration(config, &rotation);
    // Saved only before the first change: going from size 0 to 2 and then to 3 still restores 0.
    if (!m_changed) {
      m_original = current;
      m_originalRotation = rotation;
    }
    Status status = XRRSetScreenConfig(m_display, config, DefaultRootWindow(m_display), size,
                                       rotation, CurrentTime);
    XSync(m_display, False);
    if (status != RRSetConfigSuccess) return DISP_CHANGE_FAILED;
    // Setting the size already in use does not count as a change. Once set, the flag stays until
    // Restore, even if a later call returns to the original size.
    m_changed = m_changed || size != m_original;
    return DISP_CHANGE_SUCCESSFUL;
  }

  std::mutex m_mutex;
  Display* m_display = nullptr;
  bool m_changed = false;
  SizeID m_original = 0;
  Rotation m_originalRotation = RR_Rotate_0;
};

CDisplayModeChanger g_changer;

}  // namespace

LONG ChangeDisplaySettings(const DEVMODE* mode, DWORD flags) {
  if (!mode) return g_changer.Restore();
  return g_changer.Change(*mode, flags);
}

bool IsOnAnyScreen(const RECT& rect) {
  if (!qGuiApp) return false;
  // QRect includes its second corner and RECT does not, hence the - 1: left 0 and right 100 cover
  // columns 0 to 99. Without it, a window just touching a screen's edge would count as on it.
  const QRect wanted(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1));
  for (QScreen* screen : QGuiApplication::screens())
    if (screen->geometry().intersects(wanted)) return true;
  return false;
}
