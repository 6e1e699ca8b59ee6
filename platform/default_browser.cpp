/*
 * Finds the command of the default web browser. It asks xdg-settings for the name of a desktop
 * entry, then looks for that name in the applications folders, the user's before the system's, and
 * takes the first non-empty Exec value. A step that fails yields an empty string, which the
 * callers treat as nothing found.
 */
#include "platform/default_browser.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "platform/process.h"

extern char** environ;

namespace {

// What a program writes to its standard output (at most 4 KB), run to its end.
std::string OutputOf(const std::vector<std::string>& argv) {
  std::string program = FindProgramOnPath(argv[0]);
  int fds[2];
  // Both pipe ends close by themselves when the child starts its program; the copy made on
  // descriptor 1 does not inherit that flag and stays open as its output.
  if (program.empty() || ::pipe2(fds, O_CLOEXEC) != 0) return "";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  std::string out;
  if (rc == 0) {
    char buffer[512];
    // read reports the end only when no write end is left open, which is why the parent's own copy
    // had to be closed before this loop.
    for (ssize_t n; out.size() < 4096 && (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, size_t(n));
    int status = 0;
    // A signal can interrupt the wait, so it is repeated; collecting the child keeps it from
    // staying behind as a zombie.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  ::close(fds[0]);
  return out;
}

std::string Trimmed(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
  return s;
}

std::vector<std::string> ApplicationFolders() {
  std::vector<std::string> folders;
  const char* home = std::getenv("HOME");
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && *dataHome)
    folders.push_back(dataHome);
  else if (home)
    folders.push_back(std::string(home) + "/.local/share");
  const char* dirs = std::getenv("XDG_DATA_DIRS");
  std::string list = dirs && *dirs ? dirs : "/usr/local/share:/usr/share";
  // Empty pieces are dropped: "/a::/b" gives "/a" and "/b". An empty one would otherwise become
  // "/applications/" below.
  for (size_t start = 0;;) {
    size_t colon = list.find(':', start);
    std::string folder = list.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
    if (!folder.empty()) folders.push_back(folder);
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  for (std::string& f : folders) f += "/applications/";
  return folders;
}

// The Exec key of the [Desktop Entry] group.
std::string ExecOf(const std::string& path) {
  std::ifstream file(path);
  std::string line;
  bool inEntry = false;
  while (std::getline(file, line)) {
    line = Trimmed(line);
    if (!line.empty() && line[0] == '[') {
      // Other groups, such as those for a browser's extra actions, can have Exec keys of their
      // own, so each group header decides anew whether keys count.
      inEntry = line == "[Desktop Entry]";
      continue;
    }
    if (inEntry && line.rfind("Exec=", 0) == 0) return line.substr(5);
  }
  return "";
}

}  // namespace

std::string DefaultBrowserExec() {
  const std::string entry = Trimmed(OutputOf({"xdg-settings", "get", "default-web-browser"}));
  // The name is appended to folder paths, so one with a slash is refused: it could lead to a file
  // outside the applications folders.
  if (entry.empty() || entry.find('/') != std::string::npos) return "";
  for (const std::string& folder : ApplicationFolders())
    if (std::string exec = ExecOf(folder + entry); !exec.empty()) return exec;
  return "";
}
