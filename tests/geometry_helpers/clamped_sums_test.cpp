// Sums and differences of coordinates held to the range of an int.
#include <gtest/gtest.h>

#include <climits>

#include "platform/decimal.h"

namespace {

TEST(ClampedSums, HoldToTheRangeOfAnInt) {
  EXPECT_EQ(SumClamped(5, -7), -2);
  EXPECT_EQ(SumClamped(INT_MAX, 1), INT_MAX);
  EXPECT_EQ(SumClamped(INT_MIN, -1), INT_MIN);
  EXPECT_EQ(DifferenceClamped(5, 7), -2);
  EXPECT_EQ(DifferenceClamped(INT_MAX, INT_MIN), INT_MAX);
  EXPECT_EQ(DifferenceClamped(INT_MIN, INT_MAX), INT_MIN);
  EXPECT_EQ(DifferenceClamped(0, INT_MIN), INT_MAX);
  EXPECT_EQ(DifferenceClamped(-1, INT_MIN), INT_MAX);
}

}  // namespace
