/*
 * Counts this process's descriptors for one file by comparing the link targets in /proc/self/fd
 * with its canonical path; the file must exist, or canonical throws.
 */
#include "test_files.h"

#include <dirent.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <stdexcept>

int OpenDescriptorsFor(const std::string& path) {
  const std::string wanted = std::filesystem::canonical(path).string();
  int count = 0;
  DIR* dir = opendir("/proc/self/fd");
  if (!dir) throw std::runtime_error("no /proc/self/fd");
  while (dirent* entry = readdir(dir)) {
    if (entry->d_name[0] == '.') continue;
    char target[PATH_MAX];
    const std::string link = std::string("/proc/self/fd/") + entry->d_name;
    // readlink adds no terminator, so the string below is built from n.
    const ssize_t n = readlink(link.c_str(), target, sizeof target - 1);
    if (n > 0 && std::string(target, n) == wanted) ++count;
  }
  closedir(dir);
  return count;
}
