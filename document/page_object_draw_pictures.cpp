// Pictures on the page: the three picture helpers (plain, keyed, blended over what lies below),
// the Bitmap with its frame, the video still, the image buttons and the Matrix.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include <immintrin.h>

#include "document/dib_section.h"
#include "document/page_object.h"
#include "document/picture_pixels.h"
#include "imaging/img_lib.h"
#include "platform/drawing/dc.h"
#include "platform/system_metrics.h"

namespace {

bool Meets(const RECT& a, const RECT& b) {
  return std::max(a.left, b.left) < std::min(a.right, b.right) &&
         std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

bool MeetsClip(CDC* pDC, const RECT& r) {
  RECT clip;
  pDC->GetClipBox(&clip);
  return Meets(r, clip);
}

// A picture at its own size, its key colour left out when keyed.
void DrawPicture(CDC* pDC, const CPicture& picture, int w, int h, int x, int y, BOOL keyed, COLORREF key) {
  if (!HasPixels(picture, w, h)) return;
  if (keyed)
    ImgDrawRgbTransparent(pDC, picture.data(), w, h, x, y, key);
  else
    ImgDrawRgb(pDC, picture.data(), w, h, x, y, w, h);
}

}  // namespace

// Shared by the three helpers: the shown picture, clipped to the frame, at the scroll offset.
namespace {

template <class DrawFn>
void DrawShownPicture(const CPageObject& o, CDC* pDC, DrawFn draw) {
  int w, h;
  const CPicture* picture = o.ShownImage(&w, &h);
  if (!picture || !HasPixels(o.m_pImage, o.m_cxImage, o.m_cyImage)) return;
  const RECT r = o.DrawRect();
  if (!MeetsClip(pDC, r)) return;
  const int saved = pDC->SaveDC();
  pDC->IntersectClipRect(r);
  draw(picture->data(), w, h, r.left + o.m_nScrollX, r.top + o.m_nScrollY);
  pDC->RestoreDC(saved);
}

// Each channel of n pixels becomes (1 - w) x d + w x s, truncated, w being its pixel's weight.
void BlendPixels(BYTE* d, const BYTE* s, const double* w, size_t n) {
  for (size_t p = 0; p < n; ++p)
    for (size_t c = 3 * p; c < 3 * p + 3; ++c) d[c] = static_cast<BYTE>((1 - w[p]) * d[c] + w[p] * s[c]);
}

// The same, four pixels (twelve channels, three vectors of four) at a time. Built without fused
// multiply-adds, so that it gives the same bits as the plain form.
__attribute__((target("avx2"))) void BlendPixelsWide(BYTE* d, const BYTE* s, const double* w, size_t n) {
  const __m256d one = _mm256_set1_pd(1.0);
  size_t p = 0;
  for (; p + 4 <= n; p += 4) {
    const __m256d four = _mm256_loadu_pd(w + p);
    // The weights of channels 0-3, 4-7 and 8-11: pixels 0 0 0 1, 1 1 2 2 and 2 3 3 3.
    const __m256d weights[3] = {_mm256_permute4x64_pd(four, 0x40), _mm256_permute4x64_pd(four, 0xA5),
                                _mm256_permute4x64_pd(four, 0xFE)};
    __m128i mixed[3];
    for (int q = 0; q < 3; ++q) {
      int32_t dv, sv;
      std::memcpy(&dv, d + 3 * p + 4 * q, 4);
      std::memcpy(&sv, s + 3 * p + 4 * q, 4);
      const __m256d dd = _mm256_cvtepi32_pd(_mm_cvtepu8_epi32(_mm_cvtsi32_si128(dv)));
      const __m256d sd = _mm256_cvtepi32_pd(_mm_cvtepu8_epi32(_mm_cvtsi32_si128(sv)));
      mixed[q] = _mm256_cvttpd_epi32(
          _mm256_add_pd(_mm256_mul_pd(_mm256_sub_pd(one, weights[q]), dd), _mm256_mul_pd(weights[q], sd)));
    }
    // Twelve bytes back: the values lie within 0 ... 255, so saturating packs keep them.
    const __m128i bytes =
        _mm_packus_epi16(_mm_packus_epi32(mixed[0], mixed[1]), _mm_packus_epi32(mixed[2], mixed[2]));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(d + 3 * p), bytes);
    const int32_t last = _mm_extract_epi32(bytes, 2);
    std::memcpy(d + 3 * p + 8, &last, 4);
  }
  BlendPixels(d + 3 * p, s + 3 * p, w + p, n - p);
}

void BlendRow(BYTE* d, const BYTE* s, const double* w, size_t n) {
  static const bool wide = __builtin_cpu_supports("avx2");
  if (wide)
    BlendPixelsWide(d, s, w, n);
  else
    BlendPixels(d, s, w, n);
}

// The weight of each mask value at an opacity, worked out again only when the opacity changes:
// the pictures of a page mostly share one.
const double* MaskWeights(double opacity) {
  thread_local struct {
    uint64_t opacityBits = ~uint64_t(0);  // a NaN's: no opacity given yet
    double weight[256];
  } table;
  if (std::bit_cast<uint64_t>(opacity) != table.opacityBits) {
    for (int m = 0; m < 256; ++m) table.weight[m] = std::min(opacity * m / 255, 1.0);
    table.opacityBits = std::bit_cast<uint64_t>(opacity);
  }
  return table.weight;
}

// The shown picture blended, keyed or plain, as the object's flags ask.
void DrawShownPictureAsFlagged(CPageObject& o, CDC* pDC) {
  if (o.m_nOption4)
    o.DrawImageBlended(pDC);
  else if (o.m_nOption1)
    o.DrawImageKeyed(pDC);
  else
    o.DrawImage(pDC);
}

}  // namespace

void CPageObject::DrawImage(CDC* pDC) {
  DrawShownPicture(*this, pDC, [&](const BYTE* pixels, int w, int h, int x, int y) {
    ImgDrawRgb(pDC, pixels, w, h, x, y, w, h);
  });
}

void CPageObject::DrawImageKeyed(CDC* pDC) {
  DrawShownPicture(*this, pDC, [&](const BYTE* pixels, int w, int h, int x, int y) {
    ImgDrawRgbTransparent(pDC, pixels, w, h, x, y, m_clrColor1);
  });
}

void CPageObject::DrawImageBlended(CDC* pDC) {
  DrawShownPicture(*this, pDC, [&](const BYTE* pixels, int w, int h, int x, int y) {
    // What lies below, as a bitmap of the picture's size holds it.
    CRgbBuffer buffer = ImgDcAreaToRgb(pDC, x, y, w, h);
    if (buffer.IsEmpty()) return;
    const UINT bw = buffer.Width(), bh = buffer.Height();
    if (HasPixels(m_pImage3, m_cxImage3, m_cyImage3))
      BlendWithMask(buffer.Bytes(), bw, bh, pixels, w, h, m_pImage3.data(), m_cxImage3, m_cyImage3, 0, 0,
                    m_dOpacity, m_clrColor1, m_nOption1);
    else if (m_nOption1)
      ImgOverlayRgbKeyed(buffer.Bytes(), bw, bh, pixels, w, h, 0, 0, m_dOpacity, m_clrColor1);
    else
      ImgOverlayRgb(buffer.Bytes(), bw, bh, pixels, w, h, 0, 0, m_dOpacity);
    ImgDrawRgb(pDC, buffer.Bytes(), bw, bh, x, y, bw, bh);
  });
}

BOOL CPageObject::BlendWithMask(BYTE* dst, int dstW, int dstH, const BYTE* src, int srcW, int srcH,
                                const BYTE* mask, int maskW, int maskH, int x, int y, double opacity,
                                COLORREF keyColour, BOOL keyed) {
  if (!dst || !src || dst == src || !mask || maskW <= 0 || maskH <= 0) return FALSE;
  opacity = std::isnan(opacity) ? 0.0 : std::clamp(opacity, 0.0, 1.0);
  const int left = std::max(x, 0), top = std::max(y, 0);
  const int right = static_cast<int>(std::min<int64_t>(dstW, int64_t(x) + srcW));
  const int bottom = static_cast<int>(std::min<int64_t>(dstH, int64_t(y) + srcH));
  const BYTE kr = GetRValue(keyColour), kg = GetGValue(keyColour), kb = GetBValue(keyColour);
  if (left >= right) return TRUE;
  const double* weight = MaskWeights(opacity);
  // Each row in two passes: the weight of every pixel, then the channels. A key-coloured pixel
  // weighs 0, which keeps the destination's value exactly: (1 - 0) x d + 0 x s is d.
  const size_t rowPixels = size_t(right - left);
  std::vector<double> pixelWeight(rowPixels);
  for (int i = top; i < bottom; ++i) {
    BYTE* d = dst + (size_t(i) * dstW + left) * 3;
    const BYTE* s = src + (size_t(i - y) * srcW + (left - x)) * 3;
    const BYTE* maskRow = mask + size_t(i % maskH) * maskW * 3;
    double* w = pixelWeight.data();
    for (int j = left, mj = left % maskW; j < right; ++j, ++w) {
      const BYTE* p = s + size_t(j - left) * 3;
      *w = keyed && p[0] == kr && p[1] == kg && p[2] == kb ? 0.0 : weight[maskRow[size_t(mj) * 3]];
      if (++mj == maskW) mj = 0;
    }
    BlendRow(d, s, pixelWeight.data(), rowPixels);
  }
  return TRUE;
}

void CPageObject::DrawBitmap(CDC* pDC) {
  if (m_bFillFrame) {
    RECT fill = DrawRect();
    // The frame reaches under the scroll bars, which lie just outside it.
    if (!m_bLinked && m_pHScrollBar) {
      RECT window, client;
      m_pHScrollBar->GetRectInParent(&window);
      m_pHScrollBar->GetClientRect(&client);
      fill.bottom += window.Height() - client.Height();
    }
    if (!m_bLinked && m_pVScrollBar) {
      RECT window, client;
      m_pVScrollBar->GetRectInParent(&window);
      m_pVScrollBar->GetClientRect(&client);
      fill.right += window.Width() - client.Width();
    }
    pDC->FillSolidRect(fill, m_clrFrame);
  }
  DrawShownPictureAsFlagged(*this, pDC);
}

void CPageObject::DrawVideoStill(CDC* pDC) {
  if (m_pImage.empty()) return;
  if (m_pVideo) {
    // Only while nothing plays does the still show; otherwise the video window covers the object.
    const int state = m_pVideo->GetState();
    if (!(state == 4 || (m_pVideo->HasMediaControl() && (state == 5 || state == 6)))) return;
  }
  DrawShownPictureAsFlagged(*this, pDC);
}

void CPageObject::DrawImageButton(CDC* pDC) {
  const RECT r = DrawRect();
  if (m_nExtra2) {
    if (!HasPixels(m_pImage, m_cxImage, m_cyImage)) return;
    if (!MeetsClip(pDC, RECT{r.left, r.top, r.left + m_cxImage, r.top + m_cyImage})) return;
    CDIBSection sheet;
    sheet.DrawMasked(pDC, r.left, r.top, m_pImage.data(), m_cxImage, m_cyImage, m_nState);
    return;
  }
  if (m_nExtra1) {
    const int ex = GetSystemMetrics(SM_CXEDGE), ey = GetSystemMetrics(SM_CYEDGE);
    const RECT b{r.left, r.top, r.left + m_cxImage + 2 * ex, r.top + m_cyImage + 2 * ey};
    const RECT outer{b.left - 1, b.top - 1, b.right + 1, b.bottom + 1};
    int x = b.left + ex, y = b.top + ey;
    pDC->DrawFrameControl(b, DFC_BUTTON, DFCS_BUTTONPUSH | (m_nState == 2 ? DFCS_PUSHED : 0));
    if (m_nState == 1 || m_nState == 2) pDC->FrameRect(outer, CBrush::Stock(BLACK_BRUSH));
    if (m_nState == 2) {
      ++x;
      ++y;
    }
    DrawPicture(pDC, m_pImage, m_cxImage, m_cyImage, x, y, FALSE, 0);
    if (m_nState == 1 || m_nState == 2) {
      pDC->SetTextColor(RGB(0, 0, 0));
      pDC->DrawFocusRect(RECT{b.left + 3, b.top + 3, b.right - 3, b.bottom - 3});
    }
    return;
  }
  switch (m_nState) {
    case 0: DrawPicture(pDC, m_pImage, m_cxImage, m_cyImage, r.left, r.top, m_nOption1, m_clrColor1); break;
    case 1:
      DrawPicture(pDC, m_pImage2, m_cxImage2, m_cyImage2, r.left + m_nImage2X, r.top + m_nImage2Y, m_nOption2,
                  m_clrColor2);
      break;
    case 2:
      DrawPicture(pDC, m_pImage3, m_cxImage3, m_cyImage3, r.left + m_nImage3X, r.top + m_nImage3Y, m_nOption3,
                  m_clrColor3);
      break;
    default: break;
  }
}

void CPageObject::DrawMatrix(CDC* pDC) {
  if (m_pMatrixCells.empty()) MatrixAlloc(m_nParam1, m_nParam2);
  if (m_pMatrixCells.empty()) return;
  const RECT r = DrawRect();
  RECT clip;
  pDC->GetClipBox(&clip);
  // Every cell stands on the grid of the first picture's size.
  const int64_t cw = m_cxImage, ch = m_cyImage;
  for (int row = 0; row < m_nMatrixRows; ++row) {
    for (int column = 0; column < m_nMatrixColumns; ++column) {
      const BYTE value = m_pMatrixCells[size_t(row) * m_nMatrixColumns + column];
      const CPicture* picture = nullptr;
      int w = 0, h = 0, keyed = 0;
      COLORREF key = 0;
      if (value == 1) picture = &m_pImage, w = m_cxImage, h = m_cyImage, keyed = m_nOption1, key = m_clrColor1;
      if (value == 2) picture = &m_pImage2, w = m_cxImage2, h = m_cyImage2, keyed = m_nOption2, key = m_clrColor2;
      if (value == 3) picture = &m_pImage3, w = m_cxImage3, h = m_cyImage3, keyed = m_nOption3, key = m_clrColor3;
      if (!picture) continue;
      const int64_t x = r.left + column * cw, y = r.top + row * ch;
      if (x >= clip.right || y >= clip.bottom || x + w <= clip.left || y + h <= clip.top) continue;
      DrawPicture(pDC, *picture, w, h, static_cast<int>(x), static_cast<int>(y), keyed, key);
    }
  }
}
