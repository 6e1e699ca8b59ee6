// The script commands: name, opcode and argument shape of each.
#pragma once
#include <cstddef>
#include <string>

struct ScriptCommandEntry {
  int opcode;
  const char* name;
  int argShape;  // 0 no argument, 1 one quoted argument, 2 two
};

extern const ScriptCommandEntry ScriptCommandTable[];
extern const size_t ScriptCommandCount;

// The entry whose name, in lower case, equals lowerName exactly; null when there is none.
const ScriptCommandEntry* FindScriptCommand(const std::string& lowerName);
