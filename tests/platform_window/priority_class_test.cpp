// Priority changes run in child processes: a raised nice value cannot be taken back without
// privilege, and the refusals need a process without it.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "platform/priority_class.h"

namespace {

int NiceOf(pid_t tid) { return getpriority(PRIO_PROCESS, tid); }

// Runs checks in a child; its exit code is the number of the first check that failed, 0 for none.
int InChild(const std::function<int()>& checks) {
  pid_t pid = fork();
  if (pid == 0) _exit(checks());
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

// Without privilege from here on, with the given limit of how far the nice value may go down.
bool DropPrivilege(rlim_t niceLimit) {
  rlimit limit{niceLimit, niceLimit};
  if (getuid() == 0) {
    if (setrlimit(RLIMIT_NICE, &limit) != 0) return false;
    return setgid(65534) == 0 && setuid(65534) == 0;
  }
  return setrlimit(RLIMIT_NICE, &limit) == 0;
}

}  // namespace

TEST(PriorityClass, IdleReachesEveryThread) {
  EXPECT_EQ(0, InChild([] {
    std::atomic<pid_t> tid{0};
    std::atomic<bool> stop{false};
    std::thread worker([&] {
      tid = pid_t(syscall(SYS_gettid));
      while (!stop) std::this_thread::yield();
    });
    while (!tid) std::this_thread::yield();
    int failed = 0;
    if (GetPriorityClass() != NORMAL_PRIORITY_CLASS) failed = 1;
    else if (!SetPriorityClass(IDLE_PRIORITY_CLASS)) failed = 2;
    else if (NiceOf(0) != 19) failed = 3;
    else if (NiceOf(tid) != 19) failed = 4;  // a thread that was already running
    else if (GetPriorityClass() != IDLE_PRIORITY_CLASS) failed = 5;
    stop = true;
    worker.join();
    return failed;
  }));
}

TEST(PriorityClass, HighGoesAsFarAsTheUserMay) {
  // Allowed down to nice -5 (20 - 25): the high class takes that.
  int result = InChild([] {
    if (!DropPrivilege(25)) return 99;
    if (!SetPriorityClass(HIGH_PRIORITY_CLASS)) return 1;
    if (NiceOf(0) != -5) return 2;
    return GetPriorityClass() == HIGH_PRIORITY_CLASS ? 0 : 3;
  });
  if (result == 99) GTEST_SKIP() << "the nice limit cannot be raised by this user";
  EXPECT_EQ(0, result);
}

TEST(PriorityClass, ARefusalLeavesTheNormalClass) {
  EXPECT_EQ(0, InChild([] {
    if (!DropPrivilege(0)) return 99;
    if (SetPriorityClass(HIGH_PRIORITY_CLASS)) return 1;
    if (NiceOf(0) != 0 || GetPriorityClass() != NORMAL_PRIORITY_CLASS) return 2;
    if (SetPriorityClass(0x1234)) return 3;  // no such class
    // Once idle, the normal class cannot come back without privilege either.
    if (!SetPriorityClass(IDLE_PRIORITY_CLASS)) return 4;
    if (SetPriorityClass(NORMAL_PRIORITY_CLASS) || NiceOf(0) != 19) return 5;
    return 0;
  }));
}

TEST(PriorityClass, WithPrivilegeTheClassesAreTheirOwnValues) {
  if (getuid() != 0) GTEST_SKIP() << "needs a privileged user";
  EXPECT_EQ(0, InChild([] {
    if (!SetPriorityClass(HIGH_PRIORITY_CLASS) || NiceOf(0) != -10) return 1;
    if (!SetPriorityClass(NORMAL_PRIORITY_CLASS) || NiceOf(0) != 0) return 2;
    return 0;
  }));
}
