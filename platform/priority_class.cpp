#include "platform/priority_class.h"

#include <dirent.h>
#include <errno.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kHighNice = -10;
constexpr int kIdleNice = 19;

int CurrentNice() {
  errno = 0;
  int nice = getpriority(PRIO_PROCESS, 0);  // the calling thread on Linux
  return errno ? 0 : nice;
}

// Linux keeps a nice value per thread; every thread of the process gets it.
bool SetProcessNice(int nice) {
  pid_t self = pid_t(syscall(SYS_gettid));
  if (setpriority(PRIO_PROCESS, self, nice) != 0) return false;
  if (DIR* tasks = opendir("/proc/self/task")) {
    while (dirent* entry = readdir(tasks)) {
      pid_t tid = pid_t(std::atoi(entry->d_name));
      if (tid > 0 && tid != self) setpriority(PRIO_PROCESS, tid, nice);
    }
    closedir(tasks);
  }
  return true;
}

// The lowest nice value this process may take without privilege: 20 minus the soft limit.
int LowestAllowedNice() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NICE, &limit) != 0) return 20;
  if (limit.rlim_cur == RLIM_INFINITY) return -20;
  return 20 - int(std::min<rlim_t>(limit.rlim_cur, 40));
}

}  // namespace

BOOL SetPriorityClass(DWORD priorityClass) {
  int target;
  switch (priorityClass) {
    case HIGH_PRIORITY_CLASS: target = kHighNice; break;
    case NORMAL_PRIORITY_CLASS: target = 0; break;
    case IDLE_PRIORITY_CLASS: target = kIdleNice; break;
    default: return FALSE;
  }
  if (SetProcessNice(target)) return TRUE;
  // Only lowering the value needs permission; go as far toward the target as is allowed.
  int current = CurrentNice();
  int nearest = std::max(target, LowestAllowedNice());
  if (nearest >= current) return FALSE;
  return SetProcessNice(nearest);
}

DWORD GetPriorityClass() {
  int nice = CurrentNice();
  return nice < 0 ? HIGH_PRIORITY_CLASS : nice > 0 ? IDLE_PRIORITY_CLASS : NORMAL_PRIORITY_CLASS;
}
