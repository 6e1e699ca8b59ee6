// A client of the test's X server of its own, reading and doing what another program (a window
// manager, another application) would. Xlib stays inside x_client.cpp: its macros clash with the
// toolkit's and the test framework's names.
#pragma once
#include <string>
#include <vector>

struct _XDisplay;

class XClient {
 public:
  XClient();
  ~XClient();
  XClient(const XClient&) = delete;
  XClient& operator=(const XClient&) = delete;
  bool IsConnected() const { return m_display != nullptr; }

  // A 32-bit property of a window; empty when it has none.
  std::vector<unsigned long> Property(unsigned long window, const std::string& name);
  bool HasState(unsigned long window, const std::string& state);  // in _NET_WM_STATE
  // Destroys a window of another client, as a tool can.
  bool DestroyWindow(unsigned long window);

  // Whether this client could take the keyboard now (another client holding it refuses that).
  bool CanGrabKeyboard();

  // The server's screen saver: its time-out, and whether it is on now.
  void SetScreenSaverTimeout(int seconds);
  bool IsScreenSaverOn();

  // The screen's size now, asked of the server.
  std::pair<int, int> ScreenSize();
  // Offers another mode of that size on the screen's output, as a monitor would.
  bool AddScreenMode(int width, int height);

 private:
  _XDisplay* m_display;
};
