/*
 * Does the text work of the string built-ins: cutting, inserting, replacing, searching, taking
 * items from lists and splitting paths. The functions share no state and do not call each other;
 * each returns a new value and leaves the caller's text alone. They count bytes. A position
 * outside the text is no error, but what it leads to differs from function to function.
 */
#include "script/builtin_text.h"

#include <algorithm>

// A position below 1 counts as 1, and a count past the end is cut: "abcdef", 3, 2 gives "cd" and
// 5, 9 gives "ef".
std::string StrCopy(const std::string& text, int position, int count) {
  size_t start = position < 1 ? 0 : static_cast<size_t>(position) - 1;
  if (start >= text.size() || count < 1) return "";
  return text.substr(start, static_cast<size_t>(count));
}

// With nothing to delete, the text comes back whole, where StrCopy gives "".
std::string StrDel(const std::string& text, int position, int count) {
  size_t start = position < 1 ? 0 : static_cast<size_t>(position) - 1;
  if (start >= text.size() || count < 1) return text;
  std::string out = text;
  out.erase(start, static_cast<size_t>(count));
  return out;
}

std::string StrIns(const std::string& text, const std::string& insert, int position) {
  if (text.empty()) return "";
  // A position behind the end appends.
  size_t at = position < 1 ? 0 : std::min(static_cast<size_t>(position) - 1, text.size());
  std::string out = text;
  out.insert(at, insert);
  return out;
}

std::string StrChange(const std::string& text, const std::string& find,
                      const std::string& replacement) {
  // An empty find would match at from without moving it on, and the loop would not end.
  if (find.empty()) return text;
  std::string out;
  size_t from = 0;
  // The search resumes behind the match and not in the replacement: "aaa" with "aa" changed to "b"
  // gives "ba".
  for (size_t at; (at = text.find(find, from)) != std::string::npos; from = at + find.size())
    out += text.substr(from, at - from) + replacement;
  return out + text.substr(from);
}

std::string StrGet(const std::string& text, int position) {
  if (position < 1 || static_cast<size_t>(position) > text.size()) return "";
  return text.substr(static_cast<size_t>(position) - 1, 1);
}

// One character gives way to a replacement of any length: "abc", 2, "XY" gives "aXYc". Outside the
// text it is put in front or behind.
std::string StrSet(const std::string& text, int position, const std::string& replacement) {
  if (replacement.empty()) return "";
  if (position < 1) return replacement + text;
  if (static_cast<size_t>(position) > text.size()) return text + replacement;
  size_t at = static_cast<size_t>(position) - 1;
  return text.substr(0, at) + replacement + text.substr(at + 1);
}

std::string StrOfChar(const std::string& text, int count) {
  // A text beyond what a 32-bit player could ever hold is not attempted, so a script cannot
  // exhaust memory with one call.
  constexpr uint64_t kMaxResultBytes = 100'000'000;
  std::string out;
  if (text.empty() || count < 1) return out;
  // The product is taken in 64 bits before anything is reserved; 100 bytes a million times is just
  // allowed.
  if (static_cast<uint64_t>(text.size()) * static_cast<uint64_t>(count) > kMaxResultBytes) return out;
  out.reserve(text.size() * static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) out += text;
  return out;
}

int StrPos(const std::string& part, const std::string& whole) {
  if (part.empty()) return 0;
  size_t at = whole.find(part);
  return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

int CountSeparators(const std::string& list, const std::string& separator) {
  int count = 0;
  // The search moves on by one character, so overlapping matches count.
  for (size_t at = list.find(separator); at != std::string::npos; at = list.find(separator, at + 1))
    ++count;
  return count;
}

// The list is a copy, used up from the front: for "a,b,c," and index 2, "a," is dropped and "b"
// returned.
std::string ListItem(std::string list, const std::string& separator, int index) {
  // An item not followed by a separator, and every item after an empty one, cannot be reached.
  while (index > 0) {
    size_t at = list.find(separator);
    if (at == std::string::npos || at == 0) break;
    if (index == 1) return list.substr(0, at);
    list.erase(0, at + 1);
    --index;
  }
  return "";
}

// "C:\dir\file.txt" gives "C:", "\dir\", "file" and ".txt".
PathParts SplitScriptPath(const std::string& path) {
  PathParts parts;
  size_t start = 0;
  if (path.size() >= 2 && path[1] == ':') {
    parts.drive = path.substr(0, 2);
    start = 2;
  }
  size_t slash = path.find_last_of("\\/");
  size_t nameStart = start;
  if (slash != std::string::npos && slash >= start) {
    parts.dir = path.substr(start, slash + 1 - start);
    nameStart = slash + 1;
  }
  size_t dot = path.find_last_of('.');
  // A dot before the last separator belongs to a folder, so "a.b/c" has no extension.
  if (dot != std::string::npos && dot >= nameStart) {
    parts.name = path.substr(nameStart, dot - nameStart);
    parts.ext = path.substr(dot);
  } else {
    parts.name = path.substr(nameStart);
  }
  return parts;
}
