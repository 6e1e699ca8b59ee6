#include "document/zlib_block.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <functional>

#include "platform/archive.h"

namespace {

// Hands the following packed bytes: where they are, and how many in count.
using PackedSource = std::function<const uint8_t*(size_t& count)>;

bool Inflate(uint64_t packedSize, const PackedSource& next, uint64_t expected, std::vector<uint8_t>& out) {
  out.clear();
  z_stream zs{};
  if (inflateInit(&zs) != Z_OK) return false;
  // zlib expands at most about 1032 times, so the packed size bounds the first guess.
  out.resize(static_cast<size_t>(std::min<uint64_t>(expected, std::max<uint64_t>(packedSize * 4, 1 << 16))));
  size_t produced = 0;
  bool overflow = false;
  uint8_t scratch;
  int rc;
  for (;;) {
    bool full = produced == out.size();
    if (full && out.size() < expected) {
      out.resize(static_cast<size_t>(std::min<uint64_t>(expected, uint64_t{out.size()} * 2)));
      full = false;
    }
    if (zs.avail_in == 0) {
      size_t count = 0;
      zs.next_in = const_cast<Bytef*>(next(count));
      zs.avail_in = static_cast<uInt>(count);
    }
    // Once the declared size is reached, one scratch byte tells the end of the stream from more data.
    size_t room = full ? 1 : std::min<size_t>(out.size() - produced, UINT_MAX);
    zs.next_out = full ? &scratch : out.data() + produced;
    zs.avail_out = static_cast<uInt>(room);
    rc = inflate(&zs, Z_NO_FLUSH);
    size_t got = room - zs.avail_out;
    if (full && got != 0) {
      overflow = true;
      break;
    }
    if (!full) produced += got;
    if (rc != Z_OK) break;  // the end, damaged data, or no progress possible (the data ended early)
  }
  bool whole = rc == Z_STREAM_END && !overflow && produced == expected;
  inflateEnd(&zs);
  out.resize(produced);
  return whole;
}

}  // namespace

bool InflateFromArchive(CArchive& ar, uint64_t n, uint64_t expected, std::vector<uint8_t>& out) {
  ar.Require(n);
  constexpr size_t kPiece = 1 << 18;
  std::vector<uint8_t> piece(static_cast<size_t>(std::min<uint64_t>(n, kPiece)));
  uint64_t left = n;
  bool whole = Inflate(n, [&](size_t& count) {
    count = static_cast<size_t>(std::min<uint64_t>(left, piece.size()));
    ar.Read(piece.data(), count);
    left -= count;
    return piece.data();
  }, expected, out);
  // The record goes on after the packed bytes, however much of them the stream used.
  ar.Skip(left);
  return whole;
}
