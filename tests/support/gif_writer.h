// Writes GIF files piece by piece, the published format written on its own (with an LZW encoder
// of its own), so that tests can build both sound files and every kind of damaged one.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The LZW data of colour indexes: a clear code first, a clear code whenever the table is full, the
// end code last.
std::vector<uint8_t> EncodeGifLzw(const std::vector<uint8_t>& indexes, int minCodeSize);
// Codes written as given, each in the width a decoder reads it in at that point of the stream.
std::vector<uint8_t> PackGifCodes(const std::vector<int>& codes, int minCodeSize);

struct TestGifImage {
  uint16_t left = 0, top = 0, width = 1, height = 1;
  bool interlaced = false;
  std::vector<uint8_t> localColors;  // red, green, blue triples; a power of two of them, or none
  int minCodeSize = 8;
  // Colour indexes, rows top-down in picture order (stored interlaced when asked). Encoded unless
  // data is given.
  std::vector<uint8_t> pixels;
  std::optional<std::vector<uint8_t>> data;  // the LZW data as it is to stand in the file
  size_t subBlockSize = 255;
};

class CTestGif {
 public:
  // The header and the logical screen descriptor, with a global table when colours are given.
  explicit CTestGif(uint16_t width = 1, uint16_t height = 1, const std::vector<uint8_t>& globalColors = {},
                    uint8_t background = 0, const std::string& signature = "GIF89a");

  // A graphic control extension: disposal (0 to 7) in bits 2 to 4, delay, transparent index
  // (none when negative).
  CTestGif& Control(int disposal, uint16_t delay, int transparentIndex = -1);
  // An extension whose data sub-blocks are given as they are to stand in the file.
  CTestGif& Extension(uint8_t label, const std::vector<std::vector<uint8_t>>& subBlocks);
  CTestGif& Image(const TestGifImage& image);
  CTestGif& Bytes(const std::vector<uint8_t>& bytes);
  CTestGif& Trailer();

  const std::vector<uint8_t>& File() const { return m_file; }
  // The object's block: a 32-bit word, then the file.
  std::vector<uint8_t> Block() const;

 private:
  std::vector<uint8_t> m_file;
};
