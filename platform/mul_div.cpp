/*
 * Divides the 64-bit product with truncation, then moves the quotient one step outward when the
 * remainder is at least half the divisor.
 */
#include "platform/mul_div.h"

#include <climits>
#include <cstdint>

int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  const int64_t product = static_cast<int64_t>(a) * b;
  const int64_t divisor = c;
  int64_t quotient = product / divisor;
  const int64_t remainder = product % divisor;
  // Half away from zero: compare twice the remainder with the divisor, in magnitude.
  const uint64_t twice = static_cast<uint64_t>(remainder < 0 ? -remainder : remainder) * 2;
  const uint64_t magnitude = static_cast<uint64_t>(divisor < 0 ? -divisor : divisor);
  // The direction comes from the operands, because a quotient of 0 has no sign: -1 * 1 / 2 leaves
  // quotient 0 and remainder -1, and becomes -1.
  if (twice >= magnitude) quotient += (product < 0) != (divisor < 0) ? -1 : 1;
  if (quotient < INT_MIN || quotient > INT_MAX) return -1;
  return static_cast<int>(quotient);
}
