// Kiosk mode: while it is engaged for a window, the screen saver is suspended and the keyboard is
// grabbed for that window, so that the desktop's own shortcuts (task switching among them) do not
// take the user elsewhere; keys still reach the window and its children. Everything is given back
// at Release, when the window goes, and when this object is destroyed. If the process dies, the X
// server gives both back with its connection. On a display without X11 (offscreen) it does nothing.
#pragma once
#include <memory>

class CWnd;

class CKioskMode {
 public:
  CKioskMode();
  ~CKioskMode();
  CKioskMode(const CKioskMode&) = delete;
  CKioskMode& operator=(const CKioskMode&) = delete;

  // The keyboard is taken once the window is on the screen (again after it was hidden). Engaging
  // for another window first releases the one before.
  void Engage(CWnd& window);
  void Release();
  bool IsEngaged() const;

 private:
  class Impl;
  std::unique_ptr<Impl> m_impl;
};
