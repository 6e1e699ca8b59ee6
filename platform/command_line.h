// The Windows "process command line" rebuilt from the arguments the player was started with.
#pragma once
#include <string>
#include <vector>

// Joins the arguments so that the command-line parser gives them back: an argument that holds a
// blank or a tab is put in double quotes, a double quote is doubled. An empty argument cannot be
// written in that syntax and is left out.
std::string BuildWindowsCommandLine(const std::vector<std::string>& args);
