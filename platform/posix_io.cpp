/*
 * Wraps read and write in loops that finish the whole transfer, and opens files so that only
 * regular ones reach the caller. ReadToEnd builds on ReadFully, whose short count means the end of
 * the file.
 */
#include "platform/posix_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

bool WriteFully(int fd, const void* data, size_t size) {
  const char* p = static_cast<const char*>(data);
  size_t done = 0;
  while (done < size) {
    ssize_t n = ::write(fd, p + done, size - done);
    // A signal before any byte was moved is no error; the same range is tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

long long ReadFully(int fd, void* data, size_t size) {
  char* p = static_cast<char*>(data);
  size_t done = 0;
  while (done < size) {
    ssize_t n = ::read(fd, p + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  return static_cast<long long>(done);
}

bool ReadToEnd(int fd, std::string& out, size_t maxBytes) {
  char buf[65536];
  for (;;) {
    long long n = ReadFully(fd, buf, sizeof buf);
    if (n < 0) return false;
    out.append(buf, static_cast<size_t>(n));
    // The limit applies to the whole length of out, checked after each block, so out may already
    // hold the excess on failure.
    if (out.size() > maxBytes) return false;
    if (static_cast<size_t>(n) < sizeof buf) return true;
  }
}

int OpenRegularFileForReading(const char* native) {
  int fd = ::open(native, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    // Set after close, which may change errno itself.
    errno = EINVAL;
    return -1;
  }
  return fd;
}
