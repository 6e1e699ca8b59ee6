/*
 * Unpacks one DIB row into red, green, blue bytes, choosing a loop by bit count. Indexed pixels go
 * through PutPaletteEntry, which bounds each index by the table length, while 16-bit channels are
 * widened by Expand5.
 */
#include "imaging/img_dib_row.h"

#include <cstddef>

namespace {

void PutPaletteEntry(BYTE* pDst, UINT nIndex, const BYTE* pPalette, UINT nPaletteEntries) {
  if (nIndex < nPaletteEntries) {
    const BYTE* entry = pPalette + size_t{nIndex} * 4;
    pDst[0] = entry[2];
    pDst[1] = entry[1];
    pDst[2] = entry[0];
  } else {
    pDst[0] = pDst[1] = pDst[2] = 0;
  }
}

// A 5-bit channel spread over a byte with the three low bits set (0 -> 7, 31 -> 255).
BYTE Expand5(unsigned v) { return static_cast<BYTE>((v << 3) | 7); }

}  // namespace

void ConvertDibRow(const BYTE* pRow, BYTE* pDst, UINT nWidth, int nBitCount, const BYTE* pPalette,
                   UINT nPaletteEntries) {
  // With no table, a length of 0 sends each index to the black branch, so the null pointer is not
  // read.
  if (!pPalette) nPaletteEntries = 0;
  switch (nBitCount) {
    case 1:
      // The leftmost pixel is the highest bit: x = 10 reads byte 1 shifted right by 5.
      for (UINT x = 0; x < nWidth; ++x, pDst += 3)
        PutPaletteEntry(pDst, (pRow[x / 8] >> (7 - x % 8)) & 1, pPalette, nPaletteEntries);
      break;
    case 4:
      // Even pixels sit in the high half of the byte.
      for (UINT x = 0; x < nWidth; ++x, pDst += 3)
        PutPaletteEntry(pDst, x % 2 ? pRow[x / 2] & 0x0F : pRow[x / 2] >> 4, pPalette, nPaletteEntries);
      break;
    case 8:
      for (UINT x = 0; x < nWidth; ++x, pDst += 3) PutPaletteEntry(pDst, pRow[x], pPalette, nPaletteEntries);
      break;
    case 16:
      for (UINT x = 0; x < nWidth; ++x, pDst += 3, pRow += 2) {
        // The two bytes are stored low first.
        const unsigned v = pRow[0] | (pRow[1] << 8);
        pDst[0] = Expand5((v >> 10) & 31);
        pDst[1] = Expand5((v >> 5) & 31);
        pDst[2] = Expand5(v & 31);
      }
      break;
    case 24:
    case 32: {
      // The fourth byte of a 32-bit pixel is stepped over.
      const UINT step = nBitCount / 8;
      for (UINT x = 0; x < nWidth; ++x, pDst += 3, pRow += step) {
        pDst[0] = pRow[2];
        pDst[1] = pRow[1];
        pDst[2] = pRow[0];
      }
      break;
    }
    default:
      break;
  }
}
