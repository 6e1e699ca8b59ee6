// zlib data of a document inflated into a buffer that grows only as output really arrives, so that a
// declared size read from a file never decides on its own how much memory is taken.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Inflates n bytes of zlib data that should give exactly expected bytes. out receives what was
// inflated, never more than expected. True when the data was a whole stream of exactly that size.
bool InflateBlock(const uint8_t* data, size_t n, uint64_t expected, std::vector<uint8_t>& out);
