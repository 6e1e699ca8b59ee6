// MulDiv as Windows rounds it, which the hint window's font height follows.
#include <gtest/gtest.h>

#include <climits>

#include "platform/mul_div.h"

namespace {

struct MulDivCase {
  int a, b, c, expected;
};

TEST(MulDiv, RoundsHalfAwayFromZeroAndFailsWithMinusOne) {
  const MulDivCase cases[] = {
      {10, 96, 72, 13},    // the hint font: 10 points at 96 pixels an inch
      {8, 96, 72, 11},     // 10.67
      {3, 1, 2, 2},        // 1.5 up
      {-3, 1, 2, -2},      // -1.5 away from zero, not toward it
      {3, -1, 2, -2},
      {-3, -1, -2, -2},
      {-9, 96, 72, -12},   // exact: adding half the divisor before dividing would give -11
      {-8, 96, 72, -11},   // -10.67: that way would give -10
      {-5, 1, 4, -1},      // -1.25
      {7, 1, 0, -1},       // no divisor
      {INT_MAX, 2, 1, -1}, // too large for an int
      {INT_MIN, 1, -1, -1},
      {INT_MAX, INT_MAX, INT_MAX, INT_MAX},  // the product is taken in 64 bits
      {INT_MIN, 1, 1, INT_MIN},
  };
  for (const MulDivCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " * " << c.b << " / " << c.c);
    EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected);
  }
}

}  // namespace
