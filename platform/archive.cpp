/*
 * Decodes values from a byte block by advancing one shared position, m_pos. The reading methods
 * check the remaining length through Require before they touch the data, so a failed check throws
 * with no byte read past the end. Multi-byte values are assembled byte by byte, which makes the
 * result independent of the host's byte order.
 */
#include "platform/archive.h"

#include <cstring>

#include "platform/text_codec.h"

// m_bytes points into the vector that m_data keeps alive, so m_data has to be initialised first.
CArchive::CArchive(std::shared_ptr<const std::vector<uint8_t>> data, std::string fileName)
    : m_data(std::move(data)),
      m_bytes(m_data->data()),
      m_size(m_data->size()),
      m_fileName(std::move(fileName)) {}

CArchive::CArchive(const uint8_t* data, size_t size, std::string fileName)
    : CArchive(std::make_shared<const std::vector<uint8_t>>(data, data + size), std::move(fileName)) {}

void CArchive::Require(uint64_t n) const {
  // Comparing with the remainder avoids adding n to the position, which could overflow for a huge
  // n.
  if (n > Remaining()) throw CArchiveException(CArchiveException::endOfFile, "end of archive");
}

void CArchive::Read(void* out, size_t n) {
  Require(n);
  if (n) std::memcpy(out, m_bytes + m_pos, n);
  m_pos += n;
}

void CArchive::Seek(size_t position) {
  if (position > m_size) throw CArchiveException(CArchiveException::endOfFile, "end of archive");
  m_pos = position;
}

void CArchive::Skip(uint64_t n) {
  Require(n);
  m_pos += static_cast<size_t>(n);
}

uint8_t CArchive::ReadByte() {
  Require(1);
  return m_bytes[m_pos++];
}

uint16_t CArchive::ReadU16() {
  Require(2);
  uint16_t v = static_cast<uint16_t>(m_bytes[m_pos] | (m_bytes[m_pos + 1] << 8));
  m_pos += 2;
  return v;
}

uint32_t CArchive::ReadU32() {
  Require(4);
  const uint8_t* p = m_bytes + m_pos;
  m_pos += 4;
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

double CArchive::ReadDouble() {
  Require(8);
  uint64_t bits = 0;
  for (int i = 7; i >= 0; --i) bits = (bits << 8) | m_bytes[m_pos + i];
  m_pos += 8;
  double v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

// Lengths grow in steps: 05 is 5, FF 2C 01 is 300, and FF FF FF is followed by a 32-bit length.
uint64_t CArchive::ReadLength(uint8_t first) {
  if (first < 0xFF) return first;
  uint16_t w = ReadU16();
  if (w < 0xFFFE) return w;
  if (w == 0xFFFF) return ReadU32();
  return UINT64_MAX;  // 0xFFFE: the UTF-16 marker, handled by the caller
}

std::string CArchive::ReadString() {
  uint64_t len = ReadLength(ReadByte());
  if (len == UINT64_MAX) {
    len = ReadLength(ReadByte());
    if (len == UINT64_MAX) throw CArchiveException(CArchiveException::badFormat, "bad string length");
    // The length has at most 32 bits, so doubling it cannot overflow; the check precedes the
    // allocation.
    Require(len * 2);
    std::u16string wide(static_cast<size_t>(len), u'\0');
    for (auto& ch : wide) ch = ReadU16();
    return Utf16ToAnsi(wide);
  }
  Require(len);
  std::string s(reinterpret_cast<const char*>(m_bytes + m_pos), static_cast<size_t>(len));
  m_pos += static_cast<size_t>(len);
  return s;
}

std::vector<uint8_t> CArchive::ReadBytes(uint64_t n) {
  Require(n);
  std::vector<uint8_t> out(m_bytes + m_pos, m_bytes + m_pos + n);
  m_pos += static_cast<size_t>(n);
  return out;
}

