/*
 * Offers mouse events to the pages from the topmost down and stops at the first object found, so
 * the pages beneath are not asked. The reset has no such stop and reaches all three.
 */
#include "document/page_manager.h"

CPageObject* CPageManager::HitTest(CPageInputHost* main, POINT point) {
  for (CPage* page : HitOrder())
    if (CPageObject* object = page ? page->OnLButtonDown(main, point.x, point.y, this) : nullptr) return object;
  return nullptr;
}

CPageObject* CPageManager::HoverTest(CPageInputHost* main, UINT keys, POINT point, BOOL runHoverScripts) {
  for (CPage* page : HitOrder())
    if (CPageObject* object = page ? page->OnMouseMove(main, keys, point.x, point.y, this, runHoverScripts) : nullptr)
      return object;
  return nullptr;
}

void CPageManager::ResetAll() {
  for (CPage* page : {m_pMasterLayer.get(), m_pCurrentPage, m_pMasterPage.get()})
    if (page) page->ResetInteraction();
}
