/*
 * Readies the current page for showing; the masters' windows are placed once, and the old panorama
 * goes even without a current page.
 */
#include "document/page_display_host.h"
#include "document/page_manager.h"

void CPageManager::ActivateCurrentPage(CPageDisplayHost* main) {
  if (!m_bMastersActivated) {
    m_pMasterPage->PositionChildWindows(main, this);
    m_pMasterLayer->PositionChildWindows(main, this);
    m_bMastersActivated = 1;
  }
  m_pPanorama.reset();
  if (!m_pCurrentPage) return;
  m_pCurrentPage->Activate(main, this);
  if (main) main->PublishPageVariables(*m_pCurrentPage);
}
