// The test's own X client for the hosted-program tests: this test program, started with
// QEL_HOSTED_TEST_CLIENT naming a record file, becomes before anything else a plain green window
// that says its process id, writes its arguments into the record (one a line) and "closed" when
// a window manager's close request ends it.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

std::string OwnArguments() {
  std::ifstream in("/proc/self/cmdline", std::ios::binary);
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string lines;
  size_t start = all.find('\0');  // argument 0 is the program
  while (start != std::string::npos && start + 1 < all.size()) {
    size_t end = all.find('\0', start + 1);
    lines += all.substr(start + 1, end - start - 1) + "\n";
    start = end;
  }
  return lines;
}

int RunClient(const char* record) {
  { std::ofstream(record) << OwnArguments(); }
  Display* d = XOpenDisplay(nullptr);
  if (!d) return 2;
  const int screen = DefaultScreen(d);
  Window w = XCreateSimpleWindow(d, RootWindow(d, screen), 10, 10, 300, 200, 0, 0, 0x00FF00);
  const unsigned long pid = static_cast<unsigned long>(getpid());
  XChangeProperty(d, w, XInternAtom(d, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&pid), 1);
  const char* title = std::getenv("QEL_HOSTED_TEST_TITLE");
  XStoreName(d, w, title ? title : "Hosted test client");
  Atom deleteWindow = XInternAtom(d, "WM_DELETE_WINDOW", False);
  XSetWMProtocols(d, w, &deleteWindow, 1);
  XMapWindow(d, w);
  XFlush(d);
  for (;;) {
    XEvent e;
    XNextEvent(d, &e);
    if (e.type == ClientMessage && static_cast<Atom>(e.xclient.data.l[0]) == deleteWindow) {
      std::ofstream(record, std::ios::app) << "closed\n";
      return 0;
    }
  }
}

// Runs before the test framework and the toolkit start.
const int g_client = [] {
  if (const char* record = std::getenv("QEL_HOSTED_TEST_CLIENT")) _exit(RunClient(record));
  return 0;
}();

}  // namespace
