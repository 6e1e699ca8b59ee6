// The image library's bridge between RGB pictures and the drawing layer's DIBs and bitmaps, and its
// two drawing entry points. Each records its result code as the calling thread's last code.
#pragma once
#include "imaging/img_rgb_buffer.h"
#include "platform/drawing/dc.h"

// A DIB in memory as an RGB picture of header width x |header height|. pColors is the colour table
// (biClrUsed entries, or 2 to the bit count when that is 0) for bit counts up to 8.
CRgbBuffer ImgDibToRgb(const BYTE* pBits, const BITMAPINFOHEADER* pHeader, const RGBQUAD* pColors);

// A colour bitmap of the screen's kind holding the picture; null when none could be made.
CBitmap ImgRgbToHbitmap(const BYTE* pPixels, UINT nWidth, UINT nHeight, const CPalette* pPalette);

// The pixels of a bitmap, read through the screen's device context.
CRgbBuffer ImgHbitmapToRgb(const CBitmap& bitmap, UINT* pnWidth, UINT* pnHeight, const CPalette* pPalette);

// The width x height pixels of a device context at (x, y), as a compatible bitmap copied from it
// reads through the screen: what lies beyond the DC's surface is black.
CRgbBuffer ImgDcAreaToRgb(CDC* pDC, int x, int y, int nWidth, int nHeight);

// Draws the picture stretched to the destination rectangle; needs RC_STRETCHDIB.
BOOL ImgDrawRgb(CDC* pDC, const BYTE* pPixels, UINT nWidth, UINT nHeight, int x, int y, int nDestWidth,
                int nDestHeight);

// Draws the picture at its own size with the pixels of the key colour left out.
BOOL ImgDrawRgbTransparent(CDC* pDC, const BYTE* pPixels, UINT nWidth, UINT nHeight, int x, int y,
                           COLORREF crKey);
