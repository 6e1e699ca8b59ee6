// A FIFO for tests of reads and writes that must not block on it. Whoever still blocks on it after
// a while is released (the FIFO is opened from the other side), so that a fault makes the test fail
// on its time limit instead of hanging the whole test program.
#pragma once
#include <atomic>
#include <chrono>
#include <string>
#include <thread>

class CFifoTrap {
 public:
  explicit CFifoTrap(std::string path, std::chrono::milliseconds release = std::chrono::seconds(3));
  ~CFifoTrap();
  CFifoTrap(const CFifoTrap&) = delete;
  CFifoTrap& operator=(const CFifoTrap&) = delete;
  const std::string& Path() const { return m_path; }
  bool Made() const { return m_made; }

 private:
  std::string m_path;
  bool m_made = false;
  std::atomic<bool> m_done{false};
  std::thread m_releaser;
};

// How long a call took, to compare with the trap's release time.
template <class F>
std::chrono::milliseconds TimeOf(F&& call) {
  auto start = std::chrono::steady_clock::now();
  call();
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
}
