// The file-system name of a path that a script gives: Windows-1252 to UTF-8, "\" to "/".
// Stands in until the player has one shared path resolver (which also matches letter case).
#pragma once
#include <string>

std::string ScriptPathToNative(const std::string& ansiPath);
