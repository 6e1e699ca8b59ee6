/*
 * Finds, starts and waits for other programs. SpawnProgram resolves the program, checks it and
 * hands it to posix_spawn, giving a pid that the caller then owes a wait. That wait is either
 * polling with ProcessEnded or a single call of ReapWhenEnded, which leaves it to a detached
 * thread; using both on one pid makes them compete for the exit status.
 */
#include "platform/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <thread>

extern char** environ;

namespace {

// Signal 9 gives 137, the value a shell would report.
int StatusToExitCode(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return status;
}

}  // namespace

bool IsExecutableFile(const std::string& path) {
  struct stat st {};
  // The file type is tested as well because folders usually carry execute permission too.
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
         ::access(path.c_str(), X_OK) == 0;
}

std::string FindProgramOnPath(const std::string& name) {
  if (name.empty() || name.find('/') != std::string::npos) return "";
  const char* path = std::getenv("PATH");
  std::string folders = path ? path : "/usr/local/bin:/usr/bin:/bin";
  size_t start = 0;
  for (;;) {
    // Splits at each colon: "/usr/bin::/bin" gives "/usr/bin", an empty entry and "/bin". The last
    // entry has no colon after it, which ends the search.
    size_t end = folders.find(':', start);
    std::string folder = folders.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // An empty entry of PATH means the current folder, as for the shell.
    std::string candidate = (folder.empty() ? std::string(".") : folder) + "/" + name;
    if (IsExecutableFile(candidate)) return candidate;
    if (end == std::string::npos) return "";
    start = end + 1;
  }
}

pid_t SpawnProgram(const std::string& program, const std::vector<std::string>& args,
                   const std::string& workingDir, int* error) {
  *error = 0;
  std::string path = program.find('/') == std::string::npos ? FindProgramOnPath(program) : program;
  if (path.empty()) {
    *error = ENOENT;
    return -1;
  }
  struct stat st {};
  // Checked before spawning so that a missing program gives stat's error, and a folder or a file
  // without execute permission gives EACCES.
  if (::stat(path.c_str(), &st) != 0) {
    *error = errno;
    return -1;
  }
  if (S_ISDIR(st.st_mode) || ::access(path.c_str(), X_OK) != 0) {
    *error = EACCES;
    return -1;
  }
  // The working folder is entered before the program is run: a relative path is made absolute first.
  if (path[0] != '/') {
    char cwd[4096];
    if (::getcwd(cwd, sizeof cwd)) path = std::string(cwd) + "/" + path;
  }
  // The pointers refer to the caller's strings, which stay alive during the call. argv[0] is the
  // name as given, not the path found, and the null pointer ends the list.
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!workingDir.empty()) posix_spawn_file_actions_addchdir_np(&actions, workingDir.c_str());
  pid_t pid = -1;
  // posix_spawn returns the error number instead of setting errno.
  int rc = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    *error = rc;
    return -1;
  }
  return pid;
}

bool ProcessEnded(pid_t pid, int* exitCode) {
  int status = 0;
  pid_t r;
  do r = ::waitpid(pid, &status, WNOHANG);
  while (r < 0 && errno == EINTR);
  // 0 from waitpid with WNOHANG means the child is still running.
  if (r == 0) return false;
  // A process that cannot be waited for (reaped elsewhere) counts as ended.
  *exitCode = r == pid ? StatusToExitCode(status) : -1;
  return true;
}

void ReapWhenEnded(pid_t pid) {
  // The pid is captured by value because the thread outlives this call. Waiting again after a
  // signal keeps the child from staying a zombie.
  std::thread([pid] {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

std::string SystemErrorText(int error) {
  // A locale object of its own gives the C text without changing the process's locale; if it
  // cannot be made, strerror is used.
  locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  std::string text = c ? strerror_l(error, c) : std::strerror(error);
  if (c) freelocale(c);
  return text;
}
