// Cutting a rectangle out of an RGB picture, and placing one picture onto another.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "imaging/img_lib.h"
#include "imaging/img_result.h"

// Copies the half-open rectangle from (nLeft, nTop) up to but not including (nRight, nBottom), so
// its size is nRight - nLeft by nBottom - nTop.
CRgbBuffer CImgResult::CropRgb(const BYTE* pPixels, UINT nWidth, UINT nHeight, UINT nLeft, UINT nTop,
                               UINT nRight, UINT nBottom) {
  CImgDepthScope depth;
  m_nCode = IMG_OK;
  if (nLeft > nRight || nTop > nBottom) {
    m_nCode = IMG_ERR_ARGUMENT;
    return {};
  }
  // An empty rectangle is no error: the result is an empty buffer with IMG_OK. This is tested
  // before the bounds, so it holds even for a position outside the picture.
  if (nLeft == nRight || nTop == nBottom) return {};
  if (nRight > nWidth || nBottom > nHeight || !pPixels) {
    m_nCode = IMG_ERR_ARGUMENT;
    return {};
  }
  CRgbBuffer picture = CRgbBuffer::AllocateForOverwrite(nRight - nLeft, nBottom - nTop);  // every row is copied
  if (!picture) {
    m_nCode = IMG_ERR_MEMORY;
    return {};
  }
  const size_t rowBytes = size_t{nRight - nLeft} * 3;
  // The loop visits all source rows, not just the wanted ones, so progress runs over the full
  // height: cutting rows 10 to 20 out of 100 makes 10 copies and up to 100 progress calls.
  for (UINT i = 0; i < nHeight; ++i) {
    // The source offset is computed in size_t so that large pictures do not wrap at 32 bits. With
    // nWidth 100, nLeft 5 and row 2 it is (200 + 5) * 3 = 615.
    if (i >= nTop && i < nBottom)
      std::memcpy(picture.Row(i - nTop), pPixels + (size_t{i} * nWidth + nLeft) * 3, rowBytes);
    if (!depth.State()->ContinueAfterProgress(static_cast<int>(i), static_cast<int>(nHeight))) {
      m_nCode = IMG_ERR_CANCELLED;
      return {};
    }
  }
  return picture;
}

namespace {

// std::clamp needs its upper bound to be no less than its lower one, so a negative size is raised
// to 0 and yields an empty range.
int64_t Clamp(int64_t v, int64_t hi) { return std::clamp<int64_t>(v, 0, std::max<int64_t>(hi, 0)); }

// Opacity limited to 0 ... 1; a value that is not a number shows nothing.
double LimitOpacity(double dOpacity) {
  // Comparisons with NaN are false, so without the explicit test it would pass both limits and
  // reach the blend.
  if (std::isnan(dOpacity) || dOpacity < 0) return 0;
  return dOpacity >= 1 ? 1 : dOpacity;
}

BYTE Blend(BYTE dst, BYTE src, double dOpacity) {
  // The cast drops the fraction: 100 and 201 at 0.5 give 150.5, stored as 150.
  return static_cast<BYTE>(static_cast<int>(dst * (1 - dOpacity) + src * dOpacity));
}

// Walks the rows where the source overlaps the destination; blendSpan(dst, src, pixels) changes one
// row's overlapping span. Asks the progress callback after each row.
template <typename BlendSpan>
BOOL OverlayRows(CImgResult& result, BYTE* pDst, int nDstWidth, int nDstHeight, const BYTE* pSrc,
                 int nSrcWidth, int nSrcHeight, int x, int y, BlendSpan blendSpan) {
  CImgDepthScope depth;
  result.m_nCode = IMG_OK;
  // The buffers must not overlap, since the full-opacity path copies with memcpy.
  if (!pDst || !pSrc || pDst == pSrc) {
    result.m_nCode = IMG_ERR_ARGUMENT;
    return FALSE;
  }
  // Sums are made in 64 bits so that x + nSrcWidth cannot overflow. For a destination 10 wide, x =
  // -3 and a source 5 wide, x0 is 0 and x1 is 2, and reading starts at source column x0 - x = 3.
  const int64_t x0 = Clamp(x, nDstWidth), x1 = Clamp(int64_t{x} + nSrcWidth, nDstWidth);
  const int64_t y0 = Clamp(y, nDstHeight), y1 = Clamp(int64_t{y} + nSrcHeight, nDstHeight);
  for (int64_t r = y0; r < y1; ++r) {
    if (x1 > x0) {
      blendSpan(pDst + (r * nDstWidth + x0) * 3, pSrc + ((r - y) * nSrcWidth + (x0 - x)) * 3,
                static_cast<size_t>(x1 - x0));
    }
    // Progress counts overlapping rows from 0. Cancelling leaves the rows already blended in the
    // destination.
    if (!depth.State()->ContinueAfterProgress(static_cast<int>(r - y0), static_cast<int>(y1 - y0))) {
      result.m_nCode = IMG_ERR_CANCELLED;
      return FALSE;
    }
  }
  return TRUE;
}

}  // namespace

BOOL CImgResult::OverlayRgb(BYTE* pDst, int nDstWidth, int nDstHeight, const BYTE* pSrc, int nSrcWidth,
                            int nSrcHeight, int x, int y, double dOpacity) {
  const double opacity = LimitOpacity(dOpacity);
  return OverlayRows(*this, pDst, nDstWidth, nDstHeight, pSrc, nSrcWidth, nSrcHeight, x, y,
                     [opacity](BYTE* dst, const BYTE* src, size_t pixels) {
                       if (opacity == 1) {
                         std::memcpy(dst, src, pixels * 3);
                         return;
                       }
                       // All channels blend alike, so the span is treated as one run of pixels * 3
                       // bytes.
                       for (size_t i = 0; i < pixels * 3; ++i) dst[i] = Blend(dst[i], src[i], opacity);
                     });
}

BOOL CImgResult::OverlayRgbKeyed(BYTE* pDst, int nDstWidth, int nDstHeight, const BYTE* pSrc,
                                 int nSrcWidth, int nSrcHeight, int x, int y, double dOpacity,
                                 COLORREF crKey) {
  const double opacity = LimitOpacity(dOpacity);
  const BYTE key[3] = {GetRValue(crKey), GetGValue(crKey), GetBValue(crKey)};
  return OverlayRows(*this, pDst, nDstWidth, nDstHeight, pSrc, nSrcWidth, nSrcHeight, x, y,
                     [opacity, &key](BYTE* dst, const BYTE* src, size_t pixels) {
                       for (size_t i = 0; i < pixels; ++i, dst += 3, src += 3) {
                         // The key is matched exactly against the source pixel before blending, so
                         // a match leaves the destination untouched at any opacity.
                         if (src[0] == key[0] && src[1] == key[1] && src[2] == key[2]) continue;
                         for (int c = 0; c < 3; ++c) dst[c] = Blend(dst[c], src[c], opacity);
                       }
                     });
}
