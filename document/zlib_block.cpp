#include "document/zlib_block.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

bool InflateBlock(const uint8_t* data, size_t n, uint64_t expected, std::vector<uint8_t>& out) {
  out.clear();
  z_stream zs{};
  if (inflateInit(&zs) != Z_OK) return false;
  // zlib expands at most about 1032 times, so the packed size bounds the first guess.
  out.resize(static_cast<size_t>(std::min<uint64_t>(expected, std::max<uint64_t>(uint64_t{n} * 4, 1 << 16))));
  zs.next_in = const_cast<Bytef*>(data);
  size_t inLeft = n;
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
    if (zs.avail_in == 0 && inLeft != 0) {
      zs.avail_in = static_cast<uInt>(std::min<size_t>(inLeft, UINT_MAX));
      inLeft -= zs.avail_in;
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
    if (rc != Z_OK) break;  // the end, damaged data, or no progress possible (data ended early)
  }
  bool whole = rc == Z_STREAM_END && !overflow && produced == expected;
  inflateEnd(&zs);
  out.resize(produced);
  return whole;
}
