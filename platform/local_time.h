// The local time and its texts in the user's language.
#pragma once
#include <ctime>
#include <string>

// The current local time.
std::tm LocalTimeNow();

// strftime of the format in the time locale that the environment names (LC_ALL, LC_TIME, LANG),
// through a locale object of its own so that the process's locale stays as it is; unknown or
// missing locales give the "C" texts. The result is Windows-1252, "?" where it has no character.
std::string FormatLocalTime(const char* format, const std::tm& time);
