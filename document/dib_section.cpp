/*
 * Keeps a block of pixels and the BITMAPINFO describing it in step, so that GDI calls can take
 * both as they are. Changes of size go through Create, which frees the old block and has Allocate
 * make a zeroed one; the grabbing and converting methods start with it and then fill the rows.
 * Drawing is refused until the first Create and whenever there is no block. DrawMasked chains
 * these steps: it grabs the background, blends in memory and draws the result back.
 */
#include "document/dib_section.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

// The largest buffer made; anything larger is an allocation failure.
constexpr uint64_t kMaxBytes = uint64_t(1) << 30;

}  // namespace

// Calls Allocate rather than Create, so m_bEmpty stays true and the draws return 0.
CDIBSection::CDIBSection() { Allocate(8, 8); }

CDIBSection::~CDIBSection() = default;

void CDIBSection::Allocate(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  // Computed in 64 bits: even two sides of INT_MAX give a product below 2^64, so it cannot wrap
  // before the check. 16384 x 16384 comes to exactly 2^30 bytes and is still accepted.
  const uint64_t bytes = uint64_t(width) * uint64_t(height) * 4;
  if (bytes > kMaxBytes) throw std::bad_alloc();
  // The trailing () zero-fills the block. A size of 0 still gives a non-null pointer.
  m_pBits.reset(new BYTE[size_t(bytes)]());
  m_info = BITMAPINFO{};
  BITMAPINFOHEADER& h = m_info.bmiHeader;
  h.biSize = sizeof(BITMAPINFOHEADER);
  h.biWidth = width;
  // A positive height marks the rows as bottom-up, which the row arithmetic in this class relies
  // on.
  h.biHeight = height;
  h.biPlanes = 1;
  h.biBitCount = 32;
  h.biCompression = BI_RGB;
  m_nWidth = width;
  m_nHeight = height;
}

void CDIBSection::Create(int width, int height, int, int) {
  m_bEmpty = false;
  // Freed first, so the old and new blocks never exist together. If Allocate then throws, the
  // buffer is left without pixels at size 0, and the draws refuse it.
  Free();
  Allocate(width, height);
}

void CDIBSection::Free() {
  m_pBits.reset();
  m_info = BITMAPINFO{};
  m_nWidth = m_nHeight = 0;
}

int CDIBSection::Draw(CDC* pDC, int x, int y, DWORD) const {
  if (m_bEmpty || !pDC || !m_pBits) return 0;
  return pDC->SetDIBitsToDevice(x, y, DWORD(m_nWidth), DWORD(m_nHeight), 0, 0, 0, UINT(m_nHeight), m_pBits.get(),
                                &m_info, DIB_RGB_COLORS);
}

int CDIBSection::StretchDraw(CDC* pDC, int x, int y, int width, int height) const {
  if (m_bEmpty || !pDC || !m_pBits) return 0;
  return pDC->StretchDIBits(x, y, width, height, 0, 0, m_nWidth, m_nHeight, m_pBits.get(), &m_info,
                            DIB_RGB_COLORS, SRCCOPY);
}

BOOL CDIBSection::GrabFromDC(CDC* pDC, int x, int y, int width, int height) {
  // Done before any check, so that every failure below leaves a zeroed buffer of the requested
  // size.
  Create(width, height);
  GdiFlush();
  CDC memory;
  if (!pDC || !memory.CreateCompatibleDC(pDC)) return FALSE;
  CBitmap bitmap;
  if (!bitmap.CreateCompatibleBitmap(pDC, m_nWidth, m_nHeight)) return FALSE;
  CBitmap old = memory.SelectObject(bitmap);
  // A copy that fails leaves the buffer zeroed and is reported as a failure.
  BOOL ok = memory.BitBlt(0, 0, m_nWidth, m_nHeight, pDC, x, y, SRCCOPY);
  if (ok) {
    // The first call passes no buffer and only queries the header into m_info; the second copies
    // the rows.
    ok = GetDIBits(&memory, bitmap, 0, UINT(m_nHeight), nullptr, &m_info, DIB_RGB_COLORS) != 0 &&
         GetDIBits(&memory, bitmap, 0, UINT(m_nHeight), m_pBits.get(), &m_info, DIB_RGB_COLORS) != 0;
  }
  memory.SelectObject(old);
  return ok;
}

int CDIBSection::FromBitmap(const CBitmap& bitmap, CDC* pDC) {
  GdiFlush();
  // A failure here or in GetBitmap leaves the buffer untouched; after Create the old pixels are
  // gone.
  if (!pDC || !(pDC->GetDeviceCaps(RASTERCAPS) & RC_DI_BITMAP)) return 0;
  BITMAP bm;
  if (!bitmap.GetBitmap(&bm)) return 0;
  Create(bm.bmWidth, bm.bmHeight);
  if (!GetDIBits(pDC, bitmap, 0, UINT(m_nHeight), nullptr, &m_info, DIB_RGB_COLORS)) return 0;
  return GetDIBits(pDC, bitmap, 0, UINT(m_nHeight), m_pBits.get(), &m_info, DIB_RGB_COLORS);
}

void CDIBSection::FromRGB24(const BYTE* pPixels, int width, int height) {
  Create(width, height);
  if (!pPixels) return;
  for (int r = 0; r < m_nHeight; ++r) {
    const BYTE* src = pPixels + size_t(r) * m_nWidth * 3;
    // Turns the rows over: with a height of 3, source row 0 goes to row 2 in memory.
    BYTE* dst = m_pBits.get() + size_t(m_nHeight - 1 - r) * m_nWidth * 4;
    for (int c = 0; c < m_nWidth; ++c) {
      dst[4 * c] = src[3 * c + 2];
      dst[4 * c + 1] = src[3 * c + 1];
      dst[4 * c + 2] = src[3 * c];
      dst[4 * c + 3] = 255;
    }
  }
}

void CDIBSection::DrawMasked(CDC* pDC, int x, int y, const BYTE* pSheet, int sheetWidth, int sheetHeight, int state) {
  // A side of 1 would halve to an empty quarter. With an odd side the last column or row is
  // unused.
  if (!pSheet || sheetWidth <= 1 || sheetHeight <= 1) return;
  const int w = sheetWidth / 2, h = sheetHeight / 2;
  if (state < 0 || state > 2) state = 0;
  // For a 40 x 20 sheet the faces start at (0, 0), (20, 0) and (0, 10), the masks at (20, 10).
  const int faceX = state == 1 ? w : 0, faceY = state == 2 ? h : 0;
  GrabFromDC(pDC, x, y, w, h);
  const size_t sheetStride = size_t(sheetWidth) * 3;
  for (int i = 0; i < h; ++i) {
    const BYTE* face = pSheet + size_t(faceY + i) * sheetStride + size_t(faceX) * 3;
    const BYTE* mask = pSheet + size_t(h + i) * sheetStride + size_t(w) * 3;
    BYTE* out = m_pBits.get() + size_t(h - 1 - i) * w * 4;
    for (int j = 0; j < w; ++j) {
      const int m = mask[3 * j + state];
      if (m == 0) continue;
      const BYTE* f = face + 3 * j;
      BYTE* o = out + 4 * j;
      // Full coverage is copied because the formula below would darken it: 255 x 255 >> 8 is 254.
      // At m = 128, a face byte of 200 over 100 gives 38300 >> 8 = 149.
      if (m == 255) {
        o[0] = f[2];
        o[1] = f[1];
        o[2] = f[0];
      } else {
        o[0] = BYTE((f[2] * m + o[0] * (255 - m)) >> 8);
        o[1] = BYTE((f[1] * m + o[1] * (255 - m)) >> 8);
        o[2] = BYTE((f[0] * m + o[2] * (255 - m)) >> 8);
      }
    }
  }
  Draw(pDC, x, y);
}

void CDIBSection::CrossFade(const CDIBSection& first, const CDIBSection& second, int weight) {
  const uint32_t f = uint32_t(std::clamp(weight, 0, 255)), g = 255 - f;
  // Rows are matched from the start of memory, so buffers of different sizes line up at the
  // bottom-left corner. A freed buffer has size 0 and ends the call before its null pointer is
  // used.
  const int rows = std::min({first.m_nHeight, second.m_nHeight, m_nHeight});
  const int cols = std::min({first.m_nWidth, second.m_nWidth, m_nWidth});
  if (rows <= 0 || cols <= 0) return;
  for (int r = 0; r < rows; ++r) {
    const BYTE* a = first.m_pBits.get() + size_t(r) * first.m_nWidth * 4;
    const BYTE* b = second.m_pBits.get() + size_t(r) * second.m_nWidth * 4;
    BYTE* o = m_pBits.get() + size_t(r) * m_nWidth * 4;
    for (int c = 0; c < cols; ++c) {
      // A pixel as one little-endian word: blue and red in two 16-bit lanes, green alone; g + f = 255
      // keeps every lane from overflowing.
      uint32_t pa, pb, po;
      std::memcpy(&pa, a + 4 * c, 4);
      std::memcpy(&pb, b + 4 * c, 4);
      std::memcpy(&po, o + 4 * c, 4);
      // The mask removes the fraction bits that red's lane shifts down above blue. Even at weight
      // 0 the result is slightly darker: 200 becomes 200 x 255 >> 8 = 199.
      uint32_t rb = (((pa & 0xFF00FFu) * g + (pb & 0xFF00FFu) * f) >> 8) & 0xFF00FFu;
      uint32_t gg = (((pa & 0xFF00u) * g + (pb & 0xFF00u) * f) >> 8) & 0xFF00u;
      po = (po & 0xFF000000u) | rb | gg;
      std::memcpy(o + 4 * c, &po, 4);
    }
  }
}
