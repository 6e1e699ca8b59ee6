#include "document/window_shape_region.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// Rectangles are turned into a region and combined in batches of at most this many.
constexpr size_t kRectsPerBatch = 2000;

void CombineBatch(CRgn& result, std::vector<RECT>& batch) {
  CRgn part;
  part.CreateFromRects(batch.data(), static_cast<int>(batch.size()));
  result.CombineRgn(&result, &part, RGN_OR);
  batch.clear();
}

}  // namespace

std::optional<CRgn> CreateRegionFromMask(const BYTE* mask, size_t byteCount, int width, int height,
                                         int bytesPerPixel, int key, int tolerance) {
  if (!mask || width < 1 || height < 1 || bytesPerPixel < 1) return std::nullopt;
  const uint64_t stride = uint64_t(width) * uint64_t(bytesPerPixel);
  if (stride * uint64_t(height) > byteCount) return std::nullopt;

  const int64_t low = int64_t{key} - tolerance;
  const int64_t high = int64_t{key} + tolerance;
  auto inside = [&](const BYTE* pixel) { return *pixel < low || *pixel > high; };

  CRgn result;
  result.CreateRectRgn(0, 0, 0, 0);
  std::vector<RECT> batch;
  batch.reserve(kRectsPerBatch);
  for (int y = 0; y < height; ++y) {
    const BYTE* row = mask + stride * y;
    int x = 0;
    while (x < width) {
      if (!inside(row + size_t(x) * bytesPerPixel)) {
        ++x;
        continue;
      }
      int x0 = x;
      while (x < width && inside(row + size_t(x) * bytesPerPixel)) ++x;
      batch.push_back(RECT{x0, y, x, y + 1});
      if (batch.size() == kRectsPerBatch) CombineBatch(result, batch);
    }
  }
  CombineBatch(result, batch);
  return result;
}

namespace {

// The steps s (0 <= s < steps) at which p + s * d / steps may round to a pixel in [0, size), with a
// step of margin on each side.
void StepsInside(double p, double d, int64_t steps, uint64_t size, int64_t& first, int64_t& last) {
  if (d == 0) {
    if (p < -0.5 || p >= double(size) - 0.5) last = -1;
    return;
  }
  double a = (-0.5 - p) * double(steps) / d;
  double b = (double(size) - 0.5 - p) * double(steps) / d;
  if (a > b) std::swap(a, b);
  first = std::max<int64_t>(first, int64_t(std::max(std::floor(a) - 1, -1.0)));
  last = std::min<int64_t>(last, int64_t(std::min(std::ceil(b) + 1, double(steps))));
}

}  // namespace

std::optional<CRgn> CreatePolygonRegion(const POINT* points, int count, const RECT& clip) {
  if (!points || count < 1) return std::nullopt;
  CRgn result;
  result.CreatePolygonRgn(points, count, ALTERNATE, &clip);

  int64_t minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
  for (int i = 1; i < count; ++i) {
    minX = std::min<int64_t>(minX, points[i].x);
    maxX = std::max<int64_t>(maxX, points[i].x);
    minY = std::min<int64_t>(minY, points[i].y);
    maxY = std::max<int64_t>(maxY, points[i].y);
  }
  // The outline is traced only where it can show: in the polygon's box within the window.
  minX = std::max<int64_t>(minX, clip.left);
  minY = std::max<int64_t>(minY, clip.top);
  maxX = std::min<int64_t>(maxX, int64_t{clip.right} - 1);
  maxY = std::min<int64_t>(maxY, int64_t{clip.bottom} - 1);
  if (maxX < minX || maxY < minY) return result;
  const uint64_t w = uint64_t(maxX - minX + 1);  // at most 2^32: no product below can wrap
  const uint64_t h = uint64_t(maxY - minY + 1);
  if (w > kMaxOutlineMaskBytes || h > kMaxOutlineMaskBytes || w * h > kMaxOutlineMaskBytes)
    return result;
  std::vector<BYTE> mask(static_cast<size_t>(w * h), 0);

  // The outline from the first point to the last, not back to the first; each segment leaves out
  // its end point. Coordinates are relative to the box; only the steps that may reach it are taken.
  for (int i = 0; i + 1 < count; ++i) {
    const double px = double(points[i].x - minX), py = double(points[i].y - minY);
    const double dx = double(points[i + 1].x) - points[i].x;
    const double dy = double(points[i + 1].y) - points[i].y;
    const int64_t steps = int64_t(std::max(std::abs(dx), std::abs(dy)));
    int64_t first = 0, last = steps;
    StepsInside(px, dx, steps, w, first, last);
    StepsInside(py, dy, steps, h, first, last);
    for (int64_t s = std::max<int64_t>(first, 0); s < last; ++s) {
      const double x = px + dx * double(s) / double(steps), y = py + dy * double(s) / double(steps);
      const int64_t ix = int64_t(std::floor(x + 0.5)), iy = int64_t(std::floor(y + 0.5));
      if (ix >= 0 && iy >= 0 && uint64_t(ix) < w && uint64_t(iy) < h) mask[uint64_t(iy) * w + uint64_t(ix)] = 255;
    }
  }

  std::optional<CRgn> outline =
      CreateRegionFromMask(mask.data(), mask.size(), int(w), int(h), 1, 0, 0);
  if (outline) {
    outline->OffsetRgn(int(minX), int(minY));
    result.CombineRgn(&result, &*outline, RGN_OR);
  }
  return result;
}
