// Paginating 200 pages of text on a fake printer against measuring the whole text once; the
// layout is to stay within 4 times the measuring.
#include <benchmark/benchmark.h>

#include <string>

#include "player/text_printer.h"
#include "support/fake_print_target.h"

namespace {

// 1000 x 1000 units, lines of 10: 95 lines of about 90 characters a page.
constexpr int kPages = 200;

const std::string& Text() {
  static const std::string text = [] {
    static const char* const words[] = {"lorem", "ipsum", "dolor", "sit", "amet", "consectetur", "adipiscing", "elit", "sed", "do"};
    std::string t;
    for (int i = 0; t.size() < size_t(kPages) * 95 * 90; ++i) {
      t += words[(i * 7) % 10];
      t += (i % 80 == 79) ? "\r\n" : " ";
    }
    return t;
  }();
  return text;
}

void BM_Paginate200Pages(benchmark::State& state) {
  for (auto _ : state) {
    FakePrinter printer(1000, 1000, 10);
    CTextPrinter text;
    text.SetText(Text());
    text.PrintPages(printer, kPages, kPages);
    benchmark::DoNotOptimize(text.PageStarts().size());
    if (text.PageStarts().size() < size_t(kPages)) state.SkipWithError("the text is shorter than 200 pages");
  }
}
BENCHMARK(BM_Paginate200Pages)->Unit(benchmark::kMillisecond);

void BM_MeasureTextOnce(benchmark::State& state) {
  FakePrinter printer(1000, 1000, 10);
  for (auto _ : state) benchmark::DoNotOptimize(printer.TabbedWidth(Text(), 80));
}
BENCHMARK(BM_MeasureTextOnce)->Unit(benchmark::kMillisecond);

}  // namespace
