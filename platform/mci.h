// The Media Control Interface's command strings, played with the toolkit's media player (GStreamer
// back end, one player with its audio output per alias; video in a child window of the parent the
// "open" names). It takes open (alias, type, style child parent), play (from, to), pause, resume,
// stop, seek, close (an alias or "all"), status (mode, position, length, ready), set time format
// milliseconds, setaudio volume, put window at and window state. Recording, saving, capture, the
// CD and MIDI devices, sysinfo, info and capability are not there: they answer "" with an error.
// "notify" is ignored; "wait" waits.
#pragma once
#include <cstdint>
#include <string>

#include "platform/win_types.h"

class CWnd;

using MCIERROR = DWORD;
constexpr MCIERROR MCIERR_BASE = 256;
constexpr MCIERROR MCIERR_INVALID_DEVICE_ID = MCIERR_BASE + 1;
constexpr MCIERROR MCIERR_UNRECOGNIZED_KEYWORD = MCIERR_BASE + 3;
constexpr MCIERROR MCIERR_UNRECOGNIZED_COMMAND = MCIERR_BASE + 5;
constexpr MCIERROR MCIERR_INVALID_DEVICE_NAME = MCIERR_BASE + 7;
constexpr MCIERROR MCIERR_DEVICE_OPEN = MCIERR_BASE + 9;
constexpr MCIERROR MCIERR_UNSUPPORTED_FUNCTION = MCIERR_BASE + 18;
constexpr MCIERROR MCIERR_FILE_NOT_FOUND = MCIERR_BASE + 19;
constexpr MCIERROR MCIERR_OUTOFRANGE = MCIERR_BASE + 26;
constexpr MCIERROR MCIERR_MISSING_PARAMETER = MCIERR_BASE + 61;
constexpr MCIERROR MCIERR_CANNOT_LOAD_DRIVER = MCIERR_BASE + 10;

// Carries out one command string (Windows-1252); reply, when given, gets the answer text, "" on
// an error. 0 on success, else an MCIERR_ code.
MCIERROR mciSendString(const std::string& command, std::string* reply);

// What stands for a window's handle in command strings ("parent 123"): a number that names the
// window while it exists; 0 for none.
uintptr_t WindowHandleValue(const CWnd* wnd);
// The existing window of that number, else null.
CWnd* WindowFromHandleValue(uintptr_t value);
