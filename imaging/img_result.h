// The result object of one library call: the operations run as its methods and leave their result
// code in it; the entry points then record that code for the calling thread.
#pragma once
#include <cstdio>

#include "imaging/img_rgb_buffer.h"
#include "imaging/img_thread_state.h"
#include "platform/win_types.h"

struct CBmpHeaders;

class CImgResult {
 public:
  int m_nCode = 0;

  CRgbBuffer LoadJpegFile(const char* pszPath, UINT* pnWidth, UINT* pnHeight);
  CRgbBuffer LoadJpegMemory(const BYTE* pData, size_t nSize, UINT* pnWidth, UINT* pnHeight);
  CRgbBuffer LoadBmpFile(const char* pszPath, UINT* pnWidth, UINT* pnHeight);
  CRgbBuffer CropRgb(const BYTE* pPixels, UINT nWidth, UINT nHeight, UINT nLeft, UINT nTop, UINT nRight,
                     UINT nBottom);
  BOOL OverlayRgb(BYTE* pDst, int nDstWidth, int nDstHeight, const BYTE* pSrc, int nSrcWidth,
                  int nSrcHeight, int x, int y, double dOpacity);
  BOOL OverlayRgbKeyed(BYTE* pDst, int nDstWidth, int nDstHeight, const BYTE* pSrc, int nSrcWidth,
                       int nSrcHeight, int x, int y, double dOpacity, COLORREF crKey);
  BOOL ResizeRgb(const BYTE* pSrc, UINT nSrcWidth, UINT nSrcHeight, BYTE* pDst, UINT nDstWidth,
                 UINT nDstHeight);

 private:
  CRgbBuffer LoadJpeg(FILE* pFile, const BYTE* pData, size_t nSize, UINT* pnWidth, UINT* pnHeight);
  CRgbBuffer ReadBmpRle(FILE* pFile, CBmpHeaders& headers, UINT* pnWidth, UINT* pnHeight);
};

// The loaders' result object: it counts as the operation on the thread's nesting depth.
class CImgOpScope : public CImgResult {
 private:
  CImgDepthScope m_depth;
};
