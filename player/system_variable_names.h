// The names of the system variables in their seven tables, in the order the updaters go through
// them.
#pragma once
#include <array>

namespace system_variable_names {

extern const std::array<const char*, 4> kSongList;
extern const std::array<const char*, 13> kDateTime;
extern const std::array<const char*, 3> kVideoTime;
extern const std::array<const char*, 4> kVideoInfo;

}  // namespace system_variable_names
