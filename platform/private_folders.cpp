/*
 * Creates or checks folders that belong to the current user, and creates and deletes files inside
 * them through an open folder descriptor. EmbeddedFolder builds on PrivateTempFolder, and both
 * rely on OpenPrivateFolder for the checks. Paths are native UTF-8 for the system calls and
 * Windows-1252 when handed back as player paths, so each crossing converts.
 */
#include "platform/private_folders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/text_codec.h"

int OpenPrivateFolder(const std::string& nativePath, std::string& error) {
  // An existing entry is no failure here; whether it is acceptable is decided by the checks below.
  if (::mkdir(nativePath.c_str(), 0700) != 0 && errno != EEXIST) {
    error = "cannot create " + nativePath + ": " + std::strerror(errno);
    return -1;
  }
  // Examined through a descriptor opened without following links, so that what is checked is
  // what is changed.
  int fd = ::open(nativePath.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    error = nativePath + " is not a folder of its own: " + std::strerror(errno);
    return -1;
  }
  struct stat st;
  bool ok = false;
  // The order matters: the owner is checked before the mode is changed. A folder with mode 0755
  // has 055 left under the mask 077 and is narrowed to 0700.
  if (::fstat(fd, &st) != 0)
    error = "cannot examine " + nativePath + ": " + std::strerror(errno);
  else if (st.st_uid != ::geteuid())
    error = nativePath + " belongs to another user";
  else if ((st.st_mode & 077) != 0 && ::fchmod(fd, 0700) != 0)
    error = nativePath + " is open to other users and cannot be closed";
  else
    ok = true;
  if (ok) return fd;
  ::close(fd);
  return -1;
}

bool EnsurePrivateFolder(const std::string& nativePath, std::string& error) {
  int fd = OpenPrivateFolder(nativePath, error);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

namespace {

// A folder that only this user can change: its own, and not writable by others unless sticky.
bool IsUsersOwnFolder(const std::string& nativePath) {
  // stat follows links, so a TMPDIR that is a link to a suitable folder is accepted.
  struct stat st;
  return ::stat(nativePath.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
         ((st.st_mode & (S_IWGRP | S_IWOTH)) == 0 || (st.st_mode & S_ISVTX) != 0);
}

}  // namespace

std::string PrivateTempFolder(std::string& error) {
  const char* tmpdir = std::getenv("TMPDIR");
  std::string folder;
  // A TMPDIR that fails the test is passed over without an error; the folder under /tmp is used
  // instead.
  if (tmpdir && *tmpdir && IsUsersOwnFolder(tmpdir)) {
    folder = tmpdir;
  } else {
    folder = "/tmp/qelplayer-" + std::to_string(::geteuid());
    if (!EnsurePrivateFolder(folder, error)) return "";
  }
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return Utf8ToAnsi(folder);
}

std::string EmbeddedFolder(std::string& error) {
  std::string temp = PrivateTempFolder(error);
  if (temp.empty()) return "";
  // The root is the one result that keeps its slash, so appending "/QELPlayer" to it would double
  // the slash.
  std::string folder = temp == "/" ? "/QELPlayer" : temp + "/QELPlayer";
  if (!EnsurePrivateFolder(AnsiToUtf8(folder), error)) return "";
  return folder;
}

int CreateFileInFolder(int folder, const std::string& name) {
  // O_TRUNC is left out on purpose of order: the file is emptied only after fstat has shown a
  // regular file. Mode 0600 applies only to a file created here; an existing one keeps its mode.
  int fd = ::openat(folder, AnsiToUtf8(name).c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd < 0) return -1;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::ftruncate(fd, 0) != 0) {
    ::close(fd);
    errno = EINVAL;
    return -1;
  }
  return fd;
}

bool DeleteFileInFolder(int folder, const std::string& name) {
  // With flags 0 unlinkat removes a link itself rather than its target, and fails on a folder.
  return ::unlinkat(folder, AnsiToUtf8(name).c_str(), 0) == 0;
}
