// The largest single allocation of any kind (the C library's malloc in other libraries too) while
// a piece of code runs. It watches through the sanitizers' allocator hooks and replaces nothing, so
// that it can go into test programs whose libraries allocate and free across them.
#pragma once
#include <cstddef>
#include <functional>

// Whether the hooks are there (a build with the sanitizers).
bool CanProbeMalloc();
// 0 when they are not.
size_t LargestMallocDuring(const std::function<void()>& code);
