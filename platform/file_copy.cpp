#include "platform/file_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/posix_io.h"

namespace {

constexpr size_t kChunkBytes = size_t{1} << 20;

// The kernel copies within the file systems where it can; a plain read and write loop elsewhere.
bool CopyContents(int from, int to) {
  for (;;) {
    const ssize_t n = ::copy_file_range(from, nullptr, to, nullptr, kChunkBytes, 0);
    if (n == 0) return true;
    if (n > 0) continue;
    if (errno == EINTR) continue;
    if (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP) break;
    return false;
  }
  // The kernel's copy moved both offsets alike: the loop goes on where it stopped.
  std::vector<char> buffer(kChunkBytes);
  for (;;) {
    const long long n = ReadFully(from, buffer.data(), buffer.size());
    if (n < 0) return false;
    if (n > 0 && !WriteFully(to, buffer.data(), static_cast<size_t>(n))) return false;
    if (static_cast<size_t>(n) < buffer.size()) return true;
  }
}

std::string FolderOf(const std::string& native) {
  const size_t slash = native.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : native.substr(0, slash);
}

}  // namespace

bool CopyFileReplacing(std::string_view source, std::string_view destination) {
  if (source.empty() || destination.empty()) return false;
  const int from = OpenRegularFileForReading(ResolvePath(source).c_str());
  if (from < 0) return false;
  struct stat in;
  const std::string target = ResolvePath(destination);
  struct stat out;
  bool ok = ::fstat(from, &in) == 0;
  if (ok && ::lstat(target.c_str(), &out) == 0)
    ok = S_ISREG(out.st_mode) && !(out.st_dev == in.st_dev && out.st_ino == in.st_ino);
  if (!ok) {
    ::close(from);
    return false;
  }
  std::string temp = FolderOf(target) + "/.qelcopy-XXXXXX";
  const int to = ::mkostemp(temp.data(), O_CLOEXEC);
  if (to < 0) {
    ::close(from);
    return false;
  }
  ok = CopyContents(from, to) && ::fchmod(to, in.st_mode & 0777) == 0;
  ok = ::close(to) == 0 && ok;
  ::close(from);
  // rename replaces the name itself: a link put there meanwhile is replaced, never followed.
  ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) ::unlink(temp.c_str());
  return ok;
}
