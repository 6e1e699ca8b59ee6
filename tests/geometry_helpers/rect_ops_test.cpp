// Rectangle union and growing, as the repaint areas of pages and scripts use them.
#include <gtest/gtest.h>

#include <climits>

#include "platform/rect_ops.h"

namespace {

// One row of the table. The answer is the expected return value, FALSE only in the rows where both
// a and b are empty, and expected is then all zeros.
struct UnionCase {
  const char* what;
  RECT a, b, expected;
  BOOL answer;
};

TEST(UnionRect, EmptyRectanglesTakeNoPart) {
  const UnionCase cases[] = {
      {"apart", {0, 0, 10, 10}, {20, 5, 30, 15}, {0, 0, 30, 15}, TRUE},
      {"one inside the other", {0, 0, 50, 50}, {10, 10, 20, 20}, {0, 0, 50, 50}, TRUE},
      {"negative coordinates", {-30, -20, -10, -5}, {5, 5, 6, 6}, {-30, -20, 6, 6}, TRUE},
      {"first of no width", {-100, -100, -100, 0}, {1, 2, 3, 4}, {1, 2, 3, 4}, TRUE},
      {"second of no height", {1, 2, 3, 4}, {500, 500, 600, 500}, {1, 2, 3, 4}, TRUE},
      {"second turned over", {1, 2, 3, 4}, {50, 50, 40, 60}, {1, 2, 3, 4}, TRUE},
      {"both empty", {7, 7, 7, 9}, {3, 3, 1, 1}, {0, 0, 0, 0}, FALSE},
      {"both zero", {}, {}, {0, 0, 0, 0}, FALSE},
      {"whole range", {INT_MIN, INT_MIN, 0, 0}, {0, 0, INT_MAX, INT_MAX}, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, TRUE},
  };
  for (const UnionCase& c : cases) {
    SCOPED_TRACE(c.what);
    // No row expects 99, so the rows with nothing to unite also prove that an all-zero rectangle
    // is written rather than out being left alone.
    RECT out{99, 99, 99, 99};
    EXPECT_EQ(UnionRect(&out, &c.a, &c.b), c.answer);
    EXPECT_EQ(out, c.expected);
    // Written over either source, as a growing area is.
    RECT first = c.a, second = c.b;
    // The result lands in one of its own sources, so the union has to be done reading a source
    // before it overwrites it.
    EXPECT_EQ(UnionRect(&first, &first, &c.b), c.answer);
    EXPECT_EQ(first, c.expected);
    EXPECT_EQ(UnionRect(&second, &c.a, &second), c.answer);
    EXPECT_EQ(second, c.expected);
  }
}

TEST(Inflated, GrowsEverySideAndStaysInRange) {
  EXPECT_EQ(Inflated(RECT{10, 20, 30, 40}, 2), (RECT{8, 18, 32, 42}));
  EXPECT_EQ(Inflated(RECT{10, 20, 30, 40}, -3), (RECT{13, 23, 27, 37}));
  EXPECT_EQ(Inflated(RECT{5, 5, 5, 5}, 1), (RECT{4, 4, 6, 6}));  // an empty one grows too
  // Each side stops at the limit by itself: INT_MIN + 1 less 2 gives INT_MIN and INT_MAX - 1 plus
  // 2 gives INT_MAX.
  EXPECT_EQ(Inflated(RECT{INT_MIN, INT_MIN + 1, INT_MAX - 1, INT_MAX}, 2),
            (RECT{INT_MIN, INT_MIN, INT_MAX, INT_MAX}));
}

}  // namespace
