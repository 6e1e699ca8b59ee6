/*
 * Converts between text and numbers independently of the program's locale, and brings results that
 * do not fit an int to fixed limits. ReadDecimal copies the characters it accepts into a
 * normalised string for the C library to convert, while ReadInt gathers its digits directly. The
 * integer helpers compute in a wider type and narrow only after testing the range.
 */
#include "platform/decimal.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace {

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Made at the first call and kept until the process ends, so later conversions reuse it.
locale_t CLocale() {
  static locale_t loc = newlocale(LC_ALL_MASK, "C", nullptr);
  return loc;
}

}  // namespace

double ReadDecimal(std::string_view text, size_t* consumed) {
  size_t i = 0;
  while (i < text.size() && IsSpace(text[i])) ++i;
  std::string norm;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) norm += text[i++];
  size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) norm += text[i++], ++digits;
  if (i < text.size() && text[i] == '.') {
    norm += text[i++];
    while (i < text.size() && IsDigit(text[i])) norm += text[i++], ++digits;
  }
  if (digits == 0) {
    if (consumed) *consumed = 0;
    return 0.0;
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
    // The exponent is read on trial, and i moves only if a digit follows: "12e+" gives 12 with 2
    // characters consumed. The letter becomes e because strtod_l does not know d: "1d5" is passed
    // on as "1e5".
    size_t j = i + 1;
    std::string exp = "e";
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) exp += text[j++];
    if (j < text.size() && IsDigit(text[j])) {
      while (j < text.size() && IsDigit(text[j])) exp += text[j++];
      norm += exp;
      i = j;
    }
  }
  if (consumed) *consumed = i;
  // The text is validated and normalised above; strtod_l only does the correctly rounded conversion.
  return strtod_l(norm.c_str(), nullptr, CLocale());
}

std::string FormatG12(double value) {
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 12);
  return std::string(buf, res.ptr);
}

int DoubleToInt(double value) {
  if (std::isnan(value)) return INT_MIN;
  double t = std::trunc(value);
  // Tested after truncation, so 2147483647.9 gives 2147483647 but 2147483648.0 gives INT_MIN.
  // Casting a value outside the range would be undefined.
  if (t < -2147483648.0 || t > 2147483647.0) return INT_MIN;
  return static_cast<int>(t);
}

int SumClamped(int a, int b) {
  const long long sum = static_cast<long long>(a) + b;
  return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

int DifferenceClamped(int a, int b) {
  const long long difference = static_cast<long long>(a) - b;
  return static_cast<int>(std::clamp<long long>(difference, INT_MIN, INT_MAX));
}

int ReadInt(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && IsSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int64_t value = 0;
  while (i < text.size() && IsDigit(text[i])) {
    value = value * 10 + (text[i++] - '0');
    // The cap is one above INT_MAX so that a minus sign can still reach INT_MIN. Applied after
    // each digit, it also keeps value from overflowing on long input.
    if (value > 2147483648LL) value = 2147483648LL;  // saturates, as the Windows C library does
  }
  if (negative) return static_cast<int>(-value);
  return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

