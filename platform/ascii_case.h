// Comparisons that ignore the case of ASCII letters only (extensions, item, format and face
// names), the same on every locale.
#pragma once
#include <string_view>

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);
bool EndsWithIgnoringAsciiCase(std::string_view text, std::string_view ending);
// Whether part stands anywhere in text (an empty part always does).
bool ContainsIgnoringAsciiCase(std::string_view text, std::string_view part);
