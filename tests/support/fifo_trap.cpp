#include "support/fifo_trap.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

CFifoTrap::CFifoTrap(std::string path, std::chrono::milliseconds release) : m_path(std::move(path)) {
  m_made = ::mkfifo(m_path.c_str(), 0600) == 0;
  if (!m_made) return;
  m_releaser = std::thread([this, release] {
    auto until = std::chrono::steady_clock::now() + release;
    while (!m_done && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Opened for both sides (Linux allows it, without blocking): a blocked reader or writer goes on;
    // a reader then sees the end of the data once it is closed again.
    int fd = ::open(m_path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      ::close(fd);
    }
  });
}

CFifoTrap::~CFifoTrap() {
  m_done = true;
  if (m_releaser.joinable()) m_releaser.join();
  if (m_made) ::unlink(m_path.c_str());
}
