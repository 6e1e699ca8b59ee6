// Full-surface fills, blits and cross-fades of 1024 x 768 pixels against memcpy of the same bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "memcpy_baseline.h"
#include "document/dib_section.h"
#include "platform/drawing/dc.h"

namespace {

// Measures whole-surface drawing on memory surfaces of the size that the shared memcpy baseline
// uses. Setup stays outside the loops, and each benchmark counts kSurfaceBytes per pass, 1024 *
// 768 * 4 = 3,145,728, so the rates can be set beside BM_Memcpy directly.
constexpr int kWidth = kSurfaceWidth;
constexpr int kHeight = kSurfaceHeight;

// The bitmap stays selected for the life of the object, so whatever is drawn on dc lands in its
// pixels.
struct Surface {
  CDC dc;
  CBitmap bitmap;
  Surface() {
    dc.CreateCompatibleDC(nullptr);
    CScreenDC screen;  // a colour bitmap: a memory DC would make a monochrome one
    bitmap.CreateCompatibleBitmap(&screen, kWidth, kHeight);
    dc.SelectObject(bitmap);
  }
};


void BM_FillRect(benchmark::State& state) {
  Surface s;
  CBrush brush(RGB(10, 20, 30));
  for (auto _ : state) {
    s.dc.FillRect({0, 0, kWidth, kHeight}, brush);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kSurfaceBytes));
}
BENCHMARK(BM_FillRect);

void BM_BitBlt(benchmark::State& state) {
  Surface from, to;
  // Filled before the loop, so that only the copy is timed.
  from.dc.FillSolidRect({0, 0, kWidth, kHeight}, RGB(200, 100, 50));
  for (auto _ : state) {
    to.dc.BitBlt(0, 0, kWidth, kHeight, &from.dc, 0, 0, SRCCOPY);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kSurfaceBytes));
}
BENCHMARK(BM_BitBlt);

void BM_CrossFade(benchmark::State& state) {
  CDIBSection a, b, out;
  a.Create(kWidth, kHeight);
  b.Create(kWidth, kHeight);
  out.Create(kWidth, kHeight);
  std::memset(b.GetBits(), 0xC8, b.ByteSize());
  int weight = 0;
  for (auto _ : state) {
    out.CrossFade(a, b, weight);
    // Steps through 0, 17, 34 up to 255, then 16. As 17 is odd, all 256 weights come up before one
    // repeats, so the result is not the cost of a single weight.
    weight = (weight + 17) & 0xFF;
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kSurfaceBytes));
}
BENCHMARK(BM_CrossFade);

}  // namespace
