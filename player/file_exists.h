// The small file test of scripts and of the Flash Player's installation.
#pragma once
#include <string>

#include "platform/win_types.h"

// TRUE when a file or folder of that name exists; names longer than 250 characters count as
// missing.
BOOL FileExists(const std::string& name);
