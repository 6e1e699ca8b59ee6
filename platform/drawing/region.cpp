/*
 * Implements regions on top of QRegion, each CRgn owning one RegionData that holds the pixel set
 * and a flag telling whether it was created. Rectangles enter with exclusive right and bottom
 * edges and are converted to QRect's width and height form, then back on the way out. Polygons are
 * scan-converted into row spans, which are packed into rectangles for QRegion. Operations build
 * their result first and then store it, and those that report a kind derive it from the stored
 * rectangles. The methods use the data pointer without testing it, so it must stay non-null even
 * after a move.
 */
#include "platform/drawing/region.h"

#include "platform/drawing/drawing_qt.h"
#include "platform/drawing/raster.h"

namespace {

// Swapped edges are put in order, so (8, 0, 2, 5) gives the same six columns, 2 to 7, as (2, 0, 8,
// 5).
QRect ToQRect(int left, int top, int right, int bottom) {
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  return QRect(left, top, right - left, bottom - top);
}

int KindOf(const QRegion& r) {
  if (r.isEmpty()) return NULLREGION;
  return r.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

}  // namespace

CRgn::CRgn() : m_data(std::make_unique<RegionData>()) {}
CRgn::~CRgn() = default;
CRgn::CRgn(const CRgn& other) : m_data(std::make_unique<RegionData>(*other.m_data)) {}
CRgn& CRgn::operator=(const CRgn& other) {
  *m_data = *other.m_data;
  return *this;
}
// The source gets fresh data instead of losing its pointer, so a moved-from region is an empty,
// uncreated one that can still be used.
CRgn::CRgn(CRgn&& other) noexcept : m_data(std::make_unique<RegionData>(std::move(*other.m_data))) {
  *other.m_data = RegionData{};
}
CRgn& CRgn::operator=(CRgn&& other) noexcept {
  *m_data = std::move(*other.m_data);
  *other.m_data = RegionData{};
  return *this;
}

BOOL CRgn::CreateRectRgn(int left, int top, int right, int bottom) {
  m_data->region = QRegion(ToQRect(left, top, right, bottom));
  m_data->created = true;
  return TRUE;
}

BOOL CRgn::CreateRectRgnIndirect(const RECT& r) { return CreateRectRgn(r.left, r.top, r.right, r.bottom); }

BOOL CRgn::CreatePolygonRgn(const POINT* points, int count, int fillMode, const RECT* within) {
  // Two points are accepted and give a created but empty region, because RasterPolygon fills
  // nothing below three points.
  if (!points || count < 2) return FALSE;
  // Rows with the same spans as the row above extend that row's rectangles downwards.
  std::vector<QRect> rects;
  std::vector<std::pair<int, int>> rowSpans, lastSpans;
  // These start values cannot cause a false match: the first flush finds no spans, and a first row
  // 0 differs from the empty lastSpans.
  int rowY = 0, lastY = -1;
  size_t lastStart = 0;
  // Finishes row rowY. If rows 4 and 5 both hold the span [0, 3), row 4 adds a rectangle one pixel
  // high and row 5 only moves its bottom to 5, which QRect counts as inclusive. lastStart marks
  // where the current band's rectangles begin, so all of them grow together.
  auto flushRow = [&] {
    if (rowSpans.empty()) return;
    if (lastY == rowY - 1 && rowSpans == lastSpans) {
      for (size_t i = lastStart; i < rects.size(); ++i) rects[i].setBottom(rowY);
    } else {
      lastStart = rects.size();
      for (auto [x0, x1] : rowSpans) rects.emplace_back(x0, rowY, x1 - x0, 1);
      lastSpans = rowSpans;
    }
    lastY = rowY;
    rowSpans.clear();
  };
  // Regions are of window size: a polygon reaching beyond +-2^15 is cut there.
  RECT bounds{-32768, -32768, 32768, 32768};
  if (within) {
    bounds = RECT{std::max(bounds.left, within->left), std::max(bounds.top, within->top),
                  std::min(bounds.right, within->right), std::min(bounds.bottom, within->bottom)};
    // A reversed range must not reach the rasteriser, whose std::clamp needs ordered limits; the
    // zero rectangle leaves it no rows to visit.
    if (bounds.right <= bounds.left || bounds.bottom <= bounds.top) bounds = RECT{0, 0, 0, 0};
  }
  RasterPolygon(points, count, fillMode == WINDING, bounds, [&](int y, int x0, int x1) {
    if (y != rowY) {
      flushRow();
      rowY = y;
    }
    // Touching or overlapping spans are joined, [0, 3) and [3, 5) becoming [0, 5), because
    // setRects does not accept rectangles that abut horizontally in a band.
    if (!rowSpans.empty() && rowSpans.back().second >= x0)
      rowSpans.back().second = std::max(rowSpans.back().second, x1);
    else
      rowSpans.emplace_back(x0, x1);
  });
  // No later row triggers the flush of the last one.
  flushRow();
  QRegion region;
  // setRects takes the list as it stands and relies on the order built above: by top, then left,
  // with equal heights within a band.
  region.setRects(rects.data(), int(rects.size()));
  m_data->region = region;
  m_data->created = true;
  return TRUE;
}

BOOL CRgn::CreateFromRects(const RECT* rects, int count) {
  if (count < 0 || (count > 0 && !rects)) return FALSE;
  QRegion region;
  for (int i = 0; i < count; ++i)
    region += ToQRect(rects[i].left, rects[i].top, rects[i].right, rects[i].bottom);
  m_data->region = region;
  m_data->created = true;
  return TRUE;
}

void CRgn::SetRectRgn(int left, int top, int right, int bottom) { CreateRectRgn(left, top, right, bottom); }

void CRgn::DeleteObject() { *m_data = RegionData{}; }

bool CRgn::IsCreated() const { return m_data->created; }

int CRgn::CombineRgn(const CRgn* a, const CRgn* b, int mode) {
  if (!a || (mode != RGN_COPY && !b)) return RGN_ERROR;
  const QRegion& ra = a->m_data->region;
  // The result is built apart from this region, so a or b may be this region itself, and an
  // unknown mode leaves it unchanged.
  QRegion result;
  switch (mode) {
    case RGN_AND: result = ra.intersected(b->m_data->region); break;
    case RGN_OR: result = ra.united(b->m_data->region); break;
    case RGN_XOR: result = ra.xored(b->m_data->region); break;
    case RGN_DIFF: result = ra.subtracted(b->m_data->region); break;
    case RGN_COPY: result = ra; break;
    default: return RGN_ERROR;
  }
  m_data->region = result;
  m_data->created = true;
  return KindOf(result);
}

int CRgn::OffsetRgn(int dx, int dy) {
  m_data->region.translate(dx, dy);
  return KindOf(m_data->region);
}

int CRgn::GetRgnBox(RECT* rect) const {
  if (!rect) return RGN_ERROR;
  // QRect's right and bottom are inclusive, hence the + 1: columns 2 to 5 are reported as left 2,
  // right 6. An empty region gives an all-zero rectangle.
  QRect box = m_data->region.boundingRect();
  *rect = box.isEmpty() ? RECT{} : RECT{box.left(), box.top(), box.right() + 1, box.bottom() + 1};
  return KindOf(m_data->region);
}

int CRgn::Kind() const { return KindOf(m_data->region); }

BOOL CRgn::PtInRegion(int x, int y) const { return m_data->region.contains(QPoint(x, y)); }

BOOL CRgn::RectInRegion(const RECT& r) const {
  return m_data->region.intersects(ToQRect(r.left, r.top, r.right, r.bottom));
}

bool CRgn::operator==(const CRgn& other) const { return m_data->region == other.m_data->region; }

std::vector<RECT> CRgn::GetRects() const {
  std::vector<RECT> rects;
  for (const QRect& r : m_data->region) rects.push_back({r.left(), r.top(), r.right() + 1, r.bottom() + 1});
  return rects;
}
