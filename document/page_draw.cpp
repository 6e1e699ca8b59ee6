// Composing the current page: one background, then the master page's, the page's and the master
// layer's objects, each object by its own drawing routine.
#include "document/page.h"
#include "document/page_manager.h"
#include "platform/drawing/dc.h"

void CPage::DrawObjects(CDC* pDC, CDC* pClipDC, CPageManager*) {
  for (const auto& object : m_objects) object->Draw(pDC, pClipDC);
}

void CPageManager::Draw(CDC* pDC, CDC* pClipDC, BOOL noBackground) {
  const BackgroundChoice choice = PrepareDraw();
  if (!choice.page) return;
  if (!noBackground) choice.page->DrawBackground(pDC, choice.firstPage);
  for (CPage* page : DrawOrder()) page->DrawObjects(pDC, pClipDC, this);
}
