// The variable store at two sizes, and an expression evaluated against its tokenising alone.
#include <benchmark/benchmark.h>

#include <string>

#include "script/expr_evaluator.h"

namespace {

// Get and set one variable in a store of state.range(0) variables; the wanted variable is the last
// one made, the worst place for a store that walks its list.
void BM_VariableGetSet(benchmark::State& state) {
  CExprEvaluator ev;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) ev.SetNumberVariable("var" + std::to_string(i), i);
  const std::string name = "var" + std::to_string(count - 1);
  double value = 0;
  for (auto _ : state) {
    ev.SetNumberVariable(name, value + 1);
    ev.GetNumberVariable(name, value);
    benchmark::DoNotOptimize(value);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_VariableGetSet)->Arg(10)->Arg(10000);

// 20 tokens: numbers, variables, brackets, arithmetic, a power, a comparison and logic.
const char kExpression[] = "(a+2.5)*b-c/4+d^2>e&f|g";

void BM_Evaluate20Tokens(benchmark::State& state) {
  CExprEvaluator ev;
  for (const char* name : {"a", "b", "c", "d", "e", "f", "g"}) ev.SetNumberVariable(name, 3);
  for (auto _ : state) benchmark::DoNotOptimize(ev.Evaluate(kExpression));
  state.SetItemsProcessed(state.iterations());  // evaluations per second
}
BENCHMARK(BM_Evaluate20Tokens);

void BM_Tokenise20TokensAlone(benchmark::State& state) {
  CExprEvaluator ev;
  for (auto _ : state) benchmark::DoNotOptimize(ev.CountTokens(kExpression));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Tokenise20TokensAlone);

}  // namespace
