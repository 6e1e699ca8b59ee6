#include "platform/directory_path.h"

#include <sys/stat.h>

#include <cerrno>

#include "platform/file_system.h"

std::string GetParentPath(const std::string& path) {
  size_t cut = path.find_last_of("\\/");
  if (cut == std::string::npos) cut = path.find_last_of(':');
  return cut == std::string::npos ? path : path.substr(0, cut);
}

BOOL CreateDirectoryPath(std::string_view path) {
  if (path.empty()) return FALSE;
  const std::string native = ResolvePath(path);
  // Each folder from the top down; those that exist (as written or found ignoring case) stay.
  for (size_t end = native.find('/', 1);; end = native.find('/', end + 1)) {
    const std::string folder = native.substr(0, end);
    if (::mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) return FALSE;
    if (end == std::string::npos) break;
  }
  return DirectoryExists(path) ? TRUE : FALSE;
}
