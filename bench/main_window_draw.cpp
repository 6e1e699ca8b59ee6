// The main window's DrawPage of a 1024 x 768 page with only a background (its colour, or its
// colour and a picture of the page's size) against a memcpy of the page's bytes.
#include <benchmark/benchmark.h>

#include <vector>

#include "memcpy_baseline.h"
#include "platform/archive.h"
#include "platform/drawing/dc.h"
#include "player/player_dlg.h"
#include "support/document_writer.h"

namespace {

constexpr int kWidth = kSurfaceWidth;
constexpr int kHeight = kSurfaceHeight;


void DrawPageOf(benchmark::State& state, bool picture) {
  TestDocument doc = TestDocument::Simple("Bench", kWidth, kHeight, RGB(10, 20, 30));
  if (picture) {
    doc.pageManager.pages[0].hasBackground = true;
    doc.pageManager.pages[0].background = TestPicture::Solid(kWidth, kHeight, RGB(200, 100, 50));
  }
  std::vector<uint8_t> bytes = WritePlainDocument(doc);
  CPlayerDlg dlg;
  CArchive ar(bytes.data(), bytes.size(), "");
  dlg.Serialize(ar);
  dlg.m_rcClient = RECT{0, 0, kWidth, kHeight};
  CDC window;
  window.CreateCompatibleDC(nullptr);
  CBitmap surface;
  CScreenDC screen;  // a colour bitmap: a memory DC would make a monochrome one
  surface.CreateCompatibleBitmap(&screen, kWidth, kHeight);
  window.SelectObject(surface);
  for (auto _ : state) {
    dlg.DrawPage(window);
    benchmark::ClobberMemory();
  }
  if (window.GetPixel(kWidth / 2, kHeight / 2) != (picture ? RGB(200, 100, 50) : RGB(10, 20, 30)))
    state.SkipWithError("the page was not drawn");
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kSurfaceBytes));
}

void BM_DrawPageColour(benchmark::State& state) { DrawPageOf(state, false); }
BENCHMARK(BM_DrawPageColour);

void BM_DrawPageColourAndPicture(benchmark::State& state) { DrawPageOf(state, true); }
BENCHMARK(BM_DrawPageColourAndPicture);

}  // namespace
