// The lines of an object's text: a line ends at a line feed, and a carriage return just before it
// is no part of the line. With backslashN, once no line feed remains, a backslash followed by "n"
// ends a line too. The last line is the rest, possibly empty.
#pragma once
#include <string>
#include <vector>

std::vector<std::string> SplitTextLines(const std::string& text, bool backslashN);
