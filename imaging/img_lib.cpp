// The flat entry points: each runs its operation on a fresh result object and records the code.
#include "imaging/img_lib.h"

#include "imaging/img_result.h"

// CImgOpScope keeps the thread's nesting depth one higher until the function returns.
// ContinueAfterProgress asks the progress callback only at depth 1, so a load started inside that
// callback runs at depth 2 and is never asked to stop.
CRgbBuffer ImgLoadJpegFile(const char* pszPath, UINT* pnWidth, UINT* pnHeight) {
  CImgOpScope result;
  CRgbBuffer picture = result.LoadJpegFile(pszPath, pnWidth, pnHeight);
  // Recorded on success too: IMG_OK replaces the code an earlier failure left on this thread.
  ImgRecordResult(result.m_nCode);
  return picture;
}

CRgbBuffer ImgLoadJpegMemory(const BYTE* pData, size_t nSize, UINT* pnWidth, UINT* pnHeight) {
  CImgOpScope result;
  CRgbBuffer picture = result.LoadJpegMemory(pData, nSize, pnWidth, pnHeight);
  ImgRecordResult(result.m_nCode);
  return picture;
}

CRgbBuffer ImgLoadBmpFile(const char* pszPath, UINT* pnWidth, UINT* pnHeight) {
  CImgOpScope result;
  CRgbBuffer picture = result.LoadBmpFile(pszPath, pnWidth, pnHeight);
  ImgRecordResult(result.m_nCode);
  return picture;
}

// A plain CImgResult, because ResizeRgb opens its own CImgDepthScope. With a CImgOpScope here the
// depth would be 2 and the progress callback would never be asked. Go by the returned BOOL: when
// work memory cannot be had the result is FALSE, yet the recorded code is IMG_OK.
BOOL ImgResizeRgb(const BYTE* pSrc, UINT nSrcWidth, UINT nSrcHeight, BYTE* pDst, UINT nDstWidth,
                  UINT nDstHeight) {
  CImgResult result;
  const BOOL ok = result.ResizeRgb(pSrc, nSrcWidth, nSrcHeight, pDst, nDstWidth, nDstHeight);
  ImgRecordResult(result.m_nCode);
  return ok;
}

// The thread's last code stays that of an earlier call, so only an empty buffer tells of a
// failure.
CRgbBuffer ImgCropRgb(const BYTE* pPixels, UINT nWidth, UINT nHeight, UINT nLeft, UINT nTop, UINT nRight,
                      UINT nBottom) {
  CImgResult result;
  return result.CropRgb(pPixels, nWidth, nHeight, nLeft, nTop, nRight, nBottom);
}

BOOL ImgOverlayRgb(BYTE* pDst, int nDstWidth, int nDstHeight, const BYTE* pSrc, int nSrcWidth,
                   int nSrcHeight, int x, int y, double dOpacity) {
  CImgResult result;
  const BOOL ok = result.OverlayRgb(pDst, nDstWidth, nDstHeight, pSrc, nSrcWidth, nSrcHeight, x, y, dOpacity);
  ImgRecordResult(result.m_nCode);
  return ok;
}

BOOL ImgOverlayRgbKeyed(BYTE* pDst, int nDstWidth, int nDstHeight, const BYTE* pSrc, int nSrcWidth,
                        int nSrcHeight, int x, int y, double dOpacity, COLORREF crKey) {
  CImgResult result;
  const BOOL ok =
      result.OverlayRgbKeyed(pDst, nDstWidth, nDstHeight, pSrc, nSrcWidth, nSrcHeight, x, y, dOpacity, crKey);
  ImgRecordResult(result.m_nCode);
  return ok;
}
