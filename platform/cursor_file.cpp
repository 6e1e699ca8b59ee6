#include "platform/cursor_file.h"

#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/file_system.h"

namespace {

constexpr int kPreferredSide = 32;
constexpr int kMaxSide = 256;
constexpr uint64_t kMaxFileBytes = uint64_t{1} << 24;

uint32_t U16(const uint8_t* p) { return p[0] | (p[1] << 8); }
uint32_t U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }

struct Entry {
  int width, height;
  POINT hotSpot;
  uint32_t size, offset;
};

// A bit of a row of 1-bit pixels, the most significant bit first.
bool BitAt(const uint8_t* row, int x) { return (row[x >> 3] >> (7 - (x & 7))) & 1; }

// The device-independent bitmap of a cursor picture: the colour (XOR) rows and then the 1-bit
// transparency (AND) rows, both bottom up, each row padded to 4 bytes.
CCursor DecodeDib(const uint8_t* data, size_t size, POINT hotSpot) {
  if (size < 40) return CCursor();
  uint32_t headerSize = U32(data);
  int width = int32_t(U32(data + 4));
  int doubledHeight = int32_t(U32(data + 8));
  uint32_t planes = U16(data + 12), bits = U16(data + 14), compression = U32(data + 16);
  uint32_t coloursUsed = U32(data + 32);
  if (headerSize < 40 || headerSize > size || planes != 1 || compression != 0) return CCursor();
  if (width < 1 || width > kMaxSide || doubledHeight < 2 || doubledHeight > 2 * kMaxSide) return CCursor();
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return CCursor();
  int height = doubledHeight / 2;
  uint64_t paletteCount = bits <= 8 ? (coloursUsed ? coloursUsed : 1u << bits) : 0;
  if (paletteCount > 256) return CCursor();
  uint64_t colourStride = ((uint64_t(width) * bits + 31) / 32) * 4;
  uint64_t maskStride = ((uint64_t(width) + 31) / 32) * 4;
  uint64_t colourStart = headerSize + paletteCount * 4;
  uint64_t maskStart = colourStart + colourStride * height;
  bool hasMask = maskStart + maskStride * height <= size;
  // A 32-bit picture carries its transparency in its alpha and may leave the mask out.
  if (maskStart > size || (!hasMask && bits != 32)) return CCursor();
  const uint8_t* palette = data + headerSize;

  std::vector<uint32_t> argb(size_t(width) * height);
  std::vector<bool> masked(argb.size(), false);
  bool anyAlpha = false;
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = data + colourStart + colourStride * (height - 1 - y);
    const uint8_t* maskRow = hasMask ? data + maskStart + maskStride * (height - 1 - y) : nullptr;
    for (int x = 0; x < width; ++x) {
      size_t at = size_t(y) * width + x;
      masked[at] = maskRow && BitAt(maskRow, x);
      uint32_t rgb, alpha = 0xFF;
      if (bits <= 8) {
        uint32_t index = bits == 8   ? row[x]
                         : bits == 4 ? (row[x >> 1] >> (x & 1 ? 0 : 4)) & 0xF
                                     : uint32_t(BitAt(row, x));
        const uint8_t* q = index < paletteCount ? palette + index * 4 : nullptr;
        rgb = q ? (uint32_t(q[2]) << 16) | (q[1] << 8) | q[0] : 0;
      } else {
        const uint8_t* q = row + x * (bits / 8);
        rgb = (uint32_t(q[2]) << 16) | (q[1] << 8) | q[0];
        if (bits == 32) {
          alpha = q[3];
          anyAlpha |= alpha != 0;
        }
      }
      argb[at] = (alpha << 24) | rgb;
    }
  }
  for (size_t i = 0; i < argb.size(); ++i) {
    if (anyAlpha || !masked[i]) continue;  // an alpha channel decides alone
    // A masked pixel with colour inverts the screen under it; the toolkit cannot, it is black.
    argb[i] = (argb[i] & 0xFFFFFF) ? 0xFF000000 : 0;
  }
  if (bits == 32 && !anyAlpha)
    for (size_t i = 0; i < argb.size(); ++i)
      if (!masked[i]) argb[i] |= 0xFF000000;
  return CCursor(width, height, hotSpot, std::move(argb));
}

uint32_t BigEndian32(const uint8_t* p) { return (uint32_t(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; }

// Whether the PNG data is whole within its size, checked before the decoder sees it: every chunk
// length fits in what remains (a decoder would take a declared length for an allocation), the
// header comes first with a side of at most kMaxSide, and the end chunk is there.
bool IsWholeSmallPng(const uint8_t* data, size_t size) {
  size_t at = 8;  // after the signature
  bool first = true;
  while (size - at >= 12) {
    const uint64_t length = BigEndian32(data + at);
    const uint8_t* type = data + at + 4;
    if (length > size - at - 12) return false;
    if (first) {
      if (std::memcmp(type, "IHDR", 4) != 0 || length != 13) return false;
      const uint32_t width = BigEndian32(data + at + 8), height = BigEndian32(data + at + 12);
      if (width < 1 || width > kMaxSide || height < 1 || height > kMaxSide) return false;
      first = false;
    }
    if (std::memcmp(type, "IEND", 4) == 0) return true;
    at += 12 + length;
  }
  return false;
}

}  // namespace

CCursor LoadCursorFromBytes(const uint8_t* data, size_t size) {
  if (!data || size < 6 || U16(data) != 0 || U16(data + 2) != 2) return CCursor();
  uint32_t count = U16(data + 4);
  if (count == 0 || 6 + uint64_t(count) * 16 > size) return CCursor();
  std::vector<Entry> entries;
  for (uint32_t i = 0; i < count; ++i) {
    const uint8_t* e = data + 6 + i * 16;
    Entry entry{e[0] ? e[0] : 256, e[1] ? e[1] : 256, POINT{LONG(U16(e + 4)), LONG(U16(e + 6))},
                U32(e + 8), U32(e + 12)};
    if (uint64_t(entry.offset) + entry.size <= size && entry.size > 0) entries.push_back(entry);
  }
  // The picture nearest to the standard cursor size; the larger of two as near.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    int da = std::abs(a.width - kPreferredSide), db = std::abs(b.width - kPreferredSide);
    return da != db ? da < db : a.size > b.size;
  });
  for (const Entry& entry : entries) {
    const uint8_t* image = data + entry.offset;
    static const uint8_t kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    CCursor cursor;
    if (entry.size >= sizeof kPng && std::equal(kPng, kPng + sizeof kPng, image)) {
      QImage png;
      if (IsWholeSmallPng(image, entry.size) && png.loadFromData(image, int(entry.size), "PNG") &&
          png.width() <= kMaxSide &&
          png.height() <= kMaxSide) {
        png = png.convertToFormat(QImage::Format_ARGB32);
        std::vector<uint32_t> argb;
        for (int y = 0; y < png.height(); ++y)
          for (int x = 0; x < png.width(); ++x) argb.push_back(png.pixel(x, y));
        cursor = CCursor(png.width(), png.height(), entry.hotSpot, std::move(argb));
      }
    } else {
      cursor = DecodeDib(image, entry.size, entry.hotSpot);
    }
    if (cursor) return cursor;
  }
  return CCursor();
}

CCursor LoadCursorFromFile(std::string_view path) {
  std::vector<uint8_t> bytes;
  if (!ReadFileBytes(path, bytes, kMaxFileBytes)) return CCursor();
  return LoadCursorFromBytes(bytes.data(), bytes.size());
}
