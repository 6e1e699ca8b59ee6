// One row of DIB pixels converted into red, green, blue bytes.
#pragma once
#include "platform/win_types.h"

// Converts nWidth pixels of bit count 1, 4, 8, 16 (5-5-5), 24 or 32 into pDst; other bit counts
// write nothing. pPalette holds nPaletteEntries entries of 4 bytes (blue, green, red, reserved: the
// RGBQUAD layout) and is used for 1, 4 and 8 bits; an index beyond it gives black.
void ConvertDibRow(const BYTE* pRow, BYTE* pDst, UINT nWidth, int nBitCount, const BYTE* pPalette,
                   UINT nPaletteEntries);
