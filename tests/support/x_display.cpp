/*
 * Runs a private Xvfb server and answers questions about the windows on it. The constructor learns
 * the display name, which the later queries depend on. Some queries run command-line tools with
 * Environment() and parse their output; the others call Xlib directly through a table of functions
 * loaded on first use. Each direct query opens its own connection and closes it again, so the
 * queries share no connection state.
 */
#include "support/x_display.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "platform/drawing/dc.h"
#include "support/standalone_copy.h"
#include "support/test_process.h"

namespace {

// libX11 is opened at run time, so that only the tests that use a display need it.
struct CXlib {
  decltype(&XOpenDisplay) openDisplay = nullptr;
  decltype(&XCloseDisplay) closeDisplay = nullptr;
  decltype(&XInternAtom) internAtom = nullptr;
  decltype(&XSendEvent) sendEvent = nullptr;
  decltype(&XFlush) flush = nullptr;
  decltype(&XFree) free = nullptr;
  decltype(&XDefaultRootWindow) defaultRootWindow = nullptr;
  decltype(&XGrabKeyboard) grabKeyboard = nullptr;
  decltype(&XUngrabKeyboard) ungrabKeyboard = nullptr;
  decltype(&XGetImage) getImage = nullptr;
  decltype(&XSetErrorHandler) setErrorHandler = nullptr;
  decltype(&XSync) sync = nullptr;
  decltype(&XDestroyWindow) destroyWindow = nullptr;
  // From libXfixes, null when that cannot be loaded.
  decltype(&XFixesGetCursorImage) getCursorImage = nullptr;

  // The library handles are never closed, so the pointers stay valid until the process ends.
  // libX11 is required and its absence throws; libXfixes is optional, and only CursorImage needs
  // it.
  CXlib() {
    void* lib = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    if (!lib) throw std::runtime_error("libX11.so.6 cannot be loaded");
    openDisplay = reinterpret_cast<decltype(openDisplay)>(dlsym(lib, "XOpenDisplay"));
    closeDisplay = reinterpret_cast<decltype(closeDisplay)>(dlsym(lib, "XCloseDisplay"));
    internAtom = reinterpret_cast<decltype(internAtom)>(dlsym(lib, "XInternAtom"));
    sendEvent = reinterpret_cast<decltype(sendEvent)>(dlsym(lib, "XSendEvent"));
    flush = reinterpret_cast<decltype(flush)>(dlsym(lib, "XFlush"));
    free = reinterpret_cast<decltype(free)>(dlsym(lib, "XFree"));
    defaultRootWindow = reinterpret_cast<decltype(defaultRootWindow)>(dlsym(lib, "XDefaultRootWindow"));
    grabKeyboard = reinterpret_cast<decltype(grabKeyboard)>(dlsym(lib, "XGrabKeyboard"));
    ungrabKeyboard = reinterpret_cast<decltype(ungrabKeyboard)>(dlsym(lib, "XUngrabKeyboard"));
    getImage = reinterpret_cast<decltype(getImage)>(dlsym(lib, "XGetImage"));
    setErrorHandler = reinterpret_cast<decltype(setErrorHandler)>(dlsym(lib, "XSetErrorHandler"));
    sync = reinterpret_cast<decltype(sync)>(dlsym(lib, "XSync"));
    destroyWindow = reinterpret_cast<decltype(destroyWindow)>(dlsym(lib, "XDestroyWindow"));
    if (void* fixes = dlopen("libXfixes.so.3", RTLD_NOW | RTLD_LOCAL))
      getCursorImage = reinterpret_cast<decltype(getCursorImage)>(dlsym(fixes, "XFixesGetCursorImage"));
  }
};

// The table is built by the first call. If loading throws, the static stays uninitialised and the
// next call tries again.
const CXlib& Xlib() {
  static CXlib lib;
  return lib;
}

// Reads the number after the first occurrence of label; stoi skips the blanks before it and stops
// at the first character that is no digit. With "Width:", the text "Width: 640" gives 640. A
// missing label gives -1, a label with no number after it throws.
int Field(const std::string& text, const std::string& label) {
  size_t at = text.find(label);
  if (at == std::string::npos) return -1;
  return std::stoi(text.substr(at + label.size()));
}

}  // namespace

CXvfbServer::CXvfbServer(int width, int height) {
  // Xvfb writes the display number it found free to its descriptor 3 once it accepts connections.
  std::string numberFile = std::filesystem::temp_directory_path().string() + "/qelxvfb-XXXXXX";
  // mkstemp writes the chosen name over the X characters, so numberFile must be a writable string;
  // it is the real path from here on.
  int fd = mkstemp(numberFile.data());
  if (fd < 0) throw std::runtime_error("mkstemp failed");
  m_server = std::make_unique<CTestProcess>(
      "/usr/bin/Xvfb",
      std::vector<std::string>{"-displayfd", "3", "-screen", "0",
                               std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp"},
      std::vector<std::string>{}, "", fd);
  // The child has its own descriptor for the file. The parent reads the number by opening the file
  // by name.
  close(fd);
  // At most 1000 rounds of 10 ms, so about ten seconds. While the file is still empty fscanf finds
  // no number and m_display stays empty, which keeps the loop going.
  for (int i = 0; i < 1000 && m_display.empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    FILE* f = std::fopen(numberFile.c_str(), "r");
    int number = -1;
    if (f && std::fscanf(f, "%d", &number) == 1 && number >= 0) m_display = ":" + std::to_string(number);
    if (f) std::fclose(f);
    // A server that has ended will write no number, so the wait stops early instead of using up
    // the ten seconds.
    if (!m_server->Running()) break;
  }
  std::remove(numberFile.c_str());
  // After a throw here the destructor of this class does not run, but the member m_server is still
  // destroyed, and that kills a server that is still running.
  if (m_display.empty()) throw std::runtime_error("Xvfb did not start: " + m_server->Output());
}

CXvfbServer::~CXvfbServer() {
  // Asked to end, the server removes its lock file and socket.
  m_server->Signal(SIGTERM);
  // A server that has not ended after five seconds is killed when m_server is destroyed, right
  // after this body.
  m_server->WaitForExit(5000);
}

// In a child process these entries replace those of the test's own environment, so the child uses
// this server whatever DISPLAY the test has.
std::vector<std::string> CXvfbServer::Environment() const {
  // The toolkit's X platform brings in system libraries whose leaks at exit are suppressed.
  return {"DISPLAY=" + m_display, "QT_QPA_PLATFORM=xcb",
          "LSAN_OPTIONS=suppressions=" QEL_TEST_SOURCE_DIR "/lsan.supp:print_suppressions=0"};
}

// Searches at least once, even with a timeout of 0, then every 50 ms or so. The deadline is
// checked only between searches, so a slow xdotool run can make the call last longer than
// timeoutMs.
unsigned long CXvfbServer::FindWindow(pid_t pid, int timeoutMs) const {
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  do {
    int rc = 0;
    std::string out = RunTool({"xdotool", "search", "--onlyvisible", "--pid", std::to_string(pid)},
                              Environment(), &rc);
    std::istringstream lines(out);
    // Only a line made up entirely of digits counts as a window id; the first such line wins.
    for (std::string line; std::getline(lines, line);)
      if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos)
        return std::stoul(line);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  } while (std::chrono::steady_clock::now() < end);
  // A window that never came is easier to explain when we know whether the server was still there.
  if (!m_server->Running())
    std::fprintf(stderr, "the X server on %s has ended: %s\n", m_display.c_str(), m_server->Output().c_str());
  return 0;
}

std::string CXvfbServer::WindowName(unsigned long window) const {
  std::string out = RunTool({"xdotool", "getwindowname", std::to_string(window)}, Environment());
  // The tool ends its output with a newline that is not part of the title, so just one is dropped.
  if (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

// xdotool takes the name as a regular expression: the anchors demand the whole title, and special
// characters in name keep their pattern meaning. No match gives an empty list.
std::vector<unsigned long> CXvfbServer::WindowsNamed(const std::string& name) const {
  std::istringstream out(RunTool({"xdotool", "search", "--name", "^" + name + "$"}, Environment()));
  std::vector<unsigned long> windows;
  for (unsigned long window; out >> window;) windows.push_back(window);
  return windows;
}

pid_t CXvfbServer::WindowPid(unsigned long window) const {
  std::istringstream out(RunTool({"xdotool", "getwindowpid", std::to_string(window)}, Environment()));
  pid_t pid = -1;
  // Reading text that is no number stores 0 in pid, so the state of the stream decides the result,
  // not the value.
  return out >> pid ? pid : -1;
}

// A side whose label is missing from the output comes back as -1.
SIZE CXvfbServer::ClientSize(unsigned long window) const {
  std::string out = RunTool({"xwininfo", "-id", std::to_string(window)}, Environment());
  return {Field(out, "Width:"), Field(out, "Height:")};
}

// The picture is taken as a PNG first, then converted to bare RGB bytes without a header, so the
// length alone can be checked against size.
std::vector<uint8_t> CXvfbServer::Screenshot(unsigned long window, SIZE size,
                                             const std::string& pngPath) const {
  CTestFolder folder;
  std::string png = pngPath.empty() ? folder.File("shot.png") : pngPath;
  std::string raw = folder.File("shot.rgb");
  RunTool({"import", "-window", std::to_string(window), png}, Environment());
  RunTool({"convert", png, "-depth", "8", "rgb:" + raw}, {});
  std::vector<uint8_t> pixels = ReadTestFile(raw);
  // A 640 x 480 window must give 640 * 480 * 3 = 921600 bytes. A caller that passes a stale size
  // gets an exception instead of rows that are shifted.
  if (pixels.size() != static_cast<size_t>(size.cx) * size.cy * 3)
    throw std::runtime_error("screenshot of unexpected size");
  return pixels;
}

COLORREF CXvfbServer::WindowPixel(unsigned long window, int x, int y) const {
  const CXlib& lib = Xlib();
  ::Display* d = lib.openDisplay(m_display.c_str());
  if (!d) return CLR_INVALID;
  COLORREF colour = CLR_INVALID;
  // A window that went meanwhile is an answer, not the end of the test program.
  auto previous = lib.setErrorHandler([](::Display*, XErrorEvent*) { return 0; });
  if (XImage* image = lib.getImage(d, window, x, y, 1, 1, AllPlanes, ZPixmap)) {
    const unsigned long pixel = XGetPixel(image, 0, 0);
    // The screen has 24-bit colour with red in the high byte: 0xFF085A becomes RGB(255, 8, 90).
    colour = RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
    XDestroyImage(image);
  }
  // Errors still on their way are collected here, while the tolerant handler is installed.
  lib.sync(d, False);
  lib.setErrorHandler(previous);
  lib.closeDisplay(d);
  return colour;
}

// Only asks: the program that owns the window decides whether to close it. The result tells that
// the event was sent, not that the window closed.
bool CXvfbServer::RequestClose(unsigned long window) const {
  const CXlib& x = Xlib();
  ::Display* d = x.openDisplay(m_display.c_str());
  if (!d) return false;
  XEvent ev{};
  ev.xclient.type = ClientMessage;
  ev.xclient.window = window;
  ev.xclient.message_type = x.internAtom(d, "WM_PROTOCOLS", False);
  ev.xclient.format = 32;
  ev.xclient.data.l[0] = static_cast<long>(x.internAtom(d, "WM_DELETE_WINDOW", False));
  ev.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the server delivers the event to the client that created the window.
  bool sent = x.sendEvent(d, window, False, NoEventMask, &ev) != 0;
  x.flush(d);
  x.closeDisplay(d);
  return sent;
}

// True means that the request was sent; the window's existence is not checked.
bool CXvfbServer::DestroyWindow(unsigned long window) const {
  const CXlib& x = Xlib();
  ::Display* d = x.openDisplay(m_display.c_str());
  if (!d) return false;
  x.destroyWindow(d, window);
  x.flush(d);
  x.closeDisplay(d);
  return true;
}

// The picture stays empty, 0 x 0, when the display cannot be opened or the server returns no
// image.
TestCursorImage CXvfbServer::CursorImage() const {
  const CXlib& x = Xlib();
  if (!x.getCursorImage) throw std::runtime_error("libXfixes.so.3 cannot be loaded");
  ::Display* d = x.openDisplay(m_display.c_str());
  if (!d) return {};
  TestCursorImage image;
  if (XFixesCursorImage* shown = x.getCursorImage(d)) {
    image.width = shown->width;
    image.height = shown->height;
    image.hotSpot = POINT{shown->xhot, shown->yhot};
    // Xfixes stores each 32-bit pixel in an unsigned long, which has 64 bits on 64-bit Linux, so
    // the pixels are narrowed one by one rather than copied as a block.
    for (size_t i = 0; i < size_t{shown->width} * shown->height; ++i)
      image.argb.push_back(static_cast<uint32_t>(shown->pixels[i]));
    x.free(shown);
  }
  x.closeDisplay(d);
  return image;
}

// Finds out by trying the grab on a new connection. Success means that the keyboard was free, and
// it is released at once. A grab held by another connection of this same process counts as taken
// too; failures other than AlreadyGrabbed give false.
bool CXvfbServer::KeyboardTakenByAnother() const {
  const CXlib& x = Xlib();
  ::Display* d = x.openDisplay(m_display.c_str());
  if (!d) throw std::runtime_error("the test display cannot be opened");
  int result = x.grabKeyboard(d, x.defaultRootWindow(d), False, GrabModeAsync, GrabModeAsync, CurrentTime);
  if (result == GrabSuccess) x.ungrabKeyboard(d, CurrentTime);
  x.closeDisplay(d);
  return result == AlreadyGrabbed;
}
