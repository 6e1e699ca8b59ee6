// The window-shape regions: a byte mask with its key and tolerance, or a polygon in a window. The
// first byte chooses, the next ones give the sizes; the rest is the mask or the points.
#include <cstring>
#include <vector>

#include "document/window_shape_region.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

int32_t Take32(const uint8_t*& data, size_t& size) {
  uint32_t v = 0;
  size_t n = size < 4 ? size : 4;
  std::memcpy(&v, data, n);
  data += n;
  size -= n;
  return static_cast<int32_t>(v);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const bool polygon = data[0] & 1;
  ++data;
  --size;
  if (polygon) {
    // The window: up to 1024 x 1024 pixels.
    const RECT window{0, 0, Take32(data, size) & 1023, Take32(data, size) & 1023};
    std::vector<POINT> points;
    while (size > 0 && points.size() < 1024) {
      POINT p;
      p.x = Take32(data, size);
      p.y = Take32(data, size);
      points.push_back(p);
    }
    auto region = CreatePolygonRegion(points.data(), static_cast<int>(points.size()), window);
    return 0;
  }
  int width = Take32(data, size) % 1024;
  int height = Take32(data, size) % 1024;
  int bytesPerPixel = Take32(data, size) % 5;
  int key = Take32(data, size) % 256;
  int tolerance = Take32(data, size) % 256;
  auto region = CreateRegionFromMask(data, size, width, height, bytesPerPixel, key, tolerance);
  return 0;
}
