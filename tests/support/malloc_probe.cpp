#include "support/malloc_probe.h"

#include <atomic>

extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                         void (*)(const volatile void*)) __attribute__((weak));

namespace {

std::atomic<bool> g_probing{false};
std::atomic<size_t> g_largest{0};

void OnMalloc(const volatile void*, size_t size) {
  if (!g_probing.load(std::memory_order_relaxed)) return;
  size_t seen = g_largest.load(std::memory_order_relaxed);
  while (size > seen && !g_largest.compare_exchange_weak(seen, size)) {
  }
}

void OnFree(const volatile void*) {}

}  // namespace

bool CanProbeMalloc() {
  static const bool installed =
      __sanitizer_install_malloc_and_free_hooks && __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree) != 0;
  return installed;
}

size_t LargestMallocDuring(const std::function<void()>& code) {
  if (!CanProbeMalloc()) return 0;
  g_largest = 0;
  g_probing = true;
  try {
    code();
  } catch (...) {
    g_probing = false;
    throw;
  }
  g_probing = false;
  return g_largest;
}
