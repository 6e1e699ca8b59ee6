/*
 * Maps player paths to native ones and does the file work on the result. ResolvePath is the hub:
 * the functions that open, test, list or delete go through it, and it searches folders only when
 * the name as written does not exist. Readers open through a shared helper, check the opened
 * descriptor with fstat and then read from that same descriptor. Reading functions and the
 * directory listing clear their output first, so old contents do not survive a failure.
 */
#include "platform/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QString>
#include <algorithm>
#include <climits>
#include <memory>

#include "platform/posix_io.h"
#include "platform/text_codec.h"

namespace {

bool Exists(const std::string& native) {
  struct stat st;
  // lstat does not follow links, so a link that leads nowhere still counts as an existing name.
  return ::lstat(native.c_str(), &st) == 0;
}

std::string Join(const std::string& base, const std::string& name) {
  // An empty base stands for the working directory; adding a slash would make the path absolute.
  if (base.empty()) return name;
  if (base.back() == '/') return base + name;
  return base + "/" + name;
}

bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
  // Compared as Unicode text, so accented letters match across case too, which a byte comparison
  // would miss.
  return QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size()))
             .compare(QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size())),
                      Qt::CaseInsensitive) == 0;
}

// The entry of folder `dir` that equals `name` ignoring case; of several, the smallest, so that
// the choice does not depend on the order of the folder.
bool FindIgnoringCase(const std::string& dir, const std::string& name, std::string& found) {
  // The empty base of a relative path is opened as ".". The pointer closes the folder on every
  // return.
  std::unique_ptr<DIR, int (*)(DIR*)> d(::opendir(dir.empty() ? "." : dir.c_str()), ::closedir);
  if (!d) return false;
  bool any = false;
  while (dirent* e = ::readdir(d.get())) {
    std::string entry = e->d_name;
    if (entry == "." || entry == "..") continue;
    if (SameNameIgnoringCase(entry, name) && (!any || entry < found)) {
      found = entry;
      any = true;
    }
  }
  return any;
}

int OpenForReading(std::string_view path) {
  return OpenRegularFileForReading(ResolvePath(path).c_str());
}

}  // namespace

// With only a folder "data" present, "Data\New\a.TXT" finds "data" for the first part, nothing for
// "New", and gives "data/New/a.TXT".
std::string ResolvePath(std::string_view path) {
  std::string native = AnsiToUtf8(path);
  // Replacing bytes after the conversion is sound, since in UTF-8 the byte of a backslash never
  // occurs inside another character.
  for (char& c : native)
    if (c == '\\') c = '/';
  if (native.empty() || Exists(native)) return native;

  std::string base = native[0] == '/' ? "/" : "";
  size_t pos = 0;
  while (pos < native.size()) {
    size_t end = native.find('/', pos);
    if (end == std::string::npos) end = native.size();
    std::string part = native.substr(pos, end - pos);
    pos = end + 1;
    // Leading, doubled and trailing slashes give empty parts.
    if (part.empty()) continue;
    std::string candidate = Join(base, part);
    std::string match;
    // An exact match goes before a search ignoring case, so of "a" and "A" the one written is
    // taken.
    if (Exists(candidate) || part == "." || part == "..") {
      base = candidate;
    } else if (FindIgnoringCase(base, part, match)) {
      base = Join(base, match);
    } else {
      // Nothing of that name: the rest is a name to be created, kept as written.
      base = candidate;
      if (pos < native.size()) base = Join(base, native.substr(pos));
      return base;
    }
  }
  // Splitting loses a final slash, so it is put back.
  if (native.back() == '/' && base.back() != '/') base += '/';
  return base;
}

std::string AbsolutePath(std::string_view path) {
  if (path.empty() || path[0] == '/' || path[0] == '\\') return std::string(path);
  char buf[PATH_MAX];
  if (!::getcwd(buf, sizeof buf)) return std::string(path);
  // The working directory is native, the result a player path, so it is converted back before
  // joining.
  std::string cwd = Utf8ToAnsi(buf);
  if (cwd.back() != '/') cwd += '/';
  return cwd + std::string(path);
}

bool FileExists(std::string_view path) {
  struct stat st;
  // stat follows links, so unlike the lookup above a link that leads nowhere does not count.
  return !path.empty() && ::stat(ResolvePath(path).c_str(), &st) == 0;
}

bool DirectoryExists(std::string_view path) {
  struct stat st;
  return !path.empty() && ::stat(ResolvePath(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool ReadFileBytes(std::string_view path, std::vector<uint8_t>& out, uint64_t maxBytes) {
  out.clear();
  int fd = OpenForReading(path);
  if (fd < 0) return false;
  struct stat st;
  // The size is checked before the buffer is allocated, so the limit also bounds the memory used.
  bool ok = ::fstat(fd, &st) == 0 && static_cast<uint64_t>(st.st_size) <= maxBytes;
  if (ok) {
    out.resize(static_cast<size_t>(st.st_size));
    long long done = ReadFully(fd, out.data(), out.size());
    ok = done >= 0;
    // A file that shrank while it was read is read as far as it goes.
    out.resize(ok ? static_cast<size_t>(done) : 0);
  }
  ::close(fd);
  if (!ok) out.clear();
  return ok;
}

namespace {

// One body serves both the vector and the string version, which need only clear, resize, data and
// size.
template <typename Bytes>
FileReadStatus ReadRegularFileInto(std::string_view path, uint64_t maxBytes, Bytes& out) {
  out.clear();
  int fd = OpenForReading(path);
  if (fd < 0) return FileReadStatus::kCannotOpen;
  struct stat st;
  FileReadStatus status = FileReadStatus::kRead;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    status = FileReadStatus::kCannotOpen;
  } else if (static_cast<uint64_t>(st.st_size) > maxBytes) {
    status = FileReadStatus::kTooLarge;
  } else {
    out.resize(static_cast<size_t>(st.st_size));
    long long done = ReadFully(fd, out.data(), out.size());
    // Fewer bytes than fstat reported means the file shrank; unlike ReadFileBytes, this counts as
    // a failure and the partial data is dropped.
    if (done < 0) status = FileReadStatus::kCannotOpen;
    else if (static_cast<size_t>(done) < out.size()) status = FileReadStatus::kShort;
  }
  ::close(fd);
  if (status != FileReadStatus::kRead) out.clear();
  return status;
}

}  // namespace

FileReadStatus ReadRegularFile(std::string_view path, uint64_t maxBytes, std::vector<uint8_t>& out) {
  return ReadRegularFileInto(path, maxBytes, out);
}

// Straight into a text, so that a large file is not copied once more on its way.
FileReadStatus ReadRegularFile(std::string_view path, uint64_t maxBytes, std::string& out) {
  return ReadRegularFileInto(path, maxBytes, out);
}

bool ReadRegularFileStart(std::string_view path, size_t maxBytes, std::vector<uint8_t>& out) {
  out.clear();
  int fd = OpenForReading(path);
  if (fd < 0) return false;
  struct stat st;
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  if (ok) {
    // The smaller of limit and file size: 16 asked of a 10-byte file allocates 10. The read may
    // still shorten it.
    out.resize(std::min<uint64_t>(maxBytes, static_cast<uint64_t>(st.st_size)));
    long long done = ReadFully(fd, out.data(), out.size());
    ok = done >= 0;
    out.resize(ok ? static_cast<size_t>(done) : 0);
  }
  ::close(fd);
  return ok;
}

bool WriteFileBytes(std::string_view path, const uint8_t* data, size_t size) {
  std::string native = ResolvePath(path);
  // Non-blocking, so that a FIFO at the name cannot hang the player; only a regular file is written.
  int fd = ::open(native.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return false;
  }
  // The file is emptied only here, after fstat has shown it to be regular; O_TRUNC at opening
  // would act before that test.
  bool ok = ::ftruncate(fd, 0) == 0 && WriteFully(fd, data, size);
  // close stands first so that it runs even after a failed write, and its own error counts, as a
  // write may be reported that late.
  ok = ::close(fd) == 0 && ok;
  if (!ok) ::unlink(native.c_str());
  return ok;
}

bool DeleteFile(std::string_view path) {
  return !path.empty() && ::unlink(ResolvePath(path).c_str()) == 0;
}

bool ListDirectory(std::string_view path, std::vector<DirectoryEntry>& entries) {
  entries.clear();
  const std::string native = ResolvePath(path);
  std::unique_ptr<DIR, int (*)(DIR*)> d(::opendir(native.c_str()), ::closedir);
  if (!d) return false;
  // The Unicode name is kept beside each entry as the sort key, because the Windows-1252 name may
  // have lost characters.
  std::vector<std::pair<QString, DirectoryEntry>> found;
  while (dirent* e = ::readdir(d.get())) {
    const std::string name = e->d_name;
    if (name.empty() || name == "." || name == "..") continue;
    struct stat st;
    if (::stat(Join(native, name).c_str(), &st) != 0) continue;  // a dangling link
    DirectoryEntry entry{Utf8ToAnsi(name), S_ISDIR(st.st_mode), static_cast<uint64_t>(st.st_dev),
                         static_cast<uint64_t>(st.st_ino)};
    found.emplace_back(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())), std::move(entry));
  }
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    int c = a.first.compare(b.first, Qt::CaseInsensitive);
    // Names that differ only in case fall back to an exact comparison, so their order does not
    // depend on the folder's.
    return c != 0 ? c < 0 : a.first < b.first;
  });
  for (auto& f : found) entries.push_back(std::move(f.second));
  return true;
}

bool FileIdentity(std::string_view path, uint64_t& device, uint64_t& inode) {
  struct stat st;
  // On failure device and inode keep the values the caller gave them.
  if (path.empty() || ::stat(ResolvePath(path).c_str(), &st) != 0) return false;
  device = static_cast<uint64_t>(st.st_dev);
  inode = static_cast<uint64_t>(st.st_ino);
  return true;
}
