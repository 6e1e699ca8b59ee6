// The interpreter's walk against the evaluator alone: a For loop of a million passes against its
// assignments and limit evaluations, and assignment lines in scripts of two lengths (per line).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "interpreter/fake_script_window.h"
#include "offscreen_toolkit.h"

namespace {

constexpr int kPasses = 1000000;

void BM_ForLoopOfAMillionPasses(benchmark::State& state) {
  NeedToolkit();
  FakeScriptWindow w;
  CScript script;
  script.Compile("For i=1 To " + std::to_string(kPasses) + "\nn=n+1\nNext i", FALSE, w);
  for (auto _ : state) {
    w.m_evaluator.SetNumberVariable("n", 0);
    benchmark::DoNotOptimize(w.RunScript(script));
  }
  state.SetItemsProcessed(state.iterations() * kPasses);
}
BENCHMARK(BM_ForLoopOfAMillionPasses)->Unit(benchmark::kMillisecond);

// The baseline: what each pass evaluates, in the evaluator alone.
void BM_ForLoopEvaluationsAlone(benchmark::State& state) {
  CExprEvaluator ev;
  const std::string limit = std::to_string(kPasses);
  for (auto _ : state) {
    ev.SetNumberVariable("n", 0);
    for (int i = 1; i <= kPasses; ++i) {
      ev.SetNumberVariable("i", i);
      benchmark::DoNotOptimize(ev.Evaluate("n=n+1"));
      benchmark::DoNotOptimize(ev.Evaluate(limit));
    }
  }
  state.SetItemsProcessed(state.iterations() * kPasses);
}
BENCHMARK(BM_ForLoopEvaluationsAlone)->Unit(benchmark::kMillisecond);

// state.range(0) assignment lines in one script; items are lines, so the time per line shows.
void BM_AssignmentLines(benchmark::State& state) {
  NeedToolkit();
  FakeScriptWindow w;
  std::string text;
  for (int64_t i = 0; i < state.range(0); ++i) text += "n=n+1\n";
  CScript script;
  script.Compile(text, FALSE, w);
  for (auto _ : state) benchmark::DoNotOptimize(w.RunScript(script));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AssignmentLines)->Arg(100)->Arg(10000);

}  // namespace
