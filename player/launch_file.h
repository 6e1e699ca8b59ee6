// Starting other programs, opening documents, folders and addresses with the desktop's opener,
// and starting another project in a new instance of the player.
#pragma once
#include <string>
#include <vector>

#include "platform/win_types.h"

// The raise mode of the latest program launch: 0 none, 1 "TOP", 2 "TOPMOST".
extern WORD g_nRaiseMode;

// What the option list in front of a program's arguments asks for.
struct LaunchOptions {
  int raiseMode = 0;     // as g_nRaiseMode
  int idleWaitMs = -1;   // -1: none given
  bool wait = false;     // wait for the program to end and return its exit code
  int showCommand = 5;   // SW_ constant; there is no counterpart for another program's window
  std::string arguments;
};
// The parameter text of mode 1: up to three comma-separated options before the first blank.
LaunchOptions ReadLaunchOptions(const std::string& parameters);

// Mode 1 runs a program, 2 opens a folder, 3 and 4 open a document or address, 5 starts the
// project file in a new instance of the player with "ECPA|SA:" + parameters; any other mode does
// nothing. File and parameters pass through the player's path macros first (mode 5 passes the
// parameters as given). The program's exit code in mode 1 with "WAIT", else 0. Failures are shown
// in message boxes.
int LaunchFile(std::string file, std::string parameters, int mode);

// The arguments a new instance of the player gets: the project file (native form) and
// "ECPA|SA:" + options, each left out when empty. Quotes inside them make no further argument.
std::vector<std::string> NewInstanceArguments(const std::string& file, const std::string& options);

// The message of a shell execution result code, "" for a code that has none; file is appended
// where the text names it.
std::string ShellExecuteErrorText(int code, const std::string& file);
