// Where a picture stands in its frame: the shown picture, its size, centring and scrolling.
#include <algorithm>

#include "document/page_object.h"
#include "document/picture_pixels.h"

const CPicture* CPageObject::ShownImage(int* width, int* height) const {
  if (m_nParam1 == 1 && HasPixels(m_pImage2, m_cxImage2, m_cyImage2)) {
    *width = m_cxImage2;
    *height = m_cyImage2;
    return &m_pImage2;
  }
  if (HasPixels(m_pImage, m_cxImage, m_cyImage)) {
    *width = m_cxImage;
    *height = m_cyImage;
    return &m_pImage;
  }
  *width = *height = 0;
  return nullptr;
}

SIZE CPageObject::GetImageSize() const {
  if (HasPixels(m_pImage, m_cxImage, m_cyImage)) return SIZE{m_cxImage, m_cyImage};
  if (!m_pointsOrig.empty()) return SIZE{m_cxPointsOrig, m_cyPointsOrig};
  return SIZE{};
}

double CPageObject::GetAspectRatio() const {
  const SIZE s = GetImageSize();
  return s.cx <= 0 || s.cy <= 0 ? 1.0 : double(s.cx) / s.cy;
}

void CPageObject::CenterImage() {
  int w, h;
  if (!ShownImage(&w, &h)) return;
  m_nScrollX = (m_rect.Width() - w + 1) / 2;
  m_nScrollY = (m_rect.Height() - h + 1) / 2;
}

namespace {

// Within 0 .. frame - picture, whichever way round that runs.
int ClampOffset(int offset, int frame, int picture) {
  const int slack = frame - picture;
  return slack >= 0 ? std::clamp(offset, 0, slack) : std::clamp(offset, slack, 0);
}

// The bar's position for an offset: a bar whose range starts below 0 runs the other way.
void ShowOffset(CScrollBarWnd* bar, int offset) {
  SCROLLINFO info;
  info.fMask = SIF_RANGE;
  if (!bar || !bar->GetScrollInfo(&info)) return;
  bar->SetScrollPos(info.nMin < 0 ? info.nMin - offset : offset, TRUE);
}

}  // namespace

void CPageObject::ScrollImageTo(int x, int y) {
  if (IsCentered() || IsAspectFitted()) {
    CenterImage();
    return;
  }
  int w, h;
  if (!ShownImage(&w, &h)) return;
  x = ClampOffset(x, m_rect.Width(), w);
  y = ClampOffset(y, m_rect.Height(), h);
  if (x != m_nScrollX) ShowOffset(m_pHScrollBar.get(), x);
  if (y != m_nScrollY) ShowOffset(m_pVScrollBar.get(), y);
  m_nScrollX = x;
  m_nScrollY = y;
}
