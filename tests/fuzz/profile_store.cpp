// The profile store reading any file, then writing a value into it.
#include <unistd.h>

#include "platform/profile_store.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = ScratchFile("profile.ini");
  if (!WriteScratch(path, data, size)) return 0;
  CProfileStore store(path);
  store.GetInt("QEL", "X", 0);
  store.GetString("Section A", "Name", "");
  store.WriteInt("QEL", "Y", 5);
  store.WriteString("N%\xE9w]", "K=ey", "line 1\r\nline 2");
  store.GetString("N%\xE9w]", "K=ey", "");
  ::unlink(path.c_str());
  ::unlink((path + ".lock").c_str());
  return 0;
}
