#include "document/window_shape_region.h"

#include <algorithm>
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

std::optional<CRgn> CreatePolygonRegion(const POINT* points, int count) {
  if (!points || count < 1) return std::nullopt;
  CRgn result;
  result.CreatePolygonRgn(points, count, ALTERNATE);

  int64_t minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
  for (int i = 1; i < count; ++i) {
    minX = std::min<int64_t>(minX, points[i].x);
    maxX = std::max<int64_t>(maxX, points[i].x);
    minY = std::min<int64_t>(minY, points[i].y);
    maxY = std::max<int64_t>(maxY, points[i].y);
  }
  const uint64_t w = uint64_t(maxX - minX + 1);  // at most 2^32: no product below can wrap
  const uint64_t h = uint64_t(maxY - minY + 1);
  if (w > kMaxOutlineMaskBytes || h > kMaxOutlineMaskBytes || w * h > kMaxOutlineMaskBytes)
    return result;
  std::vector<BYTE> mask(static_cast<size_t>(w * h), 0);

  // The outline from the first point to the last, not back to the first; each segment leaves out
  // its end point. Coordinates are relative to the box, so every traced pixel lies inside it.
  for (int i = 0; i + 1 < count; ++i) {
    const double px = double(points[i].x - minX), py = double(points[i].y - minY);
    const double dx = double(points[i + 1].x) - points[i].x;
    const double dy = double(points[i + 1].y) - points[i].y;
    const int64_t steps = int64_t(std::max(std::abs(dx), std::abs(dy)));
    double x = px, y = py;
    for (int64_t s = 0; s < steps; ++s) {
      const uint64_t ix = uint64_t(x + 0.5), iy = uint64_t(y + 0.5);
      if (ix < w && iy < h) mask[iy * w + ix] = 255;
      x += dx / double(steps);
      y += dy / double(steps);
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
