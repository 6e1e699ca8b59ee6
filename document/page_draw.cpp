// Composing the current page: one background, then the master page's, the page's and the master
// layer's objects, each object by its own drawing routine.
#include <cstdint>

#include "document/page.h"
#include "document/page_manager.h"
#include "imaging/img_lib.h"
#include "platform/drawing/dc.h"

void CPage::DrawBackground(CDC* pDC, CPage* firstPage) {
  CPage* page = m_bFirstPageBackground && firstPage ? firstPage : this;
  if (!page->m_bHasBackground || page->m_pBackground.empty()) return;
  const uint64_t bytes = uint64_t{static_cast<uint32_t>(page->m_cxBackground)} *
                         static_cast<uint32_t>(page->m_cyBackground) * 3;
  if (bytes == 0 || bytes > page->m_pBackground.size()) return;
  ImgDrawRgb(pDC, page->m_pBackground.data(), page->m_cxBackground, page->m_cyBackground, 0, 0,
             page->m_cxBackground, page->m_cyBackground);
}

void CPage::DrawObjects(CDC* pDC, CDC* pClipDC, CPageManager*) {
  for (const auto& object : m_objects) object->Draw(pDC, pClipDC);
}

void CPageManager::Draw(CDC* pDC, CDC* pClipDC, BOOL noBackground) {
  const BackgroundChoice choice = PrepareDraw();
  if (!choice.page) return;
  if (!noBackground) choice.page->DrawBackground(pDC, choice.firstPage);
  for (CPage* page : DrawOrder()) page->DrawObjects(pDC, pClipDC, this);
}
