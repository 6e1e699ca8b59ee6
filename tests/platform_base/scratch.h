// Small fixtures of the platform tests: a scratch folder, environment variables set for a scope,
// this test program started again as another process.
#pragma once
#include <spawn.h>
#include <stdlib.h>

#include <cstring>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/scoped_env.h"
#include "support/standalone_copy.h"

// The test folder, its files named as paths are joined.
class ScratchFolder : public CTestFolder {
 public:
  std::string operator/(const std::string& name) const { return File(name); }
};

// Starts this program again with the arguments (the first is its name) and the environment
// changed by `env` ("NAME=value" each; variables of the earlier test runs left out), in the folder
// `cwd` when it is not empty. Returns the process id, -1 on failure.
inline pid_t SpawnThisProgram(std::vector<std::string> argv, std::vector<std::string> env,
                              const std::string& cwd = "") {
  extern char** environ;
  size_t ours = env.size();
  for (char** e = environ; *e; ++e) {
    bool replaced = std::strncmp(*e, "QEL_TEST_", 9) == 0;
    for (size_t i = 0; i < ours && !replaced; ++i) {
      size_t nameLength = env[i].find('=') + 1;
      replaced = std::strncmp(*e, env[i].c_str(), nameLength) == 0;
    }
    if (!replaced) env.push_back(*e);
  }
  std::vector<char*> envp, args;
  for (std::string& e : env) envp.push_back(e.data());
  for (std::string& a : argv) args.push_back(a.data());
  envp.push_back(nullptr);
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!cwd.empty()) posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
  pid_t pid = -1;
  int rc = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, args.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return rc == 0 ? pid : -1;
}
