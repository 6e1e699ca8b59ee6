/*
 * Opens its own connection for each query of the root window's children, which XQueryTree lists
 * bottom first, and closes it before returning.
 */
#include "x_stacking.h"

#include <X11/Xlib.h>

std::vector<unsigned long> StackingOrder() {
  Display* display = XOpenDisplay(nullptr);
  std::vector<unsigned long> order;
  if (!display) return order;
  Window root, parent;
  Window* children = nullptr;
  unsigned int n = 0;
  if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &n)) {
    order.assign(children, children + n);
    if (children) XFree(children);
  }
  XCloseDisplay(display);
  return order;
}
