/*
 * Makes a native path on a copy, swapping separators before the encoding changes.
 */
#include "script/script_file_path.h"

#include <algorithm>

#include "platform/text_codec.h"

std::string ScriptPathToNative(const std::string& ansiPath) {
  std::string path = ansiPath;
  std::replace(path.begin(), path.end(), '\\', '/');
  return AnsiToUtf8(path);
}
