/*
 * Replaces the global operator new so that, while a measurement runs, every request through it
 * raises a recorded maximum. Flag and maximum are shared by the whole process, so measurements
 * must not nest or overlap.
 */
#include "allocation_probe.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> g_probing{false};
std::atomic<size_t> g_largest{0};
}  // namespace

void* operator new(size_t size) {
  if (g_probing) {
    size_t seen = g_largest;
    // A failed exchange reloads seen, so a larger size recorded meanwhile ends the loop.
    while (size > seen && !g_largest.compare_exchange_weak(seen, size)) {
    }
  }
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }

size_t LargestAllocationDuring(const std::function<void()>& code) {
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
