// Bilinear scaling of an RGB picture into memory of the caller's.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>
#include <span>

#include "imaging/img_lib.h"
#include "imaging/img_result.h"

namespace {

// Where destination column j samples its source row: the left pixel, its right neighbour and their
// weights. The same for every row, so worked out once.
struct CColumnSample {
  size_t m_nLeft;
  size_t m_nRight;
  double m_dLeftWeight;
  double m_dRightWeight;
};

// Interpolates one source row horizontally into a work row of destination-width pixels.
void InterpolateRow(const BYTE* pRow, const CColumnSample* pColumns, UINT nColumns, double* pWork) {
  for (const CColumnSample& s : std::span(pColumns, nColumns)) {
    const BYTE* left = pRow + s.m_nLeft;
    const BYTE* right = pRow + s.m_nRight;
    for (int c = 0; c < 3; ++c) *pWork++ = left[c] * s.m_dLeftWeight + right[c] * s.m_dRightWeight;
  }
}

}  // namespace

BOOL CImgResult::ResizeRgb(const BYTE* pSrc, UINT nSrcWidth, UINT nSrcHeight, BYTE* pDst, UINT nDstWidth,
                           UINT nDstHeight) {
  CImgDepthScope depth;
  m_nCode = IMG_OK;
  if (!pSrc || !nSrcWidth || !nSrcHeight || !pDst || !nDstWidth || !nDstHeight) {
    m_nCode = IMG_ERR_ARGUMENT;
    return FALSE;
  }
  // Two rows of three doubles per destination pixel; a size beyond the library's limit counts as
  // memory that cannot be had, which fails without a code.
  const uint64_t workValues = uint64_t{nDstWidth} * 6;
  if (workValues * sizeof(double) > kImgMaxBufferBytes) return FALSE;
  std::unique_ptr<double[]> work(new (std::nothrow) double[workValues]);
  std::unique_ptr<CColumnSample[]> columns(new (std::nothrow) CColumnSample[nDstWidth]);
  if (!work || !columns) return FALSE;
  double* upper = work.get();
  double* lower = upper + size_t{nDstWidth} * 3;

  const double xRatio = static_cast<double>(nSrcWidth) / nDstWidth;
  for (UINT j = 0; j < nDstWidth; ++j) {
    const double sx = std::min<double>(j * xRatio, nSrcWidth - 1);
    const UINT x0 = static_cast<UINT>(sx);
    const UINT x1 = std::min(x0 + 1, nSrcWidth - 1);
    columns[j] = {size_t{x0} * 3, size_t{x1} * 3, (x0 + 1) - sx, sx - x0};
  }

  const double yRatio = static_cast<double>(nSrcHeight) / nDstHeight;
  const size_t srcStride = size_t{nSrcWidth} * 3;
  for (UINT i = 0; i < nDstHeight; ++i) {
    const double sy = std::min<double>(i * yRatio, nSrcHeight - 1);
    const UINT y0 = static_cast<UINT>(sy);
    const UINT y1 = std::min(y0 + 1, nSrcHeight - 1);
    InterpolateRow(pSrc + y0 * srcStride, columns.get(), nDstWidth, upper);
    InterpolateRow(pSrc + y1 * srcStride, columns.get(), nDstWidth, lower);
    const double upperWeight = (y0 + 1) - sy;
    const double lowerWeight = sy - y0;
    BYTE* out = pDst + size_t{i} * nDstWidth * 3;
    for (size_t k = 0; k < size_t{nDstWidth} * 3; ++k)
      out[k] = static_cast<BYTE>(static_cast<int>(upper[k] * upperWeight + lower[k] * lowerWeight));
    if (!depth.State()->ContinueAfterProgress(static_cast<int>(i), static_cast<int>(nDstHeight))) {
      m_nCode = IMG_ERR_CANCELLED;
      return FALSE;
    }
  }
  return TRUE;
}
