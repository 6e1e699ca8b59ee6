/*
 * Talks to the test's X server over a connection separate from the toolkit's, so the tests see
 * what the server itself holds. The methods share one display pointer, opened by the constructor
 * and closed by the destructor. Apart from DestroyWindow they use it without a null check, so a
 * test asks IsConnected first. Requests that change the server are followed by XSync, so they have
 * been processed before the test goes on.
 */
#include "x_client.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
#include <X11/extensions/scrnsaver.h>

#include <algorithm>
#include <cstring>

#include "xvfb_environment.h"

XClient::XClient() : m_display(XOpenDisplay(TestDisplayName().c_str())) {}

XClient::~XClient() {
  if (m_display) XCloseDisplay(m_display);
}

bool XClient::DestroyWindow(unsigned long window) {
  if (!m_display) return false;
  XDestroyWindow(m_display, window);
  XSync(m_display, False);
  return true;
}

std::vector<unsigned long> XClient::Property(unsigned long window, const std::string& name) {
  std::vector<unsigned long> values;
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  // The length of 64 counts 32-bit units, so at most 64 values come back. A missing property gives
  // no data and leaves the list empty.
  if (XGetWindowProperty(m_display, window, XInternAtom(m_display, name.c_str(), False), 0, 64,
                         False, AnyPropertyType, &type, &format, &count, &after, &data) == Success &&
      data && format == 32) {
    auto* longs = reinterpret_cast<unsigned long*>(data);  // Xlib hands 32-bit items as longs
    values.assign(longs, longs + count);
  }
  if (data) XFree(data);
  return values;
}

bool XClient::HasState(unsigned long window, const std::string& state) {
  std::vector<unsigned long> states = Property(window, "_NET_WM_STATE");
  return std::find(states.begin(), states.end(), XInternAtom(m_display, state.c_str(), False)) !=
         states.end();
}

bool XClient::CanGrabKeyboard() {
  int result = XGrabKeyboard(m_display, DefaultRootWindow(m_display), False, GrabModeAsync,
                             GrabModeAsync, CurrentTime);
  // The probe really takes the keyboard, so it must let go at once or it would itself keep the
  // keyboard from the program under test.
  if (result == GrabSuccess) XUngrabKeyboard(m_display, CurrentTime);
  XSync(m_display, False);
  return result == GrabSuccess;
}

void XClient::SetScreenSaverTimeout(int seconds) {
  XSetScreenSaver(m_display, seconds, 0, DontPreferBlanking, AllowExposures);
  // The reset starts the idle time afresh, so the new time-out counts from here.
  XResetScreenSaver(m_display);
  XSync(m_display, False);
}

bool XClient::IsScreenSaverOn() {
  XScreenSaverInfo* info = XScreenSaverAllocInfo();
  bool on = XScreenSaverQueryInfo(m_display, DefaultRootWindow(m_display), info) &&
            info->state == ScreenSaverOn;
  XFree(info);
  return on;
}

std::pair<int, int> XClient::ScreenSize() {
  XWindowAttributes root;
  XGetWindowAttributes(m_display, DefaultRootWindow(m_display), &root);
  return {root.width, root.height};
}

bool XClient::AddScreenMode(int width, int height) {
  Window root = DefaultRootWindow(m_display);
  XRRScreenResources* resources = XRRGetScreenResources(m_display, root);
  if (!resources || resources->noutput < 1) return false;
  // Offered already (by an earlier test on this server).
  for (int i = 0; i < resources->nmode; ++i) {
    if (int(resources->modes[i].width) == width && int(resources->modes[i].height) == height) {
      XRRFreeScreenResources(resources);
      return true;
    }
  }
  std::string name = std::to_string(width) + "x" + std::to_string(height) + "_test";
  XRRModeInfo mode;
  std::memset(&mode, 0, sizeof mode);
  mode.width = width;
  mode.height = height;
  // The blanking added around the picture makes a complete timing. For 800 x 600 the totals are
  // 960 and 630, and 960 * 630 * 60 gives a dot clock of 36288000, which is 60 frames a second.
  mode.hTotal = width + 160;
  mode.vTotal = height + 30;
  mode.hSyncStart = width + 16;
  mode.hSyncEnd = width + 96;
  mode.vSyncStart = height + 3;
  mode.vSyncEnd = height + 7;
  mode.dotClock = static_cast<unsigned long>(mode.hTotal) * mode.vTotal * 60;
  mode.name = name.data();
  mode.nameLength = static_cast<unsigned int>(name.size());
  RRMode id = XRRCreateMode(m_display, root, &mode);
  // A created mode belongs to the screen only; the output offers it once it is added there.
  XRRAddOutputMode(m_display, resources->outputs[0], id);
  XRRFreeScreenResources(resources);
  XSync(m_display, False);
  return id != 0;
}
