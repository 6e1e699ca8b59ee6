/*
 * Sets up the process for the fuzz targets through environment variables and one toolkit
 * application, and hands input bytes to path-based readers through scratch files.
 */
#include "tests/fuzz/fuzz_support.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/application.h"
#include "platform/posix_io.h"

void QuietMessages() { ::setenv("QELPLAYER_MESSAGE_LOG", "/dev/null", 1); }

void StartToolkit() {
  // Kept to the end of the process: the toolkit's own exit handlers still need it.
  static CToolkitApplication* toolkit = nullptr;
  if (toolkit) return;
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Static, so the arguments live as long as the application.
  static char name[] = "qelplayer-fuzz";
  static char* argv[] = {name, nullptr};
  toolkit = new CToolkitApplication(1, argv);
}

std::string ScratchFile(const char* name) {
  const char* tmp = std::getenv("TMPDIR");
  std::string dir = tmp && *tmp ? tmp : "/tmp";
  // The process id keeps parallel fuzzers out of each other's files.
  return dir + "/qel-fuzz-" + std::to_string(::getpid()) + "-" + name;
}

bool WriteScratch(const std::string& path, const uint8_t* data, size_t size) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  bool ok = WriteFully(fd, data, size);
  // Close comes first so that it runs even after a failed write.
  return ::close(fd) == 0 && ok;
}
