// The expression evaluator with a few variables of each kind, as assignment and as condition.
// Without a window it acts on nothing outside (no file is read or written).
#include <string>

#include "script/expr_evaluator.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  CExprEvaluator ev;
  ev.SetNumberVariable("x", 3);
  ev.SetNumberVariable("i", -2.5);
  ev.SetNumberVariable("a[1]", 7);
  ev.SetStringVariable("s$", "a,b,c,");
  ev.SetStringVariable("n$[2]", "x;y;");
  ev.Evaluate(text);
  ev.EvaluateCondition(text);
  return 0;
}
