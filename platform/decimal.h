// Numbers read from and written to text, the same on every locale.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Reads the longest valid decimal prefix of text: leading white space, an optional sign, digits with
// an optional point, an optional exponent whose letter is e, E, d or D. No hexadecimal, no "inf" or
// "nan". No number at all gives 0 and *consumed 0. Out-of-range values give +-HUGE_VAL or 0.
double ReadDecimal(std::string_view text, size_t* consumed = nullptr);

// "%.12g" in the C locale ("1e-05", "0.1", "123456789012").
std::string FormatG12(double value);

// A double truncated toward zero to a 32-bit int; NaN and values out of range give INT_MIN.
int DoubleToInt(double value);
// a + b held to the range of an int, for coordinates made of such values.
int SumClamped(int a, int b);
// a - b, the same way.
int DifferenceClamped(int a, int b);

// The C library's atoi: optional white space and sign, then leading digits; none gives 0.
// Out-of-range values saturate at INT_MIN and INT_MAX, as the Windows C library does.
int ReadInt(std::string_view text);

