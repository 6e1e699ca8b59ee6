/*
 * Keeps one table from opcode to branch function, which the constructors of the command groups
 * fill and the lookup reads by index.
 */
#include "script/interpreter/command_branches.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace {

// Opcodes are 0 ... 258; the table is constant-initialised, so groups may register before main.
constexpr int kOpcodeLimit = 260;
std::array<CommandBranch, kOpcodeLimit> g_branches{};

}  // namespace

CommandBranch FindCommandBranch(int opcode) {
  return opcode >= 0 && opcode < kOpcodeLimit ? g_branches[static_cast<size_t>(opcode)] : nullptr;
}

CCommandGroup::CCommandGroup(std::initializer_list<std::pair<int, CommandBranch>> branches) {
  for (const auto& [opcode, branch] : branches) {
    // The range is tested before the slot is read, so a bad opcode aborts without indexing outside
    // the table.
    if (opcode < 0 || opcode >= kOpcodeLimit || g_branches[static_cast<size_t>(opcode)]) {
      std::fprintf(stderr, "command branch %d registered twice or out of range\n", opcode);
      std::abort();
    }
    g_branches[static_cast<size_t>(opcode)] = branch;
  }
}
