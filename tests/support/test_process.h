// Child processes of a test: the player or the X tools, started with an argument vector (no shell).
#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

class CTestProcess {
 public:
  // env entries "NAME=value" are added to (or replace those of) the test's environment.
  // descriptor3, when not -1, becomes the child's descriptor 3.
  CTestProcess(const std::string& exe, const std::vector<std::string>& args,
               const std::vector<std::string>& env = {}, const std::string& workingDir = "",
               int descriptor3 = -1);
  ~CTestProcess();  // a process still running is killed
  CTestProcess(const CTestProcess&) = delete;
  CTestProcess& operator=(const CTestProcess&) = delete;

  pid_t Pid() const { return m_pid; }
  // Waits up to timeoutMs; true when the process ended. ExitCode is then its exit status, or
  // 128 + the signal that ended it.
  bool WaitForExit(int timeoutMs);
  int ExitCode() const { return m_exitCode; }
  bool Running();
  void Signal(int sig);
  // What the process wrote to standard output and standard error, once it has ended.
  std::string Output() const;

 private:
  pid_t m_pid = -1;
  bool m_ended = false;
  int m_exitCode = -1;
  std::string m_outputPath;
};

// Runs a program to its end (at most timeoutMs) and returns its standard output; exitCode gets its
// exit status, -1 when it had to be killed.
std::string RunTool(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                    int* exitCode = nullptr, int timeoutMs = 20000);
