// The regions of windowed objects: what the objects drawn above one cover, and what of its child
// window stays visible.
#include "document/page.h"
#include "document/page_manager.h"
#include "document/page_object_types.h"

namespace {

CRgn EmptyRegion() {
  CRgn region;
  region.CreateRectRgn(0, 0, 0, 0);
  return region;
}

}  // namespace

// A later object lies above an earlier one, so the walk starts just after position: 2 starts at 3,
// and a negative position takes the whole page. Hidden objects, scripts and groups cover nothing.
void CPage::AddObjectsAboveToRegion(CPageManager*, const CPage& page, int position, CRgn& region) {
  std::vector<RECT> rects;
  for (size_t i = position < 0 ? 0 : static_cast<size_t>(position) + 1; i < page.m_objects.size(); ++i) {
    const CPageObject& o = *page.m_objects[i];
    if (o.m_bHidden || o.m_nType == OBJ_SCRIPT || o.m_nType == OBJ_GROUP) continue;
    rects.push_back(o.GetFullRect());
  }
  region.CreateFromRects(rects.data(), static_cast<int>(rects.size()));
}

// The master layer lies above the current page, and that above the master page. An object is
// covered by the later objects of its own page and by the pages above it.
CRgn CPage::GetCoveringRegion(int position, CPageManager* manager) const {
  CRgn covering = EmptyRegion();
  auto add = [&](const CPage* page, int from) {
    if (!page) return;
    CRgn part;
    AddObjectsAboveToRegion(manager, *page, from, part);
    covering.CombineRgn(&covering, &part, RGN_OR);
  };
  const CPage* layer = manager ? manager->m_pMasterLayer.get() : nullptr;
  const CPage* master = manager ? manager->m_pMasterPage.get() : nullptr;
  if (this == layer) {
    add(this, position);
  } else if (this == master) {
    add(layer, -1);
    // The master page can itself be the current page; adding it whole would let an object cover
    // itself.
    add(manager->GetCurrentPage() != this ? manager->GetCurrentPage() : nullptr, -1);
    add(this, position);
  } else {
    add(layer, -1);
    add(this, position);
  }
  return covering;
}

CRgn CPage::GetClipRegion(int position, CPageManager* manager) const {
  if (position < 0 || static_cast<size_t>(position) >= m_objects.size()) return EmptyRegion();
  const CPageObject& o = *m_objects[position];
  CRgn area;
  const CRgn* shape = o.m_nType == OBJ_VIDEO && o.m_pVideo ? o.m_pVideo->GetShape() : nullptr;
  if (shape) {
    area.CopyRgn(shape);
    // The shape is relative to the object, while the covering rectangles are not, so it is moved
    // before the subtraction.
    area.OffsetRgn(o.m_rect.left, o.m_rect.top);
  } else {
    area.CreateRectRgnIndirect(o.m_rect);
  }
  CRgn covering = GetCoveringRegion(position, manager);
  area.CombineRgn(&area, &covering, RGN_DIFF);
  // The result is relative to the object's corner: one spanning 100 to 300 and covered from 250 on
  // keeps 0 to 150.
  area.OffsetRgn(-o.m_rect.left, -o.m_rect.top);
  return area;
}
