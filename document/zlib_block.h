// zlib data of a document inflated into a buffer that grows only as output really arrives, or
// handed on piece by piece, so that a declared size read from a file never decides on its own how
// much memory is taken.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

class CArchive;

// Inflates the next n bytes of the archive, zlib data that should give exactly expected bytes, taking
// them piece by piece. out receives what was inflated, never more than expected. True when the data
// was a whole stream of exactly that size. Throws before anything is allocated when fewer than n
// bytes remain; the archive is left after the n bytes in any case.
bool InflateFromArchive(CArchive& ar, uint64_t n, uint64_t expected, std::vector<uint8_t>& out);

// Receives inflated bytes as they come; false stops the inflating.
using PieceSink = std::function<bool(const uint8_t* data, size_t size)>;

// The same, handing the inflated bytes to sink in pieces of at most 256 KB instead of keeping them.
// True when the data was a whole stream of exactly the expected size and sink took all of it.
bool InflateFromArchiveTo(CArchive& ar, uint64_t n, uint64_t expected, const PieceSink& sink);
