// Small text helpers shared by the script compiler, the evaluator and the built-ins.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

// Trims blanks, tabs, carriage returns, line feeds, vertical tabs and form feeds at both ends.
std::string TrimScriptText(const std::string& text);
std::string TrimScriptTextLeft(const std::string& text);
std::string TrimScriptTextRight(const std::string& text);
// ASCII lower case and upper case, the mappings of script names, keywords and low/upp.
std::string AsciiLower(std::string text);
std::string AsciiUpper(std::string text);
// A whole number as "%d", anything else as "%.12g".
std::string FormatWholeOrG12(double value);
// The text cut at its commas into at most n parts; parts beyond n are dropped, an empty text has
// none ("a,,b" and "a,b," both give three).
std::vector<std::string> SplitByComma(size_t n, const std::string& text);
