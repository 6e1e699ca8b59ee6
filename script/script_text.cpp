/*
 * Trims, recases, formats and splits script text; each function hands back a new string or list.
 */
#include "script/script_text.h"

#include <cmath>

#include "platform/decimal.h"

namespace {
// The range runs from tab (9) to carriage return (13); bytes above 127 never match, whether char
// is signed or not.
bool IsTrimmed(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
}  // namespace

std::string TrimScriptText(const std::string& text) {
  return TrimScriptTextLeft(TrimScriptTextRight(text));
}

std::string TrimScriptTextLeft(const std::string& text) {
  size_t begin = 0;
  while (begin < text.size() && IsTrimmed(text[begin])) ++begin;
  return text.substr(begin);
}

std::string TrimScriptTextRight(const std::string& text) {
  size_t end = text.size();
  while (end > 0 && IsTrimmed(text[end - 1])) --end;
  return text.substr(0, end);
}

std::string AsciiLower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

std::string AsciiUpper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

std::string FormatWholeOrG12(double value) {
  int whole = DoubleToInt(value);
  // DoubleToInt gives INT_MIN for values it cannot hold, which then differ from the value.
  if (static_cast<double>(whole) == value) return std::to_string(whole);
  return FormatG12(value);
}

// With n = 2, "a,b,c" gives "a" and "b": the loop ends before the rest is read. "a," gives "a" and
// "", as the search after the last comma finds none and pushes the empty tail.
std::vector<std::string> SplitByComma(size_t n, const std::string& text) {
  std::vector<std::string> parts;
  if (text.empty()) return parts;
  size_t from = 0;
  while (parts.size() < n) {
    const size_t comma = text.find(',', from);
    parts.push_back(text.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  return parts;
}
