// The message loop of the user-interface thread: posted messages, timers and the quit message,
// on top of the toolkit's event loop. Posted messages are delivered first in, first out; a timer
// tick is delivered when no posted message waits, at most one pending per timer, so that a handler
// that pumps messages sees its own timer's next ticks, as on Windows.
#pragma once
#include <functional>
#include <string_view>

#include "platform/win_types.h"

class CWnd;

constexpr UINT WM_NULL = 0x0000;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_MOVE = 0x0003;
constexpr UINT WM_SIZE = 0x0005;
constexpr UINT WM_ACTIVATE = 0x0006;
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_QUIT = 0x0012;
constexpr UINT WM_ERASEBKGND = 0x0014;
constexpr UINT WM_WINDOWPOSCHANGED = 0x0047;
constexpr UINT WM_TIMER = 0x0113;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_USER = 0x0400;
constexpr UINT WM_APP = 0x8000;

constexpr UINT USER_TIMER_MINIMUM = 10;
constexpr UINT USER_TIMER_MAXIMUM = 0x7FFFFFFF;

constexpr WORD LOWORD(uintptr_t v) { return static_cast<WORD>(v & 0xFFFF); }
constexpr WORD HIWORD(uintptr_t v) { return static_cast<WORD>((v >> 16) & 0xFFFF); }
constexpr LPARAM MAKELPARAM(int lo, int hi) {
  return static_cast<LPARAM>(static_cast<DWORD>((lo & 0xFFFF) | ((hi & 0xFFFF) << 16)));
}
constexpr WPARAM MAKEWPARAM(int lo, int hi) {
  return static_cast<WPARAM>(static_cast<DWORD>((lo & 0xFFFF) | ((hi & 0xFFFF) << 16)));
}

// Queues a message for the window; any thread may post. False when the window does not exist.
bool PostMessage(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam);
// Calls the window's WindowProc at once (user-interface thread). 0 when the window does not exist.
LRESULT SendMessage(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam);
// HWND_BROADCAST: sends to every existing top-level window.
void SendMessageToTopLevelWindows(UINT message, WPARAM wParam, LPARAM lParam);

// Runs a loop of the user-interface thread (waiting for events) until done() holds or a quit
// message is posted; false on the quit. Modal dialogs and the application's main loop are these.
bool RunMessageLoopUntil(const std::function<bool()>& done);

// Ends every running loop; the quit stays posted until the application takes it.
void PostQuitMessage(int exitCode);
bool IsQuitPosted();
// Takes the posted quit message; false when there is none.
bool TakeQuitMessage(int& exitCode);

// The PeekMessage loop: handles every pending event and message without waiting (input, paint,
// sockets, posted messages, due timers). False when a quit message is posted.
bool PumpWaitingMessages();

// Blocks until an event or message arrives or ms have passed, whichever comes first; returns at
// once when something is waiting. With the manual clock, time moves on to the next due timer or
// the end of the span instead.
void WaitForMessages(DWORD ms);

// Milliseconds of the monotonic clock (the manual clock in unit tests), cut to 32 bits: it wraps.
DWORD GetTickCount();

// While the player waits for another program: pending paint is done; input and the timer ticks
// that fall due are dropped; posted messages and socket notifications (the hand-over, a request to
// end) stay queued for later.
void PumpPaintMessagesOnly();

// The same number for the same name (letter case ignored), 0xC000 and above.
UINT RegisterWindowMessage(std::string_view name);

// Unit tests drive timers by hand: with the manual clock, time moves only by AdvanceManualClock,
// which makes due timers pending (in order of their due times) without delivering them.
void UseManualClock(bool manual);
void AdvanceManualClock(DWORD ms);
