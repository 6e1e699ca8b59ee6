// Process priority classes on process nice values. The high class is nice -10 and the idle class
// nice 19; where the user may not go as far, the nearest value allowed is taken. Every thread of the
// process gets the value, and threads started later inherit it.
#pragma once
#include "platform/win_types.h"

constexpr DWORD NORMAL_PRIORITY_CLASS = 0x00000020;
constexpr DWORD IDLE_PRIORITY_CLASS = 0x00000040;
constexpr DWORD HIGH_PRIORITY_CLASS = 0x00000080;

// FALSE, with nothing changed, when no value nearer the class than the present one is allowed (a
// non-privileged user asking for the high class) or the class is unknown.
BOOL SetPriorityClass(DWORD priorityClass);
// The class of the calling thread's nice value: below 0 high, 0 normal, above 0 idle.
DWORD GetPriorityClass();
