// Scan conversion with GDI's rules, in device coordinates, independent of any pixel store.
// Every routine reports what it covers as spans: span(y, x0, x1) covers x0 <= x < x1 of row y.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/win_types.h"

// The pixels of a 1-pixel line from a towards b, b itself left out; only those whose major
// coordinate lies within bounds are reported (a line may run far outside the surface).
template <typename Plot>
void RasterLine(POINT a, POINT b, const RECT& bounds, Plot plot) {
  const int64_t dx = std::llabs(int64_t(b.x) - a.x), dy = std::llabs(int64_t(b.y) - a.y);
  const int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
  const bool xMajor = dx >= dy;
  const int64_t major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
  const int64_t start = xMajor ? a.x : a.y, step = xMajor ? sx : sy;
  const int64_t lo = xMajor ? bounds.left : bounds.top, hi = xMajor ? bounds.right : bounds.bottom;
  // Steps k in [0, major) whose major coordinate start + step * k lies in [lo, hi).
  int64_t k0 = 0, k1 = major;
  if (step > 0) {
    k0 = std::max<int64_t>(k0, lo - start);
    k1 = std::min<int64_t>(k1, hi - start);
  } else {
    k0 = std::max<int64_t>(k0, start - (hi - 1));
    k1 = std::min<int64_t>(k1, start - lo + 1);
  }
  if (k0 >= k1) return;
  // Bresenham's minor offset at step k, (2 minor k + major - tie) / (2 major), carried from step to
  // step with its remainder; ties go up when the major direction is positive.
  const int64_t tie = step > 0 ? 0 : 1, divisor = 2 * major;
  int64_t rest = 2 * minor * k0 + major - tie;
  int64_t m = rest / divisor;
  rest -= m * divisor;
  for (int64_t k = k0; k < k1; ++k) {
    int64_t x = xMajor ? start + step * k : a.x + sx * m;
    int64_t y = xMajor ? a.y + sy * m : start + step * k;
    plot(int(x), int(y));
    rest += 2 * minor;  // at most one divisor more: minor <= major
    if (rest >= divisor) {
      ++m;
      rest -= divisor;
    }
  }
}

// The interior of several closed polygons (counts[k] points each, one after the other) filled
// together, so that the fill mode decides their overlaps: a pixel is inside when its centre is, by
// the even-odd rule (ALTERNATE) or the non-zero rule (WINDING). A polygon with integer corners thus
// leaves out its right and bottom edges. Only the rows and columns within bounds are reported.
template <typename Span>
void RasterPolyPolygon(const POINT* p, const int* counts, int polygons, bool winding, const RECT& bounds, Span span) {
  int total = 0;
  for (int k = 0; k < polygons; ++k) total += counts[k];
  if (total < 1) return;
  int top = p[0].y, bottom = p[0].y;
  for (int i = 1; i < total; ++i) {
    top = std::min(top, p[i].y);
    bottom = std::max(bottom, p[i].y);
  }
  top = std::max<int>(top, bounds.top);
  bottom = std::min<int>(bottom, bounds.bottom);
  struct Crossing {
    double x;
    int dir;
  };
  std::vector<Crossing> xs;
  for (int y = top; y < bottom; ++y) {
    double yc = y + 0.5;
    xs.clear();
    for (int k = 0, first = 0; k < polygons; first += counts[k], ++k) {
      const int n = counts[k];
      for (int i = 0; i < n; ++i) {
        POINT a = p[first + i], b = p[first + (i + 1) % n];
        if (a.y == b.y) continue;
        double lo = std::min(a.y, b.y), hi = std::max(a.y, b.y);
        if (yc < lo || yc >= hi) continue;
        double x = a.x + (yc - a.y) * (double(b.x) - a.x) / (double(b.y) - a.y);
        xs.push_back({x, b.y > a.y ? 1 : -1});
      }
    }
    std::sort(xs.begin(), xs.end(), [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
    int wind = 0;
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
      wind += xs[i].dir;
      bool inside = winding ? wind != 0 : (i % 2) == 0;
      if (!inside) continue;
      double left = std::clamp(xs[i].x, double(bounds.left), double(bounds.right));
      double right = std::clamp(xs[i + 1].x, double(bounds.left), double(bounds.right));
      int x0 = static_cast<int>(std::ceil(left - 0.5));
      int x1 = static_cast<int>(std::ceil(right - 0.5));
      if (x1 > x0) span(y, x0, x1);
    }
  }
}

// The interior of one polygon.
template <typename Span>
void RasterPolygon(const POINT* p, int n, bool winding, const RECT& bounds, Span span) {
  if (n >= 3) RasterPolyPolygon(p, &n, 1, winding, bounds, span);
}

// Row y of the ellipse inscribed in [left, right) x [top, bottom): the pixels first <= x < second
// (empty when first >= second). Mirror-symmetric by construction, left to right and top to bottom.
inline std::pair<int, int> EllipseRow(int left, int top, int right, int bottom, int y) {
  const int64_t h = int64_t(bottom) - top, w = int64_t(right) - left;
  if (w <= 0 || h <= 0 || y < top || y >= bottom) return {0, 0};
  const int64_t i = std::min<int64_t>(y - top, bottom - 1 - int64_t(y));  // rows mirror about the middle
  const double cx = (double(left) + right) / 2.0, rx = w / 2.0, ry = h / 2.0;
  const double d = (i + 0.5 - ry) / ry;
  const double t = 1.0 - d * d;
  if (t < 0) return {0, 0};
  const double half = rx * std::sqrt(t);
  const int x0 = std::max(left, static_cast<int>(std::ceil(cx - half - 0.5 - 1e-9)));
  return {x0, int(int64_t(left) + right - x0)};
}
