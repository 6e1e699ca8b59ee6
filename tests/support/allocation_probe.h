// The largest single allocation made through operator new while a function runs, so that tests
// can show a hostile record is refused before it allocates what it claims.
#pragma once
#include <cstddef>
#include <functional>

size_t LargestAllocationDuring(const std::function<void()>& run);
