/*
 * Unpacks the LZW code stream of a GIF image into bytes, taking codes from the low bits up. A
 * table entry is a string kept as the code of its prefix, its last byte, its first byte and its
 * length, so a string is written by following prefixes. One loop reads a code, adds an entry built
 * from the previous string, writes the code's string and widens the codes when the table reaches
 * their range.
 */
#include "objects/gif_lzw.h"

namespace {

constexpr int kNone = -1;

// The 32 bits at byte bit / 8, bytes past the data reading 0, as if three zero bytes followed it.
uint32_t Read32(const std::vector<uint8_t>& data, uint64_t bit) {
  uint64_t at = bit / 8;
  uint32_t word = 0;
  for (int i = 0; i < 4; ++i)
    if (at + i < data.size()) word |= uint32_t(data[at + i]) << (8 * i);
  // The shift is at most 7, so 25 bits or more remain, enough for the longest code of 12 bits.
  return word >> (bit % 8);
}

}  // namespace

bool CGifLzwDecoder::Decode(int minCodeSize, const std::vector<uint8_t>& data, uint8_t* out, size_t size) {
  if (minCodeSize < 0 || minCodeSize > 8) return false;
  const uint64_t bits = uint64_t(data.size()) * 8;
  const int clear = 1 << minCodeSize, end = clear + 1;
  for (int c = 0; c < clear; ++c) {
    m_prefix[c] = 0;
    m_length[c] = 1;
    m_suffix[c] = m_first[c] = uint8_t(c);
  }
  int codeSize = minCodeSize + 1, next = clear + 2, previous = kNone;
  uint64_t bit = 0;
  size_t pos = 0;
  for (;;) {
    const int code = int(Read32(data, bit) & ((1u << codeSize) - 1));
    bit += codeSize;
    if (code == clear) {
      codeSize = minCodeSize + 1;
      next = clear + 2;
      previous = kNone;
    } else if (code == end) {
      return true;
    } else {
      if (code < next) {
        if (previous != kNone) {
          m_prefix[next] = uint16_t(previous);
          m_suffix[next] = m_first[code];
          m_first[next] = m_first[previous];
          m_length[next] = uint16_t(m_length[previous] + 1);
          ++next;
        }
      } else {
        if (previous == kNone) return false;
        // The code names the entry being made: the previous string and its own first byte.
        m_prefix[next] = uint16_t(previous);
        m_suffix[next] = m_first[previous];
        m_first[next] = m_first[previous];
        m_length[next] = uint16_t(m_length[previous] + 1);
        ++next;
        if (code >= next) return false;
      }
      const size_t length = m_length[code];
      if (length <= size - pos) {
        int c = code;
        // The prefix chain gives the last byte first, so the string is filled from its end.
        for (size_t i = length; i-- > 0;) {
          out[pos + i] = m_suffix[c];
          c = m_prefix[c];
        }
        pos += length;
      }
      previous = code;
      // With minCodeSize 2, next starts at 6 and codes have 3 bits; two new entries bring next to
      // 8, and codes grow to 4 bits.
      if (next == (1 << codeSize)) {
        if (codeSize < 12) ++codeSize;
      } else if (next > (1 << codeSize)) {
        return false;
      }
    }
    if (bit >= bits) return true;
  }
}
