// The command line split by the Windows rules, and the start option "ECPA|SA:..." of each argument.
#include <string>

#include "player/cmd_line_args.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  CCmdLineArgs args;
  args.Parse(text);
  for (int i = 0; i < args.GetCount(); ++i) {
    CStartOption option;
    ReadStartOption(args.GetAt(i), option);
  }
  CStartOption whole;
  ReadStartOption(text, whole);
  return 0;
}
