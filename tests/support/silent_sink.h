// A sink for the compiler's messages that shows none, for tests that look at what a script does.
#pragma once
#include <string>

#include "script/script_host.h"

class CSilentSink : public CScriptMessageSink {
 public:
  void ShowMessage(const std::string&) override {}
};
