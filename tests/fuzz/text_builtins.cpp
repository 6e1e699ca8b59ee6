// The text operations behind the string built-ins: the input is cut into three texts at NUL bytes,
// two numbers come from the first bytes.
#include <cstring>
#include <string>

#include "script/builtin_text.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 8) return 0;
  int32_t position, count;
  std::memcpy(&position, data, 4);
  std::memcpy(&count, data + 4, 4);
  std::string rest(reinterpret_cast<const char*>(data + 8), size - 8);
  std::string parts[3];
  size_t at = 0;
  for (int i = 0; i < 3; ++i) {
    size_t end = i < 2 ? rest.find('\0', at) : std::string::npos;
    parts[i] = rest.substr(at, end == std::string::npos ? std::string::npos : end - at);
    at = end == std::string::npos ? rest.size() : end + 1;
  }
  const std::string& a = parts[0];
  const std::string& b = parts[1];
  const std::string& c = parts[2];
  // Counts of the character repeat are kept small: a large one is a large text by request.
  StrCopy(a, position, count);
  StrDel(a, position, count);
  StrIns(a, b, position);
  StrChange(a, b, c);
  StrGet(a, position);
  StrSet(a, position, b);
  StrOfChar(a, count % 4096);
  StrPos(b, a);
  CountSeparators(a, b);
  ListItem(a, b, count);
  SplitScriptPath(a);
  return 0;
}
