// Lines, shapes, fills and the classic 3-D look.
#include <optional>

#include "platform/drawing/dc.h"
#include "platform/drawing/dc_impl.h"
#include "platform/drawing/raster.h"

namespace {

// Device-space rectangle of a logical one, normalised; right and bottom exclusive.
RECT DeviceRect(const DcImpl& d, int left, int top, int right, int bottom) {
  POINT a = d.ToDevice({std::min(left, right), std::min(top, bottom)});
  POINT b = d.ToDevice({std::max(left, right), std::max(top, bottom)});
  return {a.x, a.y, b.x, b.y};
}

void FillDeviceRect(PixelWriter& w, const RECT& r, QRgb pixel) {
  // Empty and reversed rectangles are skipped, which lets callers shrink a rectangle without
  // checking what is left.
  if (r.right > r.left && r.bottom > r.top) w.Fill(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top), pixel);
}

// What a shape draws with: the surface within the clip, its device rectangle and whether a pen
// outlines it. None without a surface.
struct ShapeCanvas {
  PixelWriter writer;
  RECT rect;
  bool pen;
};

std::optional<ShapeCanvas> CanvasFor(DcImpl& d, int left, int top, int right, int bottom) {
  QImage* image = d.Target();
  // Callers turn the missing canvas into a FALSE return before they touch any pixel.
  if (!image) return std::nullopt;
  return ShapeCanvas{PixelWriter(*image, d), DeviceRect(d, left, top, right, bottom), !d.st.pen.IsNull()};
}

// The 1-pixel frame just inside a device rectangle.
void FrameDeviceRect(PixelWriter& w, const RECT& r, QRgb pixel) {
  if (r.right <= r.left || r.bottom <= r.top) return;
  // The strips overlap at the corners, which does no harm with a solid colour. In a rectangle one
  // pixel high the top and bottom strips are the same row.
  FillDeviceRect(w, {r.left, r.top, r.right, r.top + 1}, pixel);
  FillDeviceRect(w, {r.left, r.bottom - 1, r.right, r.bottom}, pixel);
  FillDeviceRect(w, {r.left, r.top, r.left + 1, r.bottom}, pixel);
  FillDeviceRect(w, {r.right - 1, r.top, r.right, r.bottom}, pixel);
}

}  // namespace

// The position is kept in logical coordinates and mapped only when LineTo draws; the previous one
// is returned.
POINT CDC::MoveTo(int x, int y) { return std::exchange(m_impl->st.current, POINT{x, y}); }

BOOL CDC::LineTo(int x, int y) {
  DcImpl& d = *m_impl;
  POINT from = d.st.current;
  // The position advances before the surface and pen are checked, so a line that draws nothing
  // still moves it.
  d.st.current = {x, y};
  QImage* image = d.Target();
  if (!image) return IsValid() ? TRUE : FALSE;
  if (d.st.pen.IsNull()) return TRUE;
  PixelWriter w(*image, d);
  QRgb pixel = d.StoredPixel(d.st.pen.Color());
  // The end point is left out: (0, 0) to (3, 0) plots columns 0 to 2, and a following LineTo
  // starts by plotting column 3.
  RasterLine(d.ToDevice(from), d.ToDevice({x, y}), w.Bounds(), [&](int px, int py) { w.Pixel(px, py, pixel); });
  return TRUE;
}

BOOL CDC::Rectangle(int left, int top, int right, int bottom) {
  DcImpl& d = *m_impl;
  auto canvas = CanvasFor(d, left, top, right, bottom);
  if (!canvas) return FALSE;
  auto& [w, r, pen] = *canvas;
  if (!d.st.brush.IsNull()) {
    // With a pen the fill stays inside the frame; without one the shape loses its last column and
    // row. For 0, 0, 10, 10 the fill covers 1 to 8 inside a frame on 0 and 9, or 0 to 8 when there
    // is no pen.
    RECT inside = pen ? RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}
                      : RECT{r.left, r.top, r.right - 1, r.bottom - 1};
    FillDeviceRect(w, inside, d.StoredPixel(d.st.brush.Color()));
  }
  if (pen) FrameDeviceRect(w, r, d.StoredPixel(d.st.pen.Color()));
  return TRUE;
}

BOOL CDC::Ellipse(int left, int top, int right, int bottom) {
  DcImpl& d = *m_impl;
  auto canvas = CanvasFor(d, left, top, right, bottom);
  if (!canvas) return FALSE;
  auto& [w, r, pen] = *canvas;
  // As in Rectangle, a shape without an outline is one pixel smaller at the right and bottom. r
  // refers into the canvas, so all rows below use the reduced size.
  if (!pen) {
    r.right -= 1;
    r.bottom -= 1;
  }
  QRgb penPixel = d.StoredPixel(d.st.pen.Color()), brushPixel = d.StoredPixel(d.st.brush.Color());
  const RECT& bounds = w.Bounds();
  const int first = std::max(r.top, bounds.top), last = std::min(r.bottom, bounds.bottom);
  // Rows first - 1 ... last, each worked out once: the lower half mirrors the upper one.
  QVarLengthArray<std::pair<int, int>, 64> rows;
  // One extra row on each side gives every drawn row both neighbours. Index 0 holds row first - 1,
  // so with first = 10 row 10 is rows[1], between row 9 in rows[0] and row 11 in rows[2].
  for (int y = first - 1; y <= last && first < last; ++y) {
    // With top 0 and bottom 10, row 7 mirrors row 2. A mirrored row is reused only if it is
    // already in the list; when clipping cut it off at the top, the row is computed instead.
    const int mirror = r.top + r.bottom - 1 - y;
    const std::pair<int, int> row = mirror >= first - 1 && mirror < y ? rows[mirror - (first - 1)]
                                                                       : EllipseRow(r.left, r.top, r.right, r.bottom, y);
    rows.append(row);
  }
  for (int y = first; y < last; ++y) {
    const std::pair<int, int>& above = rows[y - first], &below = rows[y - first + 2];
    auto [a, b] = rows[y - first + 1];
    if (a >= b) continue;
    if (!pen) {
      if (!d.st.brush.IsNull()) w.Span(y, a, b, brushPixel);
      continue;
    }
    // Inside pixels have their neighbours above, below, left and right in the ellipse too.
    int ia = a + 1, ib = b - 1;
    // The outermost rows are all outline, so the inside range is made empty.
    if (y == r.top || y == r.bottom - 1) {
      ia = ib;
    } else {
      // The outline widens where neighbouring rows are shorter, which keeps it closed on flat
      // arcs. Row [2, 10) between [4, 8) above and [1, 11) below gives ia = 4 and ib = 8: brush on
      // 4 to 7, pen on 2, 3, 8 and 9.
      ia = std::max({ia, above.first, below.first});
      ib = std::min({ib, above.second, below.second});
    }
    if (ia < ib) {
      if (!d.st.brush.IsNull()) w.Span(y, ia, ib, brushPixel);
      w.Span(y, a, ia, penPixel);
      w.Span(y, ib, b, penPixel);
    } else {
      w.Span(y, a, b, penPixel);
    }
  }
  return TRUE;
}

BOOL CDC::Polygon(const POINT* points, int count) {
  if (count < 2) return FALSE;
  return PolyPolygon(points, &count, 1);
}

BOOL CDC::PolyPolygon(const POINT* points, const int* counts, int polygons) {
  DcImpl& d = *m_impl;
  QImage* image = d.Target();
  if (!image || !points || !counts || polygons < 1) return FALSE;
  int total = 0;
  for (int k = 0; k < polygons; ++k) {
    // Every count is checked before anything is drawn, so a bad polygon late in the list does not
    // leave the earlier ones painted. The sum is also the number of points copied below.
    if (counts[k] < 2) return FALSE;
    total += counts[k];
  }
  std::vector<POINT> dev(points, points + total);
  // Points are mapped once, into a copy, so fill and outline share exactly the same device
  // corners.
  for (POINT& p : dev) p = d.ToDevice(p);
  PixelWriter w(*image, d);
  const RECT& bounds = w.Bounds();
  if (!d.st.brush.IsNull()) {
    QRgb pixel = d.StoredPixel(d.st.brush.Color());
    RasterPolyPolygon(dev.data(), counts, polygons, d.st.polyFillMode == WINDING, bounds,
                      [&](int y, int x0, int x1) { w.Span(y, x0, x1, pixel); });
  }
  // The outline comes after the fill and covers its border, including the right and bottom edges
  // that the fill leaves out.
  if (!d.st.pen.IsNull()) {
    QRgb pixel = d.StoredPixel(d.st.pen.Color());
    // The modulo closes each polygon: with four points the last edge runs from point 3 to point 0.
    // Each edge omits its end point, which the next edge plots as its start.
    for (int k = 0, first = 0; k < polygons; first += counts[k], ++k)
      for (int i = 0; i < counts[k]; ++i)
        RasterLine(dev[first + i], dev[first + (i + 1) % counts[k]], bounds, [&](int x, int y) { w.Pixel(x, y, pixel); });
  }
  return TRUE;
}

void CDC::FillRect(const RECT& rect, const CBrush& brush) {
  DcImpl& d = *m_impl;
  QImage* image = d.Target();
  if (!image || brush.IsNull()) return;
  // Tested on the logical rectangle, since DeviceRect would put swapped edges in order and a
  // reversed rectangle would then be painted.
  if (rect.right <= rect.left || rect.bottom <= rect.top) return;
  RECT r = DeviceRect(d, rect.left, rect.top, rect.right, rect.bottom);
  QRgb pixel = d.StoredPixel(brush.Color());
  // When the clip is a single box, rows are written straight to the image without a PixelWriter.
  // The intersection with box is the only bound on these writes, so box must lie within the image.
  if (QRect box; d.SimpleClip(box)) {
    QRect part = QRect(r.left, r.top, r.right - r.left, r.bottom - r.top).intersected(box);
    if (part.isEmpty()) return;
    uchar* bits = image->bits();
    const qsizetype bytesPerLine = image->bytesPerLine();
    // One run is possible only when rows follow each other without padding: a part 100 pixels wide
    // needs an image of that width and 400 bytes per line.
    if (part.left() == 0 && part.width() == image->width() && bytesPerLine == part.width() * 4) {  // whole rows: one run
      std::fill_n(reinterpret_cast<QRgb*>(bits + part.top() * bytesPerLine), size_t(part.width()) * part.height(), pixel);
    } else {
      for (int y = part.top(); y <= part.bottom(); ++y)
        std::fill_n(reinterpret_cast<QRgb*>(bits + y * bytesPerLine) + part.left(), part.width(), pixel);
    }
    return;
  }
  PixelWriter w(*image, d);
  FillDeviceRect(w, r, pixel);
}

void CDC::FillSolidRect(const RECT& rect, COLORREF color) { FillRect(rect, CBrush(color)); }

void CDC::FrameRect(const RECT& rect, const CBrush& brush) {
  DcImpl& d = *m_impl;
  QImage* image = d.Target();
  // The frame takes its colour from the brush argument; the selected pen and brush play no part.
  if (!image || brush.IsNull() || rect.right <= rect.left || rect.bottom <= rect.top) return;
  PixelWriter w(*image, d);
  FrameDeviceRect(w, DeviceRect(d, rect.left, rect.top, rect.right, rect.bottom), d.StoredPixel(brush.Color()));
}

void CDC::DrawFocusRect(const RECT& rect) {
  DcImpl& d = *m_impl;
  QImage* image = d.Target();
  if (!image) return;
  RECT r = DeviceRect(d, rect.left, rect.top, rect.right, rect.bottom);
  if (r.right <= r.left || r.bottom <= r.top) return;
  PixelWriter w(*image, d);
  auto dot = [&](int x, int y) {
    // Dots follow the parity of the device coordinates, not the distance from the corner, so the
    // pattern runs on evenly around the corners.
    if (((x + y) & 1) == 0) w.InvertPixel(x, y);
  };
  for (int x = r.left; x < r.right; ++x) {
    dot(x, r.top);
    // In a rectangle one pixel high both edges are the same row, and inverting a pixel twice would
    // cancel it.
    if (r.bottom - 1 > r.top) dot(x, r.bottom - 1);
  }
  // The side columns leave out the first and last row for the same reason, as the corners were
  // handled by the loop above.
  for (int y = r.top + 1; y < r.bottom - 1; ++y) {
    dot(r.left, y);
    if (r.right - 1 > r.left) dot(r.right - 1, y);
  }
}

void CDC::Draw3dRect(const RECT& r, COLORREF topLeft, COLORREF bottomRight) {
  int x = r.left, y = r.top, cx = r.right - r.left, cy = r.bottom - r.top;
  if (cx <= 0 || cy <= 0) return;
  // The topLeft strips stop one pixel short, so the top right and bottom left corners belong to
  // bottomRight. In a 10 by 10 rectangle the top strip covers columns 0 to 8 and the right strip
  // all of column 9. One pixel wide, only bottomRight shows.
  FillSolidRect({x, y, x + cx - 1, y + 1}, topLeft);
  FillSolidRect({x, y, x + 1, y + cy - 1}, topLeft);
  FillSolidRect({x + cx - 1, y, x + cx, y + cy}, bottomRight);
  FillSolidRect({x, y + cy - 1, x + cx, y + cy}, bottomRight);
}

// The frame of a push button or a scroll arrow: a black frame (DFCS_MONO), a shadow-coloured one
// (DFCS_FLAT), sunken edges (DFCS_PUSHED) or raised ones, with the face inside.
static void DrawControlFrame(CDC& dc, const RECT& r, UINT state) {
  RECT inner{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
  // Mono and flat are tested before pushed, so a pushed flat control keeps the same frame; mono
  // wins when both are set.
  if (state & (DFCS_MONO | DFCS_FLAT)) {
    dc.FrameRect(r, CBrush(GetSysColor((state & DFCS_MONO) ? COLOR_WINDOWFRAME : COLOR_BTNSHADOW)));
    dc.FillSolidRect(inner, GetSysColor(COLOR_BTNFACE));
    return;
  }
  if (state & DFCS_PUSHED) {
    dc.Draw3dRect(r, GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
    dc.Draw3dRect(inner, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_3DLIGHT));
  } else {
    dc.Draw3dRect(r, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_3DDKSHADOW));
    dc.Draw3dRect(inner, GetSysColor(COLOR_3DLIGHT), GetSysColor(COLOR_BTNSHADOW));
  }
  // Both edge rings are one pixel thick, so the face starts two pixels in; on very small controls
  // this rectangle is empty and FillRect skips it.
  dc.FillSolidRect({r.left + 2, r.top + 2, r.right - 2, r.bottom - 2}, GetSysColor(COLOR_BTNFACE));
}

// A solid triangle in the button text colour, centred, pointing up, down, left or right; pressed,
// it moves one pixel right and down.
static void DrawScrollArrow(CDC& dc, const RECT& r, UINT state) {
  // The two low bits hold the direction; DrawFrameControl has already rejected low bytes beyond
  // the four arrows.
  const UINT direction = state & 3;
  const bool vertical = direction == DFCS_SCROLLUP || direction == DFCS_SCROLLDOWN;
  const int side = std::min(r.right - r.left, r.bottom - r.top);
  const int depth = std::max(1, (side + 1) / 4);  // 4 rows in a 15-pixel box, 1, 3, 5, 7 wide
  const int shift = (state & DFCS_PUSHED) ? 1 : 0;
  const int cx = (r.left + r.right) / 2 + shift, cy = (r.top + r.bottom) / 2 + shift;
  const COLORREF ink = GetSysColor(COLOR_BTNTEXT);
  // The offset along the axis keeps the triangle centred. With depth 4, up and left arrows place
  // rows 0 to 3 at -2, -1, 0 and 1, tip first at the smaller coordinate; down and right arrows use
  // 2, 1, 0 and -1, which puts the tip at the other end.
  for (int i = 0; i < depth; ++i) {
    // Row i from the tip: 2i + 1 pixels across the arrow's axis.
    const int along = (direction == DFCS_SCROLLUP || direction == DFCS_SCROLLLEFT) ? i - depth / 2 : depth / 2 - i;
    if (vertical)
      dc.FillSolidRect({cx - i, cy + along, cx + i + 1, cy + along + 1}, ink);
    else
      dc.FillSolidRect({cx + along, cy - i, cx + along + 1, cy + i + 1}, ink);
  }
}

BOOL CDC::DrawFrameControl(const RECT& r, UINT type, UINT state) {
  // The low byte selects the scroll part and higher bits such as DFCS_PUSHED are modifiers, so
  // they are masked off for this test. Parts beyond the four arrows fall through to the FALSE
  // return below.
  if (type == DFC_SCROLL && (state & 0xFF) <= DFCS_SCROLLRIGHT) {
    DrawControlFrame(*this, r, state);
    DrawScrollArrow(*this, r, state);
    return TRUE;
  }
  // Of the button kinds only push buttons are drawn; for others FALSE tells the caller that
  // nothing was painted.
  if (type != DFC_BUTTON || !(state & DFCS_BUTTONPUSH)) return FALSE;
  DrawControlFrame(*this, r, state);
  return TRUE;
}
