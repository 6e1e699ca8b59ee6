// The rules of the hosted-program object that need no window: the program's argument vector, the
// default browser's, the choice of the program's window, and where the adopted window goes.
#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/program_window.h"
#include "platform/win_types.h"

// "BROWSER", or a program text that begins with "http:" or "ftp:" as written.
bool IsBrowserMode(const std::string& program);
// The program text whole when it names a file, else split by the command-line rules; then the
// parameter as one argument when it is not empty.
std::vector<std::string> ProgramArguments(const std::string& program, const std::string& parameter, bool namesFile);
// A desktop entry's Exec value split by the desktop-entry rules and cut at the first %u, %U, %f
// or %F, then the URL; empty when Exec names no program.
std::vector<std::string> BrowserArguments(const std::string& exec, const std::string& url);

// The process's window among the top-level ones, 0 when none qualifies: one with the process's
// pid and a title (some helper windows' titles count as none), not passed over by the exclude
// filter, and with an include filter the first whose title holds it, else the first without an
// owner. Filters ignore letter case.
ProgramWindowId ChooseHostedWindow(const std::vector<ProgramWindowInfo>& windows, pid_t pid,
                                   const std::string& include, const std::string& exclude);

// The adopted window's place in the host of width x height: an X window has no frame or caption
// of the kind the system crops, so the menu bar's height (with menuBar) and the top crop go above
// the host and the bottom crop below it.
RECT HostedWindowPlacement(int width, int height, int cropTop, int cropBottom, bool menuBar);
// The corner cut out of the host's region where the program's scroll bars meet.
RECT HostedCutCorner(int width, int height, bool systemFrame);
