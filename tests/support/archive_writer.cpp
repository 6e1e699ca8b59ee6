/*
 * Appends values to one growing byte vector, lowest byte first, so the order of calls is the
 * stored order. The multi-byte members build on AppendU16, AppendU32 and U8, and both string forms
 * share Length for their prefix.
 */
#include "support/archive_writer.h"

#include <cstring>

void AppendU16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

void AppendU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void CArchiveWriter::U16(uint16_t v) { AppendU16(m_bytes, v); }

void CArchiveWriter::U32(uint32_t v) { AppendU32(m_bytes, v); }

// memcpy takes the bit pattern without breaking aliasing rules; the shifts then give the same byte
// order on any host.
void CArchiveWriter::Double(double v) {
  uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  for (int i = 0; i < 8; ++i) U8(static_cast<uint8_t>(bits >> (8 * i)));
}

// A length of 254 takes one byte, 300 gives FF 2C 01, and 65534 gives FF FF FF FE FF 00 00. The
// 16-bit form stops below 0xFFFE because WideString uses that value as its marker.
void CArchiveWriter::Length(uint64_t n) {
  if (n < 0xFF) {
    U8(static_cast<uint8_t>(n));
  } else if (n < 0xFFFE) {
    U8(0xFF);
    U16(static_cast<uint16_t>(n));
  } else {
    U8(0xFF);
    U16(0xFFFF);
    U32(static_cast<uint32_t>(n));
  }
}

void CArchiveWriter::String(std::string_view ansi) {
  Length(ansi.size());
  Bytes(ansi.data(), ansi.size());
}

void CArchiveWriter::WideString(std::u16string_view text) {
  U8(0xFF);
  U16(0xFFFE);
  Length(text.size());
  for (char16_t ch : text) U16(ch);
}

void CArchiveWriter::Bytes(const void* data, size_t n) {
  const auto* p = static_cast<const uint8_t*>(data);
  m_bytes.insert(m_bytes.end(), p, p + n);
}
