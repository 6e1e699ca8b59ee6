// Composing the current page: one background, then the master page's, the page's and the master
// layer's objects, each object by its own drawing routine; linked objects draw their master in
// their own place, and the windows of windowed objects are cut where objects above cover them.
#include "document/page.h"
#include "document/page_manager.h"
#include "document/page_object_types.h"
#include "platform/drawing/dc.h"

namespace {

// The master is drawn once in the linked object's place, at its own size; it keeps its flags.
void DrawLinked(CPageObject& linked, CPageManager* manager, CDC* pDC, CDC* pClipDC) {
  CPageObject* master = manager ? manager->FindObject(linked.m_strContent) : nullptr;
  if (!master) return;
  linked.m_rect.right = linked.m_rect.left + master->m_rect.Width();
  linked.m_rect.bottom = linked.m_rect.top + master->m_rect.Height();
  const BOOL hidden = master->m_bHidden, isLinked = master->m_bLinked;
  const int dx = master->m_nDrawDx, dy = master->m_nDrawDy;
  master->m_bHidden = 0;
  master->m_bLinked = 1;
  master->m_nDrawDx = linked.m_rect.left - master->m_rect.left;
  master->m_nDrawDy = linked.m_rect.top - master->m_rect.top;
  master->Draw(pDC, pClipDC);
  master->m_bHidden = hidden;
  master->m_bLinked = isLinked;
  master->m_nDrawDx = dx;
  master->m_nDrawDy = dy;
}

}  // namespace

void CPage::DrawObjects(CDC* pDC, CDC* pClipDC, CPageManager* manager) {
  for (size_t i = 0; i < m_objects.size(); ++i) {
    CPageObject& o = *m_objects[i];
    if (o.m_bLinked && !o.m_bHidden) {
      DrawLinked(o, manager, pDC, pClipDC);
      continue;
    }
    o.Draw(pDC, pClipDC);
    if (o.m_nType == OBJ_BITMAP && o.HasScrollBars()) {
      const CRgn covering = GetCoveringRegion(static_cast<int>(i), manager);
      o.ClipScrollBars(&covering);
    }
    SetClipOfWindow(o, static_cast<int>(i), manager);
  }
}

void CPageManager::Draw(CDC* pDC, CDC* pClipDC, BOOL noBackground) {
  const BackgroundChoice choice = PrepareDraw();
  if (!choice.page) return;
  if (!noBackground) choice.page->DrawBackground(pDC, choice.firstPage);
  for (CPage* page : DrawOrder()) page->DrawObjects(pDC, pClipDC, this);
}
