// The object under the pointer on pages of 100 and of 10,000 objects, the point over none of
// them so that every object is looked at: the time per object should not grow with the count
// (within 1.5 times). Baseline: the same walk testing only the rectangles.
#include <benchmark/benchmark.h>

#include <memory>

#include "document/page.h"
#include "document/page_object_types.h"

namespace {

// Clickable hot spots, buttons and texts in a grid; the point is below them all.
std::unique_ptr<CPage> PageOfObjects(int n) {
  auto page = std::make_unique<CPage>();
  for (int i = 0; i < n; ++i) {
    auto o = std::make_unique<CPageObject>();
    o->m_nType = i % 3 == 0 ? OBJ_HOTSPOT : i % 3 == 1 ? OBJ_TEXT_BUTTON : OBJ_TEXT;
    o->m_bClickable = TRUE;
    const int x = (i % 100) * 10, y = (i / 100) * 10;
    o->m_rect = RECT{x, y, x + 8, y + 8};
    page->m_objects.push_back(std::move(o));
  }
  return page;
}

constexpr int kMissX = 5, kMissY = 100000;

void BM_ObjectFromPoint(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto page = PageOfObjects(n);
  for (auto _ : state) benchmark::DoNotOptimize(page->ObjectFromPoint(kMissX, kMissY, 0));
  state.SetItemsProcessed(state.iterations() * n);
}

void BM_RectangleWalk(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto page = PageOfObjects(n);
  for (auto _ : state) {
    const CPageObject* found = nullptr;
    for (auto it = page->m_objects.rbegin(); it != page->m_objects.rend() && !found; ++it)
      if ((*it)->m_rect.Contains(POINT{kMissX, kMissY})) found = it->get();
    benchmark::DoNotOptimize(found);
  }
  state.SetItemsProcessed(state.iterations() * n);
}

}  // namespace

BENCHMARK(BM_ObjectFromPoint)->Arg(100)->Arg(10000);
BENCHMARK(BM_RectangleWalk)->Arg(100)->Arg(10000);
