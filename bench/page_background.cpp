// The main window's DrawPage of a 1024 x 768 page whose background is a picture of the page's size,
// or a 32 x 32 picture tiled over it, against a memcpy of the page's bytes. Targets: at most 3 times
// the baseline for the whole picture, 8 times for the tiles.
#include <benchmark/benchmark.h>

#include <vector>

#include "memcpy_baseline.h"
#include "platform/archive.h"
#include "platform/drawing/dc.h"
#include "player/player_dlg.h"
#include "support/document_writer.h"

namespace {

void DrawPageWithBackground(benchmark::State& state, int pictureSide, bool tile) {
  TestDocument doc = TestDocument::Simple("Bench", kSurfaceWidth, kSurfaceHeight, RGB(10, 20, 30));
  TestPage& page = doc.pageManager.pages[0];
  page.hasBackground = true;
  page.tile = tile;
  page.background = tile ? TestPicture::Solid(pictureSide, pictureSide, RGB(200, 100, 50))
                         : TestPicture::Solid(kSurfaceWidth, kSurfaceHeight, RGB(200, 100, 50));
  std::vector<uint8_t> bytes = WritePlainDocument(doc);
  CPlayerDlg dlg;
  CArchive ar(bytes.data(), bytes.size(), "");
  dlg.Serialize(ar);
  dlg.m_rcClient = RECT{0, 0, kSurfaceWidth, kSurfaceHeight};
  CDC window;
  window.CreateCompatibleDC(nullptr);
  CBitmap surface;
  CScreenDC screen;  // a colour bitmap: a memory DC would make a monochrome one
  surface.CreateCompatibleBitmap(&screen, kSurfaceWidth, kSurfaceHeight);
  window.SelectObject(surface);
  for (auto _ : state) {
    dlg.DrawPage(window);
    benchmark::ClobberMemory();
  }
  if (window.GetPixel(kSurfaceWidth - 1, kSurfaceHeight - 1) != RGB(200, 100, 50))
    state.SkipWithError("the background was not drawn");
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kSurfaceBytes));
}

void BM_DrawPagePicture(benchmark::State& state) { DrawPageWithBackground(state, 0, false); }
BENCHMARK(BM_DrawPagePicture);

void BM_DrawPageTiled32(benchmark::State& state) { DrawPageWithBackground(state, 32, true); }
BENCHMARK(BM_DrawPageTiled32);

}  // namespace
