/*
 * Routes the sizes seen by the sanitizers' allocation hook into one shared probe, which
 * LargestMallocDuring switches on around the code it runs.
 */
#include "support/malloc_probe.h"

#include "support/largest_size_probe.h"

// Weak, so that a program without the sanitizers still links; the address is then null, which
// CanProbeMalloc tests before calling.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                         void (*)(const volatile void*)) __attribute__((weak));

namespace {

// Initialised at compile time, so the hook never meets an unconstructed probe.
constinit CLargestSizeProbe g_probe;

void OnMalloc(const volatile void*, size_t size) { g_probe.Note(size); }

void OnFree(const volatile void*) {}

}  // namespace

bool CanProbeMalloc() {
  // The static makes the hooks go in once, at the first call.
  static const bool installed =
      __sanitizer_install_malloc_and_free_hooks && __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree) != 0;
  return installed;
}

size_t LargestMallocDuring(const std::function<void()>& code) { return CanProbeMalloc() ? g_probe.During(code) : 0; }
