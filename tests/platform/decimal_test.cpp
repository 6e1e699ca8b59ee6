/*
 * Pins down the number conversions at their edges: how much of a text is read, how a double is
 * printed, and what becomes of values that don't fit an int.
 */
#include "platform/decimal.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

TEST(ReadDecimal, LongestValidPrefix) {
  struct Case {
    // An exponent without digits is not consumed: "1e+" reads as 1 and uses one character.
    const char* text;
    double value;
    size_t consumed;
  } cases[] = {
      {"12.5abc", 12.5, 4},  {"  -3", -3, 4},       {"+.5", 0.5, 3},     {"1d3", 1000, 3},
      {"2D-2", 0.02, 4},     {"1e", 1, 1},          {"1e+", 1, 1},       {"7.", 7, 2},
      {"0x1A", 0, 1},        {"inf", 0, 0},         {"nan", 0, 0},       {"", 0, 0},
      {".", 0, 0},           {"-", 0, 0},           {"1,5", 1, 1},       {"3E2x", 300, 3},
  };
  for (const auto& c : cases) {
    // Starts at a value no row expects, so the count has to be written even when nothing is read.
    size_t consumed = 99;
    EXPECT_DOUBLE_EQ(ReadDecimal(c.text, &consumed), c.value) << c.text;
    EXPECT_EQ(consumed, c.consumed) << c.text;
  }
  EXPECT_TRUE(std::isinf(ReadDecimal("1e400")));
  EXPECT_EQ(ReadDecimal("1e-400"), 0.0);
}

TEST(FormatG12, MatchesPrintfInTheCLocale) {
  // Twelve significant digits: 123456789012 still fits, 1e12 needs thirteen and switches to an
  // exponent.
  struct Case {
    double value;
    const char* text;
  } cases[] = {{0, "0"},           {1e-5, "1e-05"},       {0.1, "0.1"},          {123456789012.0, "123456789012"},
               {1e12, "1e+12"},    {-2.5, "-2.5"},        {1.0 / 3, "0.333333333333"}, {1e300, "1e+300"}};
  for (const auto& c : cases) EXPECT_EQ(FormatG12(c.value), c.text);
}

TEST(DoubleToInt, TruncatesTowardZeroAndFlagsOutOfRange) {
  EXPECT_EQ(DoubleToInt(2.9), 2);
  EXPECT_EQ(DoubleToInt(-2.9), -2);
  // The fraction is cut before the range counts, so this still fits.
  EXPECT_EQ(DoubleToInt(2147483647.9), INT_MAX);
  EXPECT_EQ(DoubleToInt(-2147483648.9), INT_MIN);
  EXPECT_EQ(DoubleToInt(2147483648.0), INT_MIN);
  EXPECT_EQ(DoubleToInt(NAN), INT_MIN);
  EXPECT_EQ(DoubleToInt(-INFINITY), INT_MIN);
}

TEST(ReadInt, BehavesLikeTheWindowsAtoi) {
  EXPECT_EQ(ReadInt("  42abc"), 42);
  EXPECT_EQ(ReadInt("-17"), -17);
  EXPECT_EQ(ReadInt("x1"), 0);
  // Text out of range stops at the nearest limit, unlike DoubleToInt, which gives INT_MIN at both
  // ends.
  EXPECT_EQ(ReadInt("99999999999"), INT_MAX);
  EXPECT_EQ(ReadInt("-99999999999"), INT_MIN);
}
