// The script's free-form MCI command: the command string with the player's path macros and the
// main window's handle, and the number its answer stands for.
#pragma once
#include <string>

class CPlayerDlg;

// The path macros expanded, then the first "<This>" replaced by the main window's handle ("0"
// without a window).
std::string PrepareMciCommand(const std::string& command, CPlayerDlg* mainWindow);
// "m:ss" gives m x 60 + ss (the two characters after the colon), "playing" -2, "stopped" -1,
// anything else the number it begins with, 0 when none.
int ReadMciReply(const std::string& reply);
// Sends the prepared command and reads its answer; an error answers "" and gives 0.
int ExecuteMciCommand(const std::string& command, CPlayerDlg* mainWindow);
