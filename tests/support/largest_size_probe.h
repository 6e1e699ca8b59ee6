// What the allocation probes share: the largest size noted while a piece of code runs. Noting
// takes no lock and allocates nothing, so that allocation hooks of any thread may call it.
#pragma once
#include <atomic>
#include <cstddef>
#include <functional>

class CLargestSizeProbe {
 public:
  constexpr CLargestSizeProbe() = default;

  void Note(size_t size) {
    if (!m_probing.load(std::memory_order_relaxed)) return;
    size_t seen = m_largest.load(std::memory_order_relaxed);
    while (size > seen && !m_largest.compare_exchange_weak(seen, size)) {
    }
  }

  // Runs the code and gives the largest size noted meanwhile; a throw ends the probing and goes on.
  size_t During(const std::function<void()>& code);

 private:
  std::atomic<bool> m_probing{false};
  std::atomic<size_t> m_largest{0};
};
