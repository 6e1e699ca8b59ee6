// The main window's painting: each page is composed off screen and copied in one block; and the
// window's shape.
#include <algorithm>
#include <utility>

#include "document/window_shape_region.h"
#include "platform/drawing/window_dc.h"
#include "player/main_window_modules.h"
#include "player/player_dlg.h"

namespace {

bool Contains(const RECT& outer, const RECT& inner) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

}  // namespace

void CPlayerDlg::OnPaint() {
  CPaintDC dc(this);
  DrawPage(dc);
}

void CPlayerDlg::DrawPage(CDC& dc) {
  CPage* page = m_pages.GetCurrentPage();
  if (!page || (m_pModules && m_pModules->IsTransitionRunning())) return;
  RECT clip;
  dc.GetClipBox(&clip);
  if (clip.IsEmpty()) return;
  // The composing bitmap is kept between paints of one size and format (a memory DC holding a
  // monochrome bitmap gets monochrome ones); taken out while in use, so that a paint inside a
  // paint makes its own.
  CBitmap bitmap = std::move(m_composeBitmap);
  const bool kept = !bitmap.IsNull() && bitmap.GetSize().cx == clip.Width() && bitmap.GetSize().cy == clip.Height() &&
                    bitmap.IsMonochrome() == dc.GetCurrentBitmap().IsMonochrome();
  CDC memory;
  if (!memory.CreateCompatibleDC(&dc) || (!kept && !bitmap.CreateCompatibleBitmap(&dc, clip.Width(), clip.Height())))
    return;
  CBitmap previous = memory.SelectObject(bitmap);
  // Client coordinates land in the bitmap.
  memory.SetWindowOrg(clip.left, clip.top);
  // What nothing paints over shows black, as in a new bitmap.
  if (kept && (m_bNoBackground || !Contains(m_rcClient, clip))) memory.FillSolidRect(clip, RGB(0, 0, 0));
  m_pages.m_cxPage = m_cxPage;
  m_pages.m_cyPage = m_cyPage;
  // The page background, drawn here or by the page modules, covers the page (with its colour
  // where no picture lies): the colour filled under it would not show.
  const bool backgroundCovers = m_pages.PrepareDraw().page && Contains(RECT{0, 0, m_cxPage, m_cyPage}, m_rcClient);
  if (!m_bNoBackground && !backgroundCovers) memory.FillSolidRect(m_rcClient, page->m_clrBackground);
  if (m_pModules)
    m_pModules->DrawPages(memory, m_bNoBackground);
  else if (!m_bNoBackground)
    DrawPageBackground(memory);
  if (m_bBorder) {
    const RECT& r = m_rcClient;
    memory.SelectObject(CPen(PS_SOLID, 1, RGB(0, 0, 0)));
    memory.MoveTo(r.left, r.top);
    memory.LineTo(r.right - 1, r.top);
    memory.LineTo(r.right - 1, r.bottom - 1);
    memory.LineTo(r.left, r.bottom - 1);
    memory.LineTo(r.left, r.top);
  }
  dc.BitBlt(clip.left, clip.top, clip.Width(), clip.Height(), &memory, clip.left, clip.top, SRCCOPY);
  memory.SelectObject(previous);
  if (m_composeBitmap.IsNull()) m_composeBitmap = std::move(bitmap);
}

void CPlayerDlg::DrawPageBackground(CDC& dc) {
  const CPageManager::BackgroundChoice choice = m_pages.PrepareDraw();
  if (choice.page) choice.page->DrawBackground(&dc, choice.firstPage);
}

void CPlayerDlg::UpdateWindowShape() {
  std::optional<CRgn> region;
  const int cx = m_pages.m_cxShapeMask, cy = m_pages.m_cyShapeMask;
  if (!m_pages.m_pShapeMask.empty()) {
    // The authoring tool stores the mask as an RGB picture; a mask of one byte a pixel is read too.
    const uint64_t pixels = uint64_t{static_cast<uint32_t>(std::max(cx, 0))} * static_cast<uint32_t>(std::max(cy, 0));
    const int bytesPerPixel = m_pages.m_pShapeMask.size() >= pixels * 3 ? 3 : 1;
    region = CreateRegionFromMask(m_pages.m_pShapeMask.data(), m_pages.m_pShapeMask.size(), cx, cy,
                                  bytesPerPixel, 255, m_pages.m_nShapeTolerance);
  } else if (!m_pages.m_shapePolygon.empty()) {
    RECT window{0, 0, m_cxPage, m_cyPage};
    if (IsWindow()) {
      GetWindowRect(&window);
      window = RECT{0, 0, window.right - window.left, window.bottom - window.top};
    }
    region = CreatePolygonRegion(m_pages.m_shapePolygon.data(), static_cast<int>(m_pages.m_shapePolygon.size()),
                                 window);
  } else {
    return;
  }
  if (!region) return;
  m_rgnWindow = std::move(*region);
  CRgn copy(m_rgnWindow);
  if (!copy.IsEmpty()) SetWindowRgn(&copy, TRUE);
  m_rgnWindow.DeleteObject();
}
