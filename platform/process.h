// Other programs: started with an argument vector, never through a shell, and waited for or left
// to run. What stands in for ShellExecute(Ex) and the process snapshots of the launcher.
#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

// Starts program (a path, or a bare name looked up on PATH) with these arguments after argv[0],
// in workingDir (the current folder when empty). The child starts no earlier than its program is
// found and executable: the pid, or -1 with the errno value in *error.
pid_t SpawnProgram(const std::string& program, const std::vector<std::string>& args,
                   const std::string& workingDir, int* error);

// The first executable file of that name in the folders of PATH; "" when there is none. A name
// holding "/" is not looked up.
std::string FindProgramOnPath(const std::string& name);
// A regular file (links followed) that this user may execute.
bool IsExecutableFile(const std::string& path);

// Non-blocking: true once the process has ended and been reaped; *exitCode is then its exit status,
// or 128 + the number of the signal that ended it.
bool ProcessEnded(pid_t pid, int* exitCode);
// The process is reaped in the background when it ends; nobody waits for it.
void ReapWhenEnded(pid_t pid);

// The system's text for an errno value in the C locale ("No such file or directory").
std::string SystemErrorText(int error);
