/*
 * Builds a BMP file in memory from a spec, writing the fields as given so that a test can also
 * make inconsistent files. PackIndexRows packs palette indexes into row bytes and passes them to
 * PadRows, whose result can serve as the spec's pixel data.
 */
#include "support/bmp_writer.h"

#include <cstddef>

#include "support/archive_writer.h"

std::vector<uint8_t> WriteBmp(const CBmpSpec& spec) {
  // The pixels start after the 14-byte file header, the info header and four bytes per palette
  // entry: with 40 and two entries, 14 + 40 + 8 = 62.
  const uint32_t offBits = 14 + spec.m_nInfoSize + static_cast<uint32_t>(spec.m_palette.size()) * 4;
  std::vector<uint8_t> out;
  out.push_back(spec.m_bBadSignature ? 'M' : 'B');
  out.push_back(spec.m_bBadSignature ? 'B' : 'M');
  AppendU32(out, offBits + static_cast<uint32_t>(spec.m_pixelData.size()));
  AppendU32(out, 0);
  AppendU32(out, offBits);
  AppendU32(out, spec.m_nInfoSize);
  AppendU32(out, static_cast<uint32_t>(spec.m_nWidth));
  AppendU32(out, static_cast<uint32_t>(spec.m_nHeight));
  AppendU16(out, 1);
  AppendU16(out, spec.m_nBitCount);
  AppendU32(out, spec.m_nCompression);
  AppendU32(out, static_cast<uint32_t>(spec.m_pixelData.size()));
  AppendU32(out, 2835);
  AppendU32(out, 2835);
  AppendU32(out, spec.m_nClrUsed);
  AppendU32(out, 0);
  // The fields above come to 54 bytes. An info size over 40 adds zeros here, and a smaller one
  // cuts the last fields off, so the palette still starts where offBits assumes.
  out.resize(14 + spec.m_nInfoSize, 0);
  for (uint32_t rgb : spec.m_palette) {
    out.push_back(static_cast<uint8_t>(rgb));
    out.push_back(static_cast<uint8_t>(rgb >> 8));
    out.push_back(static_cast<uint8_t>(rgb >> 16));
    out.push_back(0);
  }
  out.insert(out.end(), spec.m_pixelData.begin(), spec.m_pixelData.end());
  return out;
}

std::vector<uint8_t> PadRows(const std::vector<std::vector<uint8_t>>& rows) {
  std::vector<uint8_t> out;
  for (const auto& row : rows) {
    out.insert(out.end(), row.begin(), row.end());
    // Rounding the total pads just this row, because the rows before it already end on a multiple
    // of 4: a first row of 7 bytes grows to 8.
    out.resize((out.size() + 3) / 4 * 4, 0);
  }
  return out;
}

std::vector<uint8_t> PackIndexRows(const std::vector<std::vector<int>>& rows, int bitCount) {
  std::vector<std::vector<uint8_t>> packed;
  const int perByte = 8 / bitCount;
  for (const auto& row : rows) {
    std::vector<uint8_t> bytes((row.size() + perByte - 1) / perByte, 0);
    for (size_t x = 0; x < row.size(); ++x) {
      // The leftmost pixel gets the highest bits: at 4 bits the shifts are 4 and 0, at 1 bit they
      // run from 7 down to 0. The index is not masked, so it must fit in bitCount bits or it
      // spills into its neighbours.
      const int shift = 8 - bitCount * (static_cast<int>(x % perByte) + 1);
      bytes[x / perByte] |= static_cast<uint8_t>(row[x] << shift);
    }
    packed.push_back(bytes);
  }
  return PadRows(packed);
}
