// Inside platform/: what the window base tells the message loop.
#pragma once
#include <vector>

#include "platform/win_types.h"

class CWnd;

void RegisterLiveWindow(CWnd* wnd);
// Drops the window's queued messages and timers.
void ForgetWindow(CWnd* wnd);
bool IsLiveWindow(const CWnd* wnd);
std::vector<CWnd*> LiveWindows();

// Win32 timer semantics: an existing id is replaced, the period is clamped to the allowed range.
bool QueueSetTimer(CWnd* wnd, uintptr_t id, UINT elapse);
bool QueueKillTimer(CWnd* wnd, uintptr_t id);

// Makes a loop that waits for events look at its condition again.
void WakeMessageLoop();

// The toolkit's application exists now (or no longer): start (stop) waking the loop.
void AttachMessageLoop();
void DetachMessageLoop();

// While held, posted messages and timer ticks wait (the toolkit's own events still run); letting
// go delivers them again.
void HoldBackMessages(bool hold);
