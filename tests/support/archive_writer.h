// Writes bytes in the class library's archive form, the way the authoring tool stores documents:
// little-endian integers, 8-byte doubles and length-prefixed strings.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// Little-endian integers appended to bytes, as the archive and the image and sound formats store them.
void AppendU16(std::vector<uint8_t>& out, uint16_t v);
void AppendU32(std::vector<uint8_t>& out, uint32_t v);

class CArchiveWriter {
 public:
  void U8(uint8_t v) { m_bytes.push_back(v); }
  void U16(uint16_t v);
  void U32(uint32_t v);
  void Int(int32_t v) { U32(static_cast<uint32_t>(v)); }
  void Double(double v);
  // A Windows-1252 string with the shortest length prefix for its length.
  void String(std::string_view ansi);
  // A UTF-16 string (the 0xFF 0xFFFE marker, then its length in characters).
  void WideString(std::u16string_view text);
  void Bytes(const void* data, size_t n);
  void Bytes(const std::vector<uint8_t>& data) { Bytes(data.data(), data.size()); }

  size_t Size() const { return m_bytes.size(); }
  std::vector<uint8_t> m_bytes;

 private:
  void Length(uint64_t n);
};
