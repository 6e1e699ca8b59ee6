// An X server of the test's own (Xvfb on a free display) and what a test asks of the windows on it:
// find a process's window, its caption and client size, a screenshot, and a close request as the
// close button sends it; the cursor the server shows and whether the keyboard is grabbed.
#pragma once
#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/win_types.h"

class CTestProcess;

// The cursor the server shows now: its picture (0xAARRGGBB, rows top-down) and hot spot.
struct TestCursorImage {
  int width = 0;
  int height = 0;
  POINT hotSpot = {0, 0};
  std::vector<uint32_t> argb;
};

class CXvfbServer {
 public:
  CXvfbServer(int width = 1024, int height = 768);
  ~CXvfbServer();
  CXvfbServer(const CXvfbServer&) = delete;
  CXvfbServer& operator=(const CXvfbServer&) = delete;

  const std::string& Display() const { return m_display; }  // ":N"
  // The environment of a program that should show its windows here.
  std::vector<std::string> Environment() const;

  // The visible window of the process, waiting up to timeoutMs; 0 when it has none.
  unsigned long FindWindow(pid_t pid, int timeoutMs) const;
  std::string WindowName(unsigned long window) const;
  // The windows whose whole title is name, now.
  std::vector<unsigned long> WindowsNamed(const std::string& name) const;
  // The process that made the window; -1 when that is not known.
  pid_t WindowPid(unsigned long window) const;
  SIZE ClientSize(unsigned long window) const;
  // The window's pixels, rows top-down, 3 bytes each; also saved as a PNG when pngPath is given.
  std::vector<uint8_t> Screenshot(unsigned long window, SIZE size, const std::string& pngPath = "") const;
  TestCursorImage CursorImage() const;
  // Whether another client holds the keyboard grab now.
  bool KeyboardTakenByAnother() const;
  // One pixel of the window as the server holds it now, in a few milliseconds; CLR_INVALID when
  // the window is gone or the point lies outside it.
  COLORREF WindowPixel(unsigned long window, int x, int y) const;
  // WM_DELETE_WINDOW, what a window manager sends for the close button.
  bool RequestClose(unsigned long window) const;
  // Destroys the window as another client can (a tool, a window manager's kill of the window).
  bool DestroyWindow(unsigned long window) const;

 private:
  std::unique_ptr<CTestProcess> m_server;
  std::string m_display;
};
