/*
 * Collects a metafile as one byte vector: the constructor writes the header and the record methods
 * append after it. They end in Record, which adds the type and size and counts the record, and
 * they return the object so that calls can be chained. The total size and the count are known only
 * at the end, so Bits fills them into a copy of the bytes. An end record is not added by itself;
 * the caller has to call Eof.
 */
#include "tests/support/emf_writer.h"

#include <cstring>

#include "support/archive_writer.h"

namespace {

// Overwrites four bytes that must already exist; it does not grow the vector.
void Set32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = uint8_t(v >> (8 * i));
}

// The narrow form keeps the low 16 bits, so -1 becomes FF FF and comes back as -1 when read as
// signed. Coordinates outside -32768 to 32767 wrap.
void PutPoint(std::vector<uint8_t>& out, POINT p, bool wide) {
  if (wide) {
    AppendU32(out, uint32_t(p.x));
    AppendU32(out, uint32_t(p.y));
    return;
  }
  for (int v : {p.x, p.y}) AppendU16(out, uint16_t(v));
}

bool Wide(uint32_t type) { return type == 3 || type == 4 || type == 7 || type == 8; }

}  // namespace

// The fields add up to the 88 bytes stored as the record's size. Bits relies on their offsets:
// signature at 40, total bytes at 48, record count at 52. A field added before those would move
// them.
CTestEmf::CTestEmf(const RECT& frame, SIZE devicePixels, SIZE deviceMillimetres, uint16_t handles) {
  AppendU32(m_bits, 1);
  AppendU32(m_bits, 88);
  for (int v : {0, 0, 0, 0}) AppendU32(m_bits, uint32_t(v));  // bounds
  for (int v : {frame.left, frame.top, frame.right, frame.bottom}) AppendU32(m_bits, uint32_t(v));
  AppendU32(m_bits, 0x464D4520);
  AppendU32(m_bits, 0x10000);
  AppendU32(m_bits, 0);  // bytes, filled in by Bits
  AppendU32(m_bits, 0);  // records
  m_bits.push_back(uint8_t(handles));
  m_bits.push_back(uint8_t(handles >> 8));
  m_bits.push_back(0);
  m_bits.push_back(0);
  for (int i = 0; i < 3; ++i) AppendU32(m_bits, 0);  // description, palette
  for (int v : {devicePixels.cx, devicePixels.cy, deviceMillimetres.cx, deviceMillimetres.cy}) AppendU32(m_bits, uint32_t(v));
}

CTestEmf& CTestEmf::Record(uint32_t type, const std::vector<uint8_t>& params) {
  AppendU32(m_bits, type);
  // The size includes the 8 bytes of type and size, so one integer parameter gives 12. Record does
  // not pad, so params should be a multiple of 4 long.
  AppendU32(m_bits, uint32_t(8 + params.size()));
  m_bits.insert(m_bits.end(), params.begin(), params.end());
  ++m_records;
  return *this;
}

CTestEmf& CTestEmf::Ints(uint32_t type, const std::vector<int32_t>& params) {
  std::vector<uint8_t> bytes;
  for (int32_t v : params) AppendU32(bytes, uint32_t(v));
  return Record(type, bytes);
}

// A triangle of type 86 takes 8 + 16 + 4 + 3 * 4 = 40 bytes, and of type 3, with 8-byte points,
// 52.
CTestEmf& CTestEmf::Poly(uint32_t type, const std::vector<POINT>& points) {
  std::vector<uint8_t> bytes(16, 0);  // bounds, not read
  AppendU32(bytes, uint32_t(points.size()));
  for (POINT p : points) PutPoint(bytes, p, Wide(type));
  while (bytes.size() % 4) bytes.push_back(0);
  return Record(type, bytes);
}

// The point counts of the shapes come first as one list, then the points of all shapes in the same
// order.
CTestEmf& CTestEmf::PolyPoly(uint32_t type, const std::vector<std::vector<POINT>>& shapes) {
  std::vector<uint8_t> bytes(16, 0);
  size_t total = 0;
  for (const auto& s : shapes) total += s.size();
  AppendU32(bytes, uint32_t(shapes.size()));
  AppendU32(bytes, uint32_t(total));
  for (const auto& s : shapes) AppendU32(bytes, uint32_t(s.size()));
  for (const auto& s : shapes)
    for (POINT p : s) PutPoint(bytes, p, Wide(type));
  while (bytes.size() % 4) bytes.push_back(0);
  return Record(type, bytes);
}

CTestEmf& CTestEmf::StretchDIBits(const RECT& dest, int w, int h, const std::vector<COLORREF>& colors) {
  // Rounds the row up to a multiple of 4: two pixels are 6 bytes and give a stride of 8.
  const uint32_t stride = uint32_t((w * 3 + 3) & ~3);
  std::vector<uint8_t> bytes(16, 0);
  for (int v : {dest.left, dest.top, 0, 0, w, h}) AppendU32(bytes, uint32_t(v));
  // 80 is the 8 bytes of type and size, 16 of bounds and 14 fields of 4 bytes. The 40-byte bitmap
  // header follows, which puts the bits at 120. A field added before them changes both offsets.
  AppendU32(bytes, 80);                        // the header's offset from the record's start
  AppendU32(bytes, 40);
  AppendU32(bytes, 120);                       // the bits' offset
  AppendU32(bytes, stride * uint32_t(h));
  AppendU32(bytes, 0);                         // DIB_RGB_COLORS
  AppendU32(bytes, 0x00CC0020);                // SRCCOPY
  AppendU32(bytes, uint32_t(dest.right - dest.left));
  AppendU32(bytes, uint32_t(dest.bottom - dest.top));
  for (uint32_t v : {40u, uint32_t(w), uint32_t(h)}) AppendU32(bytes, v);
  bytes.push_back(1);
  bytes.push_back(0);
  bytes.push_back(24);
  bytes.push_back(0);
  for (int i = 0; i < 6; ++i) AppendU32(bytes, 0);
  // Goes from the last row to the first because a positive height means bottom-up storage. colors
  // must hold at least w * h entries.
  for (int row = h - 1; row >= 0; --row) {
    for (int x = 0; x < w; ++x) {
      COLORREF c = colors[size_t(row) * size_t(w) + size_t(x)];
      bytes.insert(bytes.end(), {GetBValue(c), GetGValue(c), GetRValue(c)});
    }
    for (uint32_t pad = uint32_t(w) * 3; pad < stride; ++pad) bytes.push_back(0);
  }
  return Record(81, bytes);
}

// Patches a copy, so more records can be added or overrides changed before the next call. The
// count includes the header, as m_records starts at 1.
std::vector<uint8_t> CTestEmf::Bits() const {
  std::vector<uint8_t> bits = m_bits;
  Set32(bits, 40, signature.value_or(0x464D4520));
  Set32(bits, 48, declaredBytes.value_or(uint32_t(bits.size())));
  Set32(bits, 52, m_records);
  return bits;
}
