// The largest single allocation made while a piece of code runs, for tests that a declared size
// from a file never decides alone how much memory is taken. Linking it in replaces the global
// operator new and delete of the test program.
#pragma once
#include <cstddef>
#include <functional>

size_t LargestAllocationDuring(const std::function<void()>& code);
