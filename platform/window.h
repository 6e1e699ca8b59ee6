// The window base of the player's windows: the class library's CWnd on the toolkit. Every message
// (timers, posted messages, paint, close, move, size) reaches WindowProc, whose default calls the
// On... handlers. The toolkit's widget stays inside.
#pragma once
#include <memory>
#include <string>

#include "platform/message_loop.h"
#include "platform/win_types.h"

constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_SHOWNOACTIVATE = 4;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_SHOWNA = 8;
constexpr int SW_RESTORE = 9;

constexpr UINT SWP_NOSIZE = 0x0001;
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_NOREDRAW = 0x0008;
constexpr UINT SWP_NOACTIVATE = 0x0010;
constexpr UINT SWP_SHOWWINDOW = 0x0040;
constexpr UINT SWP_HIDEWINDOW = 0x0080;

// Window styles (window_style.cpp): what a top-level window has of the frame and its buttons.
constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;
constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_CAPTION = 0x00C00000;
constexpr DWORD WS_CLIPCHILDREN = 0x02000000;
constexpr DWORD WS_EX_TOPMOST = 0x00000008;

// WM_ACTIVATE's wParam: a top-level window gained or lost the activation.
constexpr WPARAM WA_INACTIVE = 0;
constexpr WPARAM WA_ACTIVE = 1;
constexpr WPARAM WA_CLICKACTIVE = 2;

constexpr UINT SIZE_RESTORED = 0;
constexpr UINT SIZE_MINIMIZED = 1;
constexpr UINT SIZE_MAXIMIZED = 2;

// Input messages (window_input.cpp): mouse positions in client coordinates in lParam, the MK_
// flags of the buttons and of Shift and Ctrl in wParam; keys as Windows virtual-key codes in
// wParam, WM_CHAR with the Windows-1252 character after the key-down that typed it.
constexpr UINT WM_SETCURSOR = 0x0020;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;
constexpr UINT WM_SYSKEYDOWN = 0x0104;
constexpr UINT WM_SYSKEYUP = 0x0105;
constexpr UINT WM_SYSCOMMAND = 0x0112;
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
constexpr UINT WM_RBUTTONDOWN = 0x0204;
constexpr UINT WM_RBUTTONUP = 0x0205;

constexpr WPARAM SC_MINIMIZE = 0xF020;

// A message as the main loop and the nested pumps hand it to PreTranslateMessage.
struct MSG {
  class CWnd* hwnd = nullptr;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
};

// The mouse pointer in screen coordinates.
POINT GetCursorPos();

class CRgn;
class CWndImpl;
class QImage;
class QRect;
class QRegion;
class QWidget;

class CWnd {
 public:
  CWnd();
  virtual ~CWnd();
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  // The places SetWindowPos can put a window in the Z order, as the class library names them.
  static const CWnd wndTop;
  static const CWnd wndBottom;
  static const CWnd wndTopMost;
  static const CWnd wndNoTopMost;

  // Makes the window, hidden: a top-level window when parent is null (rect: its client area on
  // the screen), otherwise a child at rect in the parent's client area.
  bool Create(CWnd* parent, const RECT& rect);
  // WM_DESTROY, then the window is gone with its timers and queued messages. Idempotent.
  void DestroyWindow();
  bool IsWindow() const;
  // The user cannot change the size of this top-level window (a frame without a sizing border, as
  // a dialog's): the window manager gets the same minimum and maximum size, also after SetWindowPos.
  void MakeFixedSize();
  CWnd* GetParent() const { return m_parent; }

  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // Every input message of this window passes here first; TRUE keeps it from WindowProc.
  virtual BOOL PreTranslateMessage(MSG* msg) { return FALSE; }
  // Offers the message to PreTranslateMessage, then to WindowProc.
  void DispatchInput(UINT message, WPARAM wParam, LPARAM lParam);

  // The mouse capture is a pointer grab: the window gets every mouse message until released.
  void SetCapture();
  static void ReleaseCapture();
  static CWnd* GetCapture();
  // Raised and asked to be activated, as far as the window manager lets a program.
  void SetForegroundWindow();
  // What happens to a message nobody handles.
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);

  // Win32 timers of this window: an existing id is replaced, a period below 10 ms becomes 10 ms,
  // one above 0x7FFFFFFF the maximum. Returns the id, 0 when the window does not exist.
  uintptr_t SetTimer(uintptr_t id, UINT elapse);
  // True when the timer existed; killing a timer that does not exist is harmless.
  BOOL KillTimer(uintptr_t id);

  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

  // The caption, in Windows-1252.
  void SetWindowText(const std::string& text);
  std::string GetWindowText() const;

  // Client rectangle (0, 0, width, height); window rectangle in screen coordinates, frame included.
  void GetClientRect(RECT* rect) const;
  void GetWindowRect(RECT* rect) const;
  // x, y: the window's position (a child's in its parent's client area); cx, cy: its size with the
  // frame. insertAfter: null or one of wndTop, wndBottom, wndTopMost, wndNoTopMost.
  BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
  void MoveWindow(int x, int y, int cx, int cy, BOOL repaint = TRUE);
  // The class library's centring (window_position.cpp): a child in its parent's client area, a
  // top-level window on the screen's work area, kept inside that area where it fits.
  void CenterWindow();
  void ClientToScreen(POINT* point) const;
  void ScreenToClient(POINT* point) const;

  // Returns whether the window was visible before.
  BOOL ShowWindow(int command);
  BOOL IsWindowVisible() const;
  BOOL IsIconic() const;

  // The styles of a top-level window, mapped onto the window manager's decoration hints: without
  // WS_CAPTION the window has no frame at all; WS_SYSMENU gives the close box. Children are always
  // clipped (WS_CLIPCHILDREN stays set). A change on a shown window keeps it shown.
  DWORD GetStyle() const;
  BOOL ModifyStyle(DWORD remove, DWORD add);
  // WS_EX_TOPMOST while the window stays above others (SetWindowPos with wndTopMost).
  DWORD GetExStyle() const;
  // Desktop mode: the window manager keeps the window below all others (the stand-in for a child
  // of the shell's desktop window), and shows without being activated. Turning it on ends topmost,
  // as SetWindowPos(&wndTopMost) ends it.
  void KeepBelowOtherWindows(BOOL keep);
  BOOL IsKeptBelowOtherWindows() const;
  // An owned top-level window stays above its owner and is minimised with it, as far as the
  // window manager does (a transient window on X). Null ends the link.
  void SetOwner(const CWnd* owner);

  // The window's shape (window_shape.cpp): only the region's pixels, in window coordinates, show
  // and take the mouse; clicks elsewhere reach what lies below. The window keeps its own copy.
  // Null gives back the whole rectangle; an empty region is refused (FALSE).
  BOOL SetWindowRgn(const CRgn* region, BOOL redraw);
  // Copies the shape into region and returns its kind; RGN_ERROR when the window has none.
  int GetWindowRgn(CRgn* region) const;

  void Invalidate(BOOL erase = TRUE);
  void InvalidateRect(const RECT* rect, BOOL erase = TRUE);  // null: the whole client area
  // Paints now what is invalid.
  void UpdateWindow();

  // A message box owned by this window; the caption "Error" when none is given, as the class
  // library does.
  int MessageBox(const std::string& text, const std::string& caption = "", UINT type = 0);

 protected:
  virtual void OnPaint() {}
  // Default: fills what is to be painted with the dialog colour. Return nonzero when erased.
  virtual BOOL OnEraseBkgnd();
  virtual void OnTimer(uintptr_t id) {}
  // Default: DestroyWindow.
  virtual void OnClose();
  virtual void OnSize(UINT type, int cx, int cy) {}
  virtual void OnMove(int x, int y) {}
  virtual void OnDestroy() {}
  // A press of the left mouse button in the client area (client coordinates).
  virtual void OnLButtonDown(UINT flags, POINT point) {}

 private:
  friend class CWndImpl;
  friend QImage& WindowPaintBuffer(CWnd& wnd);
  friend QRegion WindowPaintRegion(const CWnd& wnd);
  friend void ShowPaintBuffer(CWnd& wnd, const QRect& rect);
  friend QWidget* WindowWidget(CWnd& wnd);
  std::unique_ptr<CWndImpl> m_impl;
  CWnd* m_parent = nullptr;
};
