// Windows cursor files (.CUR): the picture nearest to 32 x 32 pixels, with its hot spot.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/cursor.h"

// Null for anything that is not a whole, sound cursor file.
CCursor LoadCursorFromBytes(const uint8_t* data, size_t size);
// The file at a player path (see file_system.h); null when it cannot be read or is no cursor.
CCursor LoadCursorFromFile(std::string_view path);
