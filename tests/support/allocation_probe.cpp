/*
 * Serves the replaced global allocation functions from malloc and free and reports requested sizes
 * to one shared probe. LargestAllocationDuring runs the code under that same probe, so allocations
 * from other files of the program are counted too.
 */
#include "support/allocation_probe.h"

#include <cstdlib>
#include <new>

#include "support/largest_size_probe.h"

namespace {

// constinit makes the probe ready before dynamic initialization, since a constructor of a global
// in another file may already call operator new.
constinit CLargestSizeProbe g_probe;

// The size is noted before malloc runs, so a huge request that fails still counts. Zero bytes
// become one because malloc(0) may return null, which would be thrown here as a failure.
void* Allocate(size_t size) {
  g_probe.Note(size);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(size_t size) { return Allocate(size); }
void* operator new[](size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }
void* operator new(size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

size_t LargestAllocationDuring(const std::function<void()>& code) { return g_probe.During(code); }
