// BMP fixtures: the file and info headers with every field settable, a palette and raw pixel data.
#pragma once
#include <cstdint>
#include <vector>

struct CBmpSpec {
  int32_t m_nWidth = 1;
  int32_t m_nHeight = 1;
  uint16_t m_nBitCount = 24;
  uint32_t m_nCompression = 0;
  uint32_t m_nClrUsed = 0;
  uint32_t m_nInfoSize = 40;  // bytes of info header written; those beyond 40 are zero
  std::vector<uint32_t> m_palette;  // 0x00RRGGBB, written as blue, green, red, 0
  std::vector<uint8_t> m_pixelData;  // written as given, right after the palette
  bool m_bBadSignature = false;
};

std::vector<uint8_t> WriteBmp(const CBmpSpec& spec);

// Rows of pixel bytes in file order, each padded with zeros to a multiple of 4.
std::vector<uint8_t> PadRows(const std::vector<std::vector<uint8_t>>& rows);

// Rows of palette indexes packed at 1, 4 or 8 bits per pixel, most significant bits first, padded.
std::vector<uint8_t> PackIndexRows(const std::vector<std::vector<int>>& rows, int bitCount);
