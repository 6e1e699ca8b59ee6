// Scan conversion with GDI's rules, in device coordinates, independent of any pixel store.
// Every routine reports what it covers as spans: span(y, x0, x1) covers x0 <= x < x1 of row y.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/win_types.h"

// The pixels of a 1-pixel line from a towards b, b itself left out.
template <typename Plot>
void RasterLine(POINT a, POINT b, Plot plot) {
  int dx = std::abs(b.x - a.x), dy = std::abs(b.y - a.y);
  int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
  int x = a.x, y = a.y;
  if (dx >= dy) {
    int err = 2 * dy - dx;
    for (int i = 0; i < dx; ++i) {
      plot(x, y);
      if (err > 0 || (err == 0 && sx > 0)) {
        y += sy;
        err -= 2 * dx;
      }
      err += 2 * dy;
      x += sx;
    }
  } else {
    int err = 2 * dx - dy;
    for (int i = 0; i < dy; ++i) {
      plot(x, y);
      if (err > 0 || (err == 0 && sy > 0)) {
        x += sx;
        err -= 2 * dy;
      }
      err += 2 * dx;
      y += sy;
    }
  }
}

// The interior of a polygon: a pixel is inside when its centre is, by the even-odd rule (ALTERNATE)
// or the non-zero rule (WINDING). A polygon with integer corners thus leaves out its right and
// bottom edges.
template <typename Span>
void RasterPolygon(const POINT* p, int n, bool winding, Span span) {
  if (n < 3) return;
  int top = p[0].y, bottom = p[0].y;
  for (int i = 1; i < n; ++i) {
    top = std::min(top, p[i].y);
    bottom = std::max(bottom, p[i].y);
  }
  struct Crossing {
    double x;
    int dir;
  };
  std::vector<Crossing> xs;
  for (int y = top; y < bottom; ++y) {
    double yc = y + 0.5;
    xs.clear();
    for (int i = 0; i < n; ++i) {
      POINT a = p[i], b = p[(i + 1) % n];
      if (a.y == b.y) continue;
      double lo = std::min(a.y, b.y), hi = std::max(a.y, b.y);
      if (yc < lo || yc >= hi) continue;
      double x = a.x + (yc - a.y) * (b.x - a.x) / double(b.y - a.y);
      xs.push_back({x, b.y > a.y ? 1 : -1});
    }
    std::sort(xs.begin(), xs.end(), [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
    int wind = 0;
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
      wind += xs[i].dir;
      bool inside = winding ? wind != 0 : (i % 2) == 0;
      if (!inside) continue;
      int x0 = static_cast<int>(std::ceil(xs[i].x - 0.5));
      int x1 = static_cast<int>(std::ceil(xs[i + 1].x - 0.5));
      if (x1 > x0) span(y, x0, x1);
    }
  }
}

// The rows of the ellipse inscribed in [left, right) x [top, bottom): row top + i covers
// rows[i].first <= x < rows[i].second (empty when first >= second). Mirror-symmetric by construction.
inline std::vector<std::pair<int, int>> EllipseRows(int left, int top, int right, int bottom) {
  int h = bottom - top, w = right - left;
  std::vector<std::pair<int, int>> rows(h > 0 ? h : 0, {0, 0});
  if (w <= 0 || h <= 0) return rows;
  double cx = (left + right) / 2.0, rx = w / 2.0, cy = (top + bottom) / 2.0, ry = h / 2.0;
  for (int i = 0; i < (h + 1) / 2; ++i) {
    double d = (top + i + 0.5 - cy) / ry;
    double t = 1.0 - d * d;
    std::pair<int, int> row{0, 0};
    if (t >= 0) {
      double half = rx * std::sqrt(t);
      int x0 = static_cast<int>(std::ceil(cx - half - 0.5 - 1e-9));
      x0 = std::max(x0, left);
      row = {x0, left + right - x0};
    }
    rows[i] = row;
    rows[h - 1 - i] = row;
  }
  return rows;
}
