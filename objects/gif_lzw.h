// The LZW decoder of GIF image data.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class CGifLzwDecoder {
 public:
  // Decodes the collected data sub-blocks of one image into out (size bytes). A string that does
  // not fit whole into the rest of out is dropped; bytes no code reaches keep their value. Data
  // that ends before the end code gives what was decoded so far. False for a minimum code size
  // above 8 and for a code the table cannot take.
  bool Decode(int minCodeSize, const std::vector<uint8_t>& data, uint8_t* out, size_t size);

 private:
  static constexpr int kEntries = 4097;  // codes 0 to 4096
  uint16_t m_prefix[kEntries];
  uint16_t m_length[kEntries];
  uint8_t m_suffix[kEntries];
  uint8_t m_first[kEntries];
};
