// Reading a packed document against inflating its zlib stream alone: the reader should add little
// to the inflate itself.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstring>

#include "platform/archive.h"
#include "player/player_dlg.h"
#include "support/document_writer.h"

namespace {

// Builds one large document in memory and keeps it in two forms: the bare zlib stream and the
// packed container around the same inner bytes. One benchmark inflates the stream with zlib, the
// other runs the whole reader over the container. Both rate themselves by the inflated size, so
// the difference between them is what the reader adds.
constexpr uint32_t kPages = 20;
constexpr uint32_t kWidth = 800;
constexpr uint32_t kHeight = 1100;

struct Fixture {
  std::shared_ptr<const std::vector<uint8_t>> container;
  std::vector<uint8_t> stream;  // the zlib stream inside the container
  size_t inflated = 0;

  Fixture() {
    TestDocument doc = TestDocument::Simple("Large", kWidth, kHeight, RGB(255, 255, 255));
    // Drops the pages that came with the simple document, so that the count is exactly kPages,
    // which the read benchmark checks.
    doc.pageManager.pages.clear();
    // A fixed seed, declared outside the page loop: the noise runs on from page to page, yet the
    // document is the same on each run.
    uint32_t noise = 12345;
    for (uint32_t p = 0; p < kPages; ++p) {
      TestPage page;
      page.name = "Page " + std::to_string(p + 1);
      page.hasBackground = true;
      page.background = TestPicture::Solid(kWidth, kHeight, 0);
      // A photograph-like picture: smooth gradients with a little noise.
      for (size_t i = 0; i < page.background.bytes.size(); ++i) {
        noise = noise * 1103515245 + 12345;
        // The sum wraps at 256. At i = 1200 on page index 2 it is 400 / 4 + 18 = 118 plus noise of
        // 0 to 7; the last column of the last page reaches 199 + 171 = 370, stored as 114.
        page.background.bytes[i] = static_cast<uint8_t>((i / 3 % kWidth) / 4 + p * 9 + ((noise >> 16) & 7));
      }
      doc.pageManager.pages.push_back(std::move(page));
    }
    std::vector<uint8_t> inner = WritePlainDocument(doc);
    // The size and the stream must be taken before inner is moved into the container below.
    inflated = inner.size();
    stream = ZlibCompress(inner);
    TestPackedContainer c;
    c.inner = std::move(inner);
    container = std::make_shared<const std::vector<uint8_t>>(WritePackedContainer(c));
  }
};

const Fixture& Data() {
  static Fixture f;
  return f;
}

void BM_InflateAlone(benchmark::State& state) {
  const Fixture& f = Data();
  std::vector<uint8_t> out(f.inflated);
  for (auto _ : state) {
    // uncompress reads this as the room available and overwrites it with the size produced, so it
    // is set anew for each pass.
    uLongf size = out.size();
    if (uncompress(out.data(), &size, f.stream.data(), f.stream.size()) != Z_OK || size != f.inflated)
      state.SkipWithError("uncompress failed");
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.inflated));
  state.counters["packed_MB"] = static_cast<double>(f.stream.size()) / 1e6;
  state.counters["inflated_MB"] = static_cast<double>(f.inflated) / 1e6;
}
BENCHMARK(BM_InflateAlone)->Unit(benchmark::kMillisecond);

void BM_ReadPackedDocument(benchmark::State& state) {
  const Fixture& f = Data();
  for (auto _ : state) {
    // A new dialog for each pass, so its construction and the release of the loaded pages are
    // timed along with the reading.
    CPlayerDlg dlg;
    CArchive ar(f.container);
    dlg.Serialize(ar);
    if (dlg.m_bLoadError || dlg.m_pages.m_pPages.size() != kPages) state.SkipWithError("document refused");
    benchmark::DoNotOptimize(dlg.m_pages.m_pPages.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.inflated));
}
BENCHMARK(BM_ReadPackedDocument)->Unit(benchmark::kMillisecond);

}  // namespace
