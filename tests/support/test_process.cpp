/*
 * Starts a child process, collects its output and waits for it with a time limit. The constructor
 * sends both output streams to a temporary file, which Output can read while the child runs or
 * after it ends, and the destructor removes. WaitForExit is the one place that collects the exit
 * status and sets m_ended; Running, Signal and the destructor rely on that flag.
 */
#include "support/test_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace {

// Inherited entries whose name also occurs in extra are dropped, so the child does not see two
// values for one name: "TMPDIR=/x" replaces the inherited TMPDIR.
std::vector<std::string> MergedEnvironment(const std::vector<std::string>& extra) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    std::string name = entry.substr(0, entry.find('='));
    bool replaced = false;
    for (const std::string& x : extra)
      if (x.substr(0, x.find('=')) == name) replaced = true;
    if (!replaced) env.push_back(entry);
  }
  env.insert(env.end(), extra.begin(), extra.end());
  return env;
}

// The pointers lead into the given strings, which must stay alive and unchanged until the spawn is
// done. The null ends the list, as posix_spawn requires.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (std::string& s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

}  // namespace

CTestProcess::CTestProcess(const std::string& exe, const std::vector<std::string>& args,
                           const std::vector<std::string>& env, const std::string& workingDir,
                           int descriptor3) {
  std::string pattern = std::filesystem::temp_directory_path().string() + "/qeloutput-XXXXXX";
  int fd = mkstemp(pattern.data());
  if (fd < 0) throw std::runtime_error("mkstemp failed");
  m_outputPath = pattern;
  std::vector<std::string> argv = {exe};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<std::string> envp = MergedEnvironment(env);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fd, 1);
  posix_spawn_file_actions_adddup2(&actions, fd, 2);
  posix_spawn_file_actions_addclose(&actions, fd);
  // The actions run in the order added. This one follows the close because fd may itself be 3, and
  // closing it later would undo the copy.
  if (descriptor3 >= 0) posix_spawn_file_actions_adddup2(&actions, descriptor3, 3);
  if (!workingDir.empty()) posix_spawn_file_actions_addchdir_np(&actions, workingDir.c_str());
  auto a = Pointers(argv);
  auto e = Pointers(envp);
  int rc = posix_spawn(&m_pid, exe.c_str(), &actions, nullptr, a.data(), e.data());
  posix_spawn_file_actions_destroy(&actions);
  close(fd);
  // posix_spawn returns the error number instead of setting errno.
  if (rc != 0) throw std::runtime_error("cannot start " + exe + ": " + std::strerror(rc));
}

CTestProcess::~CTestProcess() {
  if (!m_ended) {
    kill(m_pid, SIGKILL);
    // Waiting after the kill collects the child, so that no zombie remains.
    WaitForExit(10000);
  }
  std::remove(m_outputPath.c_str());
}

// Polls without blocking, so a timeout of 0 checks just once. After the child is collected its pid
// may be reused, so m_ended prevents another waitpid.
bool CTestProcess::WaitForExit(int timeoutMs) {
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!m_ended) {
    int status = 0;
    pid_t r = waitpid(m_pid, &status, WNOHANG);
    if (r == m_pid) {
      m_ended = true;
      // Death by a signal is reported the way shells do: SIGKILL, 9, gives 137.
      m_exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      break;
    }
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

bool CTestProcess::Running() { return !WaitForExit(0); }

void CTestProcess::Signal(int sig) {
  if (!m_ended) kill(m_pid, sig);
}

std::string CTestProcess::Output() const {
  std::ifstream in(m_outputPath);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// posix_spawn does not search PATH, so a bare name is looked up in three usual folders. argv must
// hold at least the tool's name.
std::string RunTool(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                    int* exitCode, int timeoutMs) {
  std::vector<std::string> args(argv.begin() + 1, argv.end());
  std::string exe = argv[0];
  if (exe.find('/') == std::string::npos) {
    for (const char* dir : {"/usr/bin/", "/usr/local/bin/", "/bin/"})
      if (access((dir + exe).c_str(), X_OK) == 0) {
        exe = dir + exe;
        break;
      }
  }
  CTestProcess p(exe, args, env);
  bool ended = p.WaitForExit(timeoutMs);
  // Set before the kill below, so a timeout reports -1 and not 137.
  if (exitCode) *exitCode = ended ? p.ExitCode() : -1;
  if (!ended) {
    p.Signal(SIGKILL);
    p.WaitForExit(5000);
  }
  // Read while p still exists, because its destructor deletes the output file.
  return p.Output();
}
