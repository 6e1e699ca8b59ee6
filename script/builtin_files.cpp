#include "script/builtin_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

#include "platform/file_system.h"
#include "platform/posix_io.h"

namespace {

bool ReadWholeFile(const std::string& path, std::string& bytes) {
  std::vector<uint8_t> data;
  if (path.empty() || !ReadFileBytes(path, data)) return false;
  bytes.assign(data.begin(), data.end());
  return true;
}

mode_t NewFileMode() {
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// Writes bytes to a new temporary file beside the file and renames it over the file.
bool ReplaceFile(const std::string& native, const std::string& bytes, std::string& tempPath) {
  if (native.empty()) return false;
  std::vector<char> name(native.begin(), native.end());
  for (char c : std::string(".tmpXXXXXX")) name.push_back(c);
  name.push_back('\0');
  int fd = mkstemp(name.data());
  tempPath = name.data();
  if (fd < 0) return false;
  struct stat old;
  mode_t mode = stat(native.c_str(), &old) == 0 ? (old.st_mode & 07777) : NewFileMode();
  bool ok = fchmod(fd, mode) == 0 && WriteFully(fd, bytes.data(), bytes.size());
  ok = close(fd) == 0 && ok;
  if (ok) ok = rename(tempPath.c_str(), native.c_str()) == 0;
  if (!ok) unlink(tempPath.c_str());
  return ok;
}

// The lines of a text: pieces between CR LF pairs; a lone LF belongs to its line.
std::vector<std::string> SplitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t from = 0;
  for (size_t at; (at = bytes.find("\r\n", from)) != std::string::npos; from = at + 2)
    lines.push_back(bytes.substr(from, at - from));
  lines.push_back(bytes.substr(from));
  return lines;
}

}  // namespace

int CountFileLines(const std::string& path) {
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) return 0;
  return static_cast<int>(SplitLines(bytes).size());
}

FileWriteResult WriteTextToFile(const std::string& path, const std::string& text, bool append,
                                bool newLine) {
  if (path.empty()) return FileWriteResult::cannotCreate;
  std::string native = ResolvePath(path);
  if (!append) {
    std::string tempPath;
    return ReplaceFile(native, text, tempPath) ? FileWriteResult::written
                                               : FileWriteResult::cannotCreate;
  }
  // Non-blocking, so that a FIFO at the name cannot hang the script; only a regular file is written.
  int fd = open(native.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (fd < 0) return FileWriteResult::cannotCreate;
  struct stat st;
  bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  std::string bytes = (newLine && st.st_size > 0) ? "\r\n" + text : text;
  if (ok) ok = WriteFully(fd, bytes.data(), bytes.size());
  ok = close(fd) == 0 && ok;
  return ok ? FileWriteResult::written : FileWriteResult::cannotCreate;
}

FileWriteResult WriteTextAsLine(const std::string& path, const std::string& text, double line,
                                bool replace, std::string& tempPath) {
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) return FileWriteResult::cannotOpen;
  std::vector<std::string> lines = SplitLines(bytes);
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (static_cast<double>(i + 1) != line)
      out += lines[i];
    else
      out += replace ? text : text + "\r\n" + lines[i];
    if (i + 1 < lines.size()) out += "\r\n";
  }
  return ReplaceFile(ResolvePath(path), out, tempPath) ? FileWriteResult::written
                                                       : FileWriteResult::cannotCreate;
}

std::string ReadFileLines(const std::string& path, int first, int count) {
  std::string bytes;
  if ((first < 1 && count != -1) || !ReadWholeFile(path, bytes)) return "";
  std::vector<std::string> lines = SplitLines(bytes);
  std::string out;
  bool any = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    long long number = static_cast<long long>(i) + 1;
    if (number < first) continue;
    if (count != -1 && number > static_cast<long long>(first) + count - 1) break;
    if (any) out += "\r\n";
    out += lines[i];
    any = true;
  }
  return out;
}
