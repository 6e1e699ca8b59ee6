// The script compiler: any text, with and without the messages shown on request.
#include <string>

#include "script/script.h"
#include "script/script_host.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

class CNoMessages : public CScriptMessageSink {
 public:
  void ShowMessage(const std::string&) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  CNoMessages sink;
  CScript script;
  script.Compile(text, size % 2 ? TRUE : FALSE, sink);
  return 0;
}
