#include "document/zlib_block.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

#include "platform/archive.h"

namespace {

// Hands the following packed bytes: where they are, and how many in count.
using PackedSource = std::function<const uint8_t*(size_t& count)>;

// Inflates into the room that room(produced, size) hands (size bytes, at most expected - produced);
// took(data, n) is told of every piece inflated into it and may stop the inflating by returning
// false. True when the data was a whole stream of exactly the expected size.
template <class Room, class Took>
bool Inflate(const PackedSource& next, uint64_t expected, Room room, Took took) {
  z_stream zs{};
  if (inflateInit(&zs) != Z_OK) return false;
  uint64_t produced = 0;
  bool overflow = false, stopped = false;
  uint8_t scratch;
  int rc;
  for (;;) {
    // Once the declared size is reached, one scratch byte tells the end of the stream from more data.
    const bool full = produced == expected;
    size_t size = 1;
    uint8_t* at = full ? &scratch : room(produced, size);
    if (zs.avail_in == 0) {
      size_t count = 0;
      zs.next_in = const_cast<Bytef*>(next(count));
      zs.avail_in = static_cast<uInt>(count);
    }
    zs.next_out = at;
    zs.avail_out = static_cast<uInt>(std::min<size_t>(size, UINT_MAX));
    const size_t offered = zs.avail_out;
    rc = inflate(&zs, Z_NO_FLUSH);
    const size_t got = offered - zs.avail_out;
    if (full && got != 0) {
      overflow = true;
      break;
    }
    if (!full && got != 0) {
      produced += got;
      if (!took(at, got)) {
        stopped = true;
        break;
      }
    }
    if (rc != Z_OK) break;  // the end, damaged data, or no progress possible (the data ended early)
  }
  inflateEnd(&zs);
  return rc == Z_STREAM_END && !overflow && !stopped && produced == expected;
}

constexpr size_t kPiece = 1 << 18;

// The next n bytes of the archive, piece by piece.
PackedSource ArchivePieces(CArchive& ar, std::vector<uint8_t>& piece, uint64_t& left) {
  return [&ar, &piece, &left](size_t& count) {
    count = static_cast<size_t>(std::min<uint64_t>(left, piece.size()));
    ar.Read(piece.data(), count);
    left -= count;
    return piece.data();
  };
}

}  // namespace

bool InflateFromArchive(CArchive& ar, uint64_t n, uint64_t expected, std::vector<uint8_t>& out) {
  ar.Require(n);
  out.clear();
  std::vector<uint8_t> piece(static_cast<size_t>(std::min<uint64_t>(n, kPiece)));
  uint64_t left = n;
  uint64_t kept = 0;
  // zlib expands at most about 1032 times, so the packed size bounds the first guess; the buffer
  // then grows only as output really arrives.
  auto room = [&](uint64_t produced, size_t& size) {
    if (produced == out.size())
      out.resize(static_cast<size_t>(std::min<uint64_t>(
          expected, std::max<uint64_t>({uint64_t{out.size()} * 2, n * 4, 1 << 16}))));
    size = out.size() - static_cast<size_t>(produced);
    return out.data() + produced;
  };
  auto took = [&](const uint8_t*, size_t got) {
    kept += got;
    return true;
  };
  bool whole = Inflate(ArchivePieces(ar, piece, left), expected, room, took);
  out.resize(static_cast<size_t>(kept));
  // The record goes on after the packed bytes, however much of them the stream used.
  ar.Skip(left);
  return whole;
}

bool InflateFromArchiveTo(CArchive& ar, uint64_t n, uint64_t expected, const PieceSink& sink) {
  ar.Require(n);
  std::vector<uint8_t> piece(static_cast<size_t>(std::min<uint64_t>(n, kPiece)));
  std::vector<uint8_t> buffer(static_cast<size_t>(std::min<uint64_t>(expected, kPiece)));
  uint64_t left = n;
  auto room = [&](uint64_t produced, size_t& size) {
    size = static_cast<size_t>(std::min<uint64_t>(buffer.size(), expected - produced));
    return buffer.data();
  };
  bool whole = Inflate(ArchivePieces(ar, piece, left), expected, room, sink);
  ar.Skip(left);
  return whole;
}
