#include "platform/private_folders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/text_codec.h"

bool EnsurePrivateFolder(const std::string& nativePath, std::string& error) {
  if (::mkdir(nativePath.c_str(), 0700) != 0 && errno != EEXIST) {
    error = "cannot create " + nativePath + ": " + std::strerror(errno);
    return false;
  }
  // Examined through a descriptor opened without following links, so that what is checked is
  // what is changed.
  int fd = ::open(nativePath.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    error = nativePath + " is not a folder of its own: " + std::strerror(errno);
    return false;
  }
  struct stat st;
  bool ok = false;
  if (::fstat(fd, &st) != 0)
    error = "cannot examine " + nativePath + ": " + std::strerror(errno);
  else if (st.st_uid != ::geteuid())
    error = nativePath + " belongs to another user";
  else if ((st.st_mode & 077) != 0 && ::fchmod(fd, 0700) != 0)
    error = nativePath + " is open to other users and cannot be closed";
  else
    ok = true;
  ::close(fd);
  if (!ok) return false;
  return true;
}

std::string PrivateTempFolder(std::string& error) {
  const char* tmpdir = std::getenv("TMPDIR");
  std::string folder;
  if (tmpdir && *tmpdir) {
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
  std::string folder = temp == "/" ? "/QELPlayer" : temp + "/QELPlayer";
  if (!EnsurePrivateFolder(AnsiToUtf8(folder), error)) return "";
  return folder;
}
