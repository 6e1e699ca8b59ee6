/*
 * Builds a GIF in one growing buffer, so the order of calls on CTestGif is the order of the blocks
 * in the file. The constructor writes the header, and the appending methods return the object for
 * chaining; nothing checks that their order makes a valid file. Pixel data is compressed by
 * EncodeGifLzw unless the image brings its own, and PackGifCodes turns a hand-made list of codes
 * into such data. Both take the width of each code from CodeWidth and let BitPacker lay the bits
 * out.
 */
#include "tests/support/gif_writer.h"

#include <map>
#include <utility>

#include "support/archive_writer.h"

namespace {

// The size bits of a colour table of n triples (n a power of two, 2 to 256).
uint8_t TableSizeBits(size_t triples) {
  // Finds the smallest value for which 2^(bits + 1) reaches the number of triples: 2 gives 0, 4
  // gives 1, 256 gives 7.
  uint8_t bits = 0;
  while ((size_t(2) << bits) < triples) ++bits;
  return bits;
}

// Packs codes of changing width, lowest bit first. Between calls fewer than 8 bits wait in m_acc:
// code 4 and then code 1, both 3 bits wide, leave 4 + (1 << 3) = 12 there with a count of 6, and
// no byte is out yet.
class BitPacker {
 public:
  void Put(int code, int width) {
    m_acc |= uint64_t(code) << m_count;
    m_count += width;
    while (m_count >= 8) {
      m_bytes.push_back(uint8_t(m_acc));
      m_acc >>= 8;
      m_count -= 8;
    }
  }
  std::vector<uint8_t> Finish() {
    // The last bits go out in a byte of their own, filled up with zero bits at the top.
    if (m_count > 0) m_bytes.push_back(uint8_t(m_acc));
    m_acc = 0;
    m_count = 0;
    return std::move(m_bytes);
  }

 private:
  std::vector<uint8_t> m_bytes;
  uint64_t m_acc = 0;
  int m_count = 0;
};

// The code width a decoder expects next: it grows once the decoder's table reaches 2^width.
class CodeWidth {
 public:
  explicit CodeWidth(int minCodeSize) : m_min(minCodeSize) { Clear(); }
  void Clear() {
    m_width = m_min + 1;
    // The first free entry lies after the colours, the clear code and the end code. For a minimum
    // size of 2, clear is 4, end is 5, the first free entry is 6 and the width starts at 3.
    m_next = (1 << m_min) + 2;
    m_first = true;
  }
  // After a code other than the clear or end code.
  void Data() {
    // The first code after a clear adds no entry, because there is no earlier code to extend. From
    // a start of 6, three codes leave m_next at 6, 7 and 8, so the fourth code is 4 bits wide.
    if (!m_first) ++m_next;
    m_first = false;
    if (m_next == (1 << m_width) && m_width < 12) ++m_width;
  }
  int Width() const { return m_width; }

 private:
  int m_min, m_width = 0, m_next = 0;
  bool m_first = true;
};

}  // namespace

std::vector<uint8_t> PackGifCodes(const std::vector<int>& codes, int minCodeSize) {
  BitPacker packer;
  CodeWidth width(minCodeSize);
  const int clear = 1 << minCodeSize, end = clear + 1;
  for (int code : codes) {
    // The width is taken before the code changes it, so a clear code still goes out in the old
    // width.
    packer.Put(code, width.Width());
    if (code == clear)
      width.Clear();
    else if (code != end)
      width.Data();
  }
  return packer.Finish();
}

std::vector<uint8_t> EncodeGifLzw(const std::vector<uint8_t>& indexes, int minCodeSize) {
  const int clear = 1 << minCodeSize, end = clear + 1;
  BitPacker packer;
  CodeWidth width(minCodeSize);
  std::map<std::pair<int, uint8_t>, int> table;
  int next = clear + 2;
  auto put = [&](int code) {
    packer.Put(code, width.Width());
    if (code == clear)
      width.Clear();
    else if (code != end)
      width.Data();
  };
  put(clear);
  int prefix = -1;
  for (uint8_t c : indexes) {
    if (prefix < 0) {
      prefix = c;
      continue;
    }
    // The table maps a known string's code and one more colour to the code of the longer string.
    // Indexes 1, 1, 1 with a minimum size of 2 give the codes 4 (clear), 1, 6, 5 (end): 6 was
    // entered for "1, 1" when the first 1 was put out.
    auto found = table.find({prefix, c});
    if (found != table.end()) {
      prefix = found->second;
      continue;
    }
    put(prefix);
    table[{prefix, c}] = next++;
    prefix = c;
    // Codes have at most 12 bits, so 4095 is the last entry. The prefix may outlive the reset
    // because it is a single colour here, and colours have codes in an empty table too.
    if (next == 4096) {  // full: start again
      put(clear);
      table.clear();
      next = clear + 2;
    }
  }
  // Still negative when there were no indexes; the data is then only the clear and end codes.
  if (prefix >= 0) put(prefix);
  put(end);
  return packer.Finish();
}

CTestGif::CTestGif(uint16_t width, uint16_t height, const std::vector<uint8_t>& globalColors, uint8_t background,
                   const std::string& signature) {
  m_file.assign(signature.begin(), signature.end());
  AppendU16(m_file, width);
  AppendU16(m_file, height);
  uint8_t flags = 0x70;  // 8 bits of colour resolution
  if (!globalColors.empty()) flags |= 0x80 | TableSizeBits(globalColors.size() / 3);
  m_file.push_back(flags);
  m_file.push_back(background);
  m_file.push_back(0);
  m_file.insert(m_file.end(), globalColors.begin(), globalColors.end());
}

CTestGif& CTestGif::Control(int disposal, uint16_t delay, int transparentIndex) {
  // Bit 0 says whether the index counts, so a negative index is written as 0 with the bit clear.
  // Disposal 2 with index 5 gives (2 << 2) + 1 = 9.
  std::vector<uint8_t> data{uint8_t(((disposal & 7) << 2) | (transparentIndex >= 0 ? 1 : 0))};
  AppendU16(data, delay);
  data.push_back(uint8_t(transparentIndex >= 0 ? transparentIndex : 0));
  return Extension(0xF9, {data});
}

CTestGif& CTestGif::Extension(uint8_t label, const std::vector<std::vector<uint8_t>>& subBlocks) {
  m_file.push_back('!');
  m_file.push_back(label);
  for (const auto& block : subBlocks) {
    // The length has one byte, so a block may hold at most 255 bytes; an empty one writes the same
    // 0 that ends the list.
    m_file.push_back(uint8_t(block.size()));
    m_file.insert(m_file.end(), block.begin(), block.end());
  }
  m_file.push_back(0);
  return *this;
}

CTestGif& CTestGif::Image(const TestGifImage& image) {
  m_file.push_back(',');
  AppendU16(m_file, image.left);
  AppendU16(m_file, image.top);
  AppendU16(m_file, image.width);
  AppendU16(m_file, image.height);
  uint8_t flags = image.interlaced ? 0x40 : 0;
  if (!image.localColors.empty()) flags |= 0x80 | TableSizeBits(image.localColors.size() / 3);
  m_file.push_back(flags);
  m_file.insert(m_file.end(), image.localColors.begin(), image.localColors.end());
  m_file.push_back(uint8_t(image.minCodeSize));
  std::vector<uint8_t> data;
  if (image.data) {
    data = *image.data;
  } else {
    std::vector<uint8_t> stored;
    const size_t w = image.width;
    if (image.interlaced) {
      // The four interlace passes as first row and step: a picture of 8 rows is stored as rows 0,
      // 4, 2, 6, 1, 3, 5, 7. The pixels must hold width times height indexes, since rows are
      // copied by position.
      for (auto [start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
        for (size_t row = size_t(start); row < image.height; row += size_t(step))
          stored.insert(stored.end(), image.pixels.begin() + long(row * w), image.pixels.begin() + long((row + 1) * w));
    } else {
      stored = image.pixels;
    }
    data = EncodeGifLzw(stored, image.minCodeSize);
  }
  // The sub-block size must be 1 to 255: with 0 the loop would not advance. 600 bytes at a size of
  // 255 become blocks of 255, 255 and 90.
  for (size_t at = 0; at < data.size(); at += image.subBlockSize) {
    size_t n = std::min(image.subBlockSize, data.size() - at);
    m_file.push_back(uint8_t(n));
    m_file.insert(m_file.end(), data.begin() + long(at), data.begin() + long(at + n));
  }
  m_file.push_back(0);
  return *this;
}

CTestGif& CTestGif::Bytes(const std::vector<uint8_t>& bytes) {
  m_file.insert(m_file.end(), bytes.begin(), bytes.end());
  return *this;
}

CTestGif& CTestGif::Trailer() {
  m_file.push_back(';');
  return *this;
}

std::vector<uint8_t> CTestGif::Block() const {
  std::vector<uint8_t> block;
  // The size word counts the file's bytes only, not its own four.
  uint32_t n = uint32_t(m_file.size());
  AppendU32(block, n);
  block.insert(block.end(), m_file.begin(), m_file.end());
  return block;
}
