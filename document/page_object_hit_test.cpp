// Whether a point lies on an object: its rectangle, then, when asked, the pixels of its picture,
// mask, polygon or picture sheet. Points are in page coordinates, without the draw offset.
#include <algorithm>
#include <cstdint>

#include "document/page_object.h"
#include "document/picture_pixels.h"
#include "document/page_object_types.h"
#include "platform/drawing/dc.h"

namespace {

// The pixel of a picture at a point relative to its top-left, or null outside it.
const BYTE* PixelAt(const CPicture& picture, int w, int h, int64_t x, int64_t y) {
  if (!HasPixels(picture, w, h) || x < 0 || y < 0 || x >= w || y >= h) return nullptr;
  return picture.data() + (size_t(y) * w + size_t(x)) * 3;
}

}  // namespace

BOOL CPageObject::HitTest(int x, int y, int tolerance, BOOL refine) {
  int64_t left = std::min(m_rect.left, m_rect.right), right = std::max(m_rect.left, m_rect.right);
  int64_t top = std::min(m_rect.top, m_rect.bottom), bottom = std::max(m_rect.top, m_rect.bottom);
  left -= tolerance;
  top -= tolerance;
  right += tolerance;
  bottom += tolerance;
  if (x < left || x >= right || y < top || y >= bottom) return FALSE;
  if (!refine) return TRUE;
  if (m_nType == OBJ_IMAGE_BUTTON && m_nExtra2) return MaskHitTest(x, y);
  const bool picture = m_nType == OBJ_BITMAP || m_nType == OBJ_HOTSPOT || m_nType == OBJ_POLYGON_HOTSPOT;
  if ((m_nType == OBJ_BITMAP || m_nType == OBJ_POLYGON || m_nType == OBJ_POLYGON_HOTSPOT) &&
      !m_pointsOrig.empty())
    return HitTestPolygon(x, y);
  if (!picture) return TRUE;
  if (m_bFillFrame) return TRUE;
  if (m_nOption4 && HasPixels(m_pImage3, m_cxImage3, m_cyImage3)) return HitTestMask(x, y);
  if (HasPixels(m_pImage, m_cxImage, m_cyImage)) return m_nOption1 ? HitTestOpaque(x, y) : HitTestImage(x, y);
  return TRUE;
}

BOOL CPageObject::HitTestImage(int x, int y) const {
  int w, h;
  const CPicture* shown = ShownImage(&w, &h);
  return shown && PixelAt(*shown, w, h, int64_t(x) - m_rect.left - m_nScrollX, int64_t(y) - m_rect.top - m_nScrollY);
}

BOOL CPageObject::HitTestOpaque(int x, int y) const {
  int w, h;
  const CPicture* shown = ShownImage(&w, &h);
  if (!shown) return FALSE;
  const BYTE* p = PixelAt(*shown, w, h, int64_t(x) - m_rect.left - m_nScrollX, int64_t(y) - m_rect.top - m_nScrollY);
  return p && RGB(p[0], p[1], p[2]) != m_clrColor1;
}

BOOL CPageObject::HitTestMask(int x, int y) const {
  const BYTE* p = PixelAt(m_pImage3, m_cxImage3, m_cyImage3, int64_t(x) - m_rect.left - m_nScrollX,
                          int64_t(y) - m_rect.top - m_nScrollY);
  return p && p[0] >= 128;
}

BOOL CPageObject::HitTestPolygon(int x, int y) const {
  if (m_rect.IsEmpty() || m_points.empty()) return FALSE;
  if (!m_rect.Contains(POINT{x, y})) return FALSE;  // the polygon's bitmap has the frame's size
  // One pixel of the polygon drawn white on black: the one under the point.
  CDC memory;
  CBitmap pixel;
  if (!memory.CreateCompatibleDC(nullptr) || !pixel.CreateCompatibleBitmap(&memory, 1, 1)) return FALSE;
  CBitmap previous = memory.SelectObject(pixel);
  memory.FillSolidRect(RECT{0, 0, 1, 1}, RGB(0, 0, 0));
  memory.SetWindowOrg(x - m_rect.left, y - m_rect.top);
  memory.SelectObject(CPen(PS_SOLID, 1, RGB(255, 255, 255)));
  memory.SelectObject(CBrush(RGB(255, 255, 255)));
  memory.SetPolyFillMode(ALTERNATE);
  memory.Polygon(m_points.data(), static_cast<int>(m_points.size()));
  const COLORREF c = memory.GetPixel(x - m_rect.left, y - m_rect.top);
  memory.SelectObject(previous);
  return c != RGB(0, 0, 0) && c != CLR_INVALID;
}

BOOL CPageObject::MaskHitTest(int x, int y) const {
  if (m_nType != OBJ_IMAGE_BUTTON || !m_nExtra2 || !HasPixels(m_pImage, m_cxImage, m_cyImage)) return TRUE;
  // The sheet's bottom-right quarter holds the masks of the three states in its red, green and blue.
  const int64_t px = int64_t(x) - std::min(m_rect.left, m_rect.right) + m_cxImage / 2;
  const int64_t py = int64_t(y) - std::min(m_rect.top, m_rect.bottom) + m_cyImage / 2;
  const BYTE* p = PixelAt(m_pImage, m_cxImage, m_cyImage, px, py);
  if (!p) return FALSE;
  const int channel = (m_nState == 1 || m_nState == 2) ? m_nState : 0;
  return p[channel] > 10;
}
