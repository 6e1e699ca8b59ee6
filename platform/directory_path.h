// Folder paths of the file commands: the folder a path lies in, and making a folder with its
// missing parents. "/" counts as "\".
#pragma once
#include <string>
#include <string_view>

#include "platform/win_types.h"

// The path up to its last "\" or "/" (without it), or without one up to its last ":"; the whole
// path when it has neither.
std::string GetParentPath(const std::string& path);

// Makes the folder and every missing folder above it; TRUE when the folder exists afterwards.
BOOL CreateDirectoryPath(std::string_view path);
