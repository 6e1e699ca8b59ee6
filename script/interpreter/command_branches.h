// The command branches by opcode. Each command group registers its branches from its own file with
// a static CCommandGroup; an opcode without a branch goes to the default branch.
#pragma once
#include <initializer_list>
#include <utility>

class CScriptRun;

using CommandBranch = void (*)(CScriptRun& run);

// The branch of an opcode; null when none is registered.
CommandBranch FindCommandBranch(int opcode);

class CCommandGroup {
 public:
  // A second registration of an opcode is a programming error: it aborts at start-up.
  CCommandGroup(std::initializer_list<std::pair<int, CommandBranch>> branches);
};
