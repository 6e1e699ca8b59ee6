// The Windows "process command line" rebuilt from the arguments the player was started with.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Joins the arguments so that the command-line parser gives them back: an argument that holds a
// blank or a tab is put in double quotes, a double quote is doubled. An empty argument cannot be
// written in that syntax and is left out.
std::string BuildWindowsCommandLine(const std::vector<std::string>& args);

// Splits a command line by the Windows rules: blanks and tabs outside double quotes separate
// arguments, a double quote toggles quoting and two double quotes give one. The text ends at its
// first NUL. An argument that reaches maxLength characters is kept as it is and ends the parse;
// arguments beyond maxArgs are dropped.
std::vector<std::string> SplitWindowsCommandLine(const std::string& text, size_t maxArgs = SIZE_MAX,
                                                 size_t maxLength = SIZE_MAX);
