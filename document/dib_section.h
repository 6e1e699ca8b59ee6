// The player's off-screen pixel buffer: a 32-bit bottom-up DIB in ordinary memory (each pixel blue,
// green, red and a fourth byte; the first row in memory is the picture's bottom row), with the fills,
// draws and blends the drawing code needs around it.
#pragma once
#include <cstddef>
#include <memory>

#include "platform/drawing/dc.h"

class CDIBSection {
 public:
  CDIBSection();  // a zeroed 8 x 8 buffer that draws nothing until Create
  ~CDIBSection();
  CDIBSection(const CDIBSection&) = delete;
  CDIBSection& operator=(const CDIBSection&) = delete;

  // Remakes the buffer at the size, zero-filled, and makes it drawable. The buffer is always 32-bit:
  // bit count and flag are accepted and not used. Throws std::bad_alloc when it cannot be allocated.
  void Create(int width, int height, int bitCount = 32, int flag = 0);
  void Free();

  // Copies the whole buffer unscaled to (x, y); the raster operation is accepted and not used.
  int Draw(CDC* pDC, int x, int y, DWORD rop = SRCCOPY) const;
  int StretchDraw(CDC* pDC, int x, int y, int width, int height) const;

  // Remakes the buffer at width x height holding that rectangle of the DC. Non-zero on success; on
  // failure the buffer stays zeroed at the requested size.
  BOOL GrabFromDC(CDC* pDC, int x, int y, int width, int height);
  // Remakes the buffer at the bitmap's size holding its pixels. The scan lines copied, 0 on failure.
  int FromBitmap(const CBitmap& bitmap, CDC* pDC);
  // Remakes the buffer from an RGB picture (red, green, blue, rows top-down), fourth byte 255.
  void FromRGB24(const BYTE* pPixels, int width, int height);

  // Blends one face of a three-state picture sheet over what the DC shows at (x, y). The sheet is an
  // RGB picture of four quarters: faces of states 0, 1 and 2 at top-left, top-right and bottom-left,
  // their masks in the red, green and blue bytes of the bottom-right quarter.
  void DrawMasked(CDC* pDC, int x, int y, const BYTE* pSheet, int sheetWidth, int sheetHeight, int state);
  // This buffer's blue, green and red become (first x (255 - weight) + second x weight) >> 8 over the
  // area that all three buffers cover; the fourth bytes stay.
  void CrossFade(const CDIBSection& first, const CDIBSection& second, int weight);

  size_t ByteSize() const { return size_t(m_nWidth) * size_t(m_nHeight) * 4; }
  BYTE* GetBits() { return m_pBits.get(); }
  const BYTE* GetBits() const { return m_pBits.get(); }
  int Width() const { return m_nWidth; }
  int Height() const { return m_nHeight; }
  bool IsEmpty() const { return m_bEmpty; }
  const BITMAPINFO* GetInfo() const { return &m_info; }

 private:
  void Allocate(int width, int height);

  BITMAPINFO m_info{};
  std::unique_ptr<BYTE[]> m_pBits;
  int m_nWidth = 0;
  int m_nHeight = 0;
  bool m_bEmpty = true;
};
