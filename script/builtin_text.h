// The text operations behind the string built-ins of scripts. Positions are 1-based.
#pragma once
#include <string>

std::string StrCopy(const std::string& text, int position, int count);
std::string StrDel(const std::string& text, int position, int count);
std::string StrIns(const std::string& text, const std::string& insert, int position);
std::string StrChange(const std::string& text, const std::string& find, const std::string& replacement);
std::string StrGet(const std::string& text, int position);
std::string StrSet(const std::string& text, int position, const std::string& replacement);
std::string StrOfChar(const std::string& text, int count);
// 1-based position of part in whole; 0 when it does not occur or part is empty.
int StrPos(const std::string& part, const std::string& whole);

// Lists are texts in which every item ends with the separator ("a,b,c,").
int CountSeparators(const std::string& list, const std::string& separator);
std::string ListItem(std::string list, const std::string& separator, int index);

// The parts of a path as the standard path splitting gives them; "/" separates like "\".
struct PathParts {
  std::string drive;  // "C:"
  std::string dir;    // with its leading and trailing separator
  std::string name;   // without the extension
  std::string ext;    // with its dot
};
PathParts SplitScriptPath(const std::string& path);
