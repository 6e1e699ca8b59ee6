// Tables of expressions with the value, text and error each must give.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "script/expr_evaluator.h"

struct NumberCase {
  const char* expression;
  double value;
  const char* error;  // the recorded error text, or null for none
};

// The text is what s$ holds after "s$=" and the expression were evaluated.
struct TextCase {
  const char* expression;
  const char* text;
  const char* error;
};

inline void ExpectError(const CExprEvaluator& ev, const char* error) {
  EXPECT_EQ(ev.HasError() != 0, error != nullptr) << ev.GetErrorText();
  if (error) {
    EXPECT_EQ(ev.GetErrorText(), error);
  }
}

inline void ExpectNumbers(CExprEvaluator& ev, const std::vector<NumberCase>& cases,
                          bool condition = false) {
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(c.expression);
    double value = condition ? ev.EvaluateCondition(c.expression) : ev.Evaluate(c.expression);
    if (std::isinf(c.value))
      EXPECT_EQ(value, c.value);
    else
      EXPECT_DOUBLE_EQ(value, c.value);
    ExpectError(ev, c.error);
  }
}

inline void ExpectTexts(CExprEvaluator& ev, const std::vector<TextCase>& cases) {
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.expression);
    ev.Evaluate(std::string("s$=") + c.expression);
    ExpectError(ev, c.error);
    std::string text;
    ev.GetStringVariable("s$", text);
    EXPECT_EQ(text, c.text);
  }
}
