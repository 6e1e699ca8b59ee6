#include "imaging/img_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_system.h"

CImgFile OpenImageFile(const char* pszPath) {
  // Non-blocking so that naming a pipe cannot hang the caller; regular files ignore the flag.
  const int fd = open(ResolvePath(pszPath).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return nullptr;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return nullptr;
  }
  CImgFile file(fdopen(fd, "rb"));
  if (!file) close(fd);
  return file;
}
