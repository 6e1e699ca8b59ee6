// The decimal reader and the number conversions around it.
#include <string_view>

#include "platform/decimal.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  size_t consumed = 0;
  double value = ReadDecimal(text, &consumed);
  if (consumed > size) __builtin_trap();
  DoubleToInt(value);
  FormatG12(value);
  ReadInt(text);
  return 0;
}
