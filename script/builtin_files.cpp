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

// Writes the bytes over the file named by native. Only a regular file that the user owns and may
// write is replaced, through a temporary file of a short name beside it that keeps its mode and is
// renamed over it (a failure leaves the old file as it was). Anything else is opened for writing
// where it is, created when missing: no symbolic link is followed, nothing blocks, and a file that
// cannot be opened for writing (read-only, a folder, another user's) is not written.
bool ReplaceFile(const std::string& native, const std::string& bytes, std::string& tempPath) {
  if (native.empty()) return false;
  struct stat old;
  const bool exists = lstat(native.c_str(), &old) == 0;
  if (exists && S_ISREG(old.st_mode) && !(old.st_mode & S_IWUSR)) return false;  // read-only
  if (exists && S_ISREG(old.st_mode) && old.st_uid == geteuid()) {
    const size_t slash = native.rfind('/');
    std::string name = (slash == std::string::npos ? std::string() : native.substr(0, slash + 1)) + ".qelXXXXXX";
    int fd = mkstemp(name.data());
    tempPath = name;
    if (fd < 0) return false;
    bool ok = fchmod(fd, old.st_mode & 07777) == 0 && WriteFully(fd, bytes.data(), bytes.size());
    ok = close(fd) == 0 && ok;
    if (ok) ok = rename(tempPath.c_str(), native.c_str()) == 0;
    if (!ok) unlink(tempPath.c_str());
    return ok;
  }
  int fd = open(native.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool ok = WriteFully(fd, bytes.data(), bytes.size());
  ok = close(fd) == 0 && ok;
  if (!ok && !exists) unlink(native.c_str());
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
