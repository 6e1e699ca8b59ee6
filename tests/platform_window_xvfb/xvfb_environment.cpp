#include "xvfb_environment.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QWidget>
#include <QWindow>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "platform/application.h"
#include "platform/message_loop.h"
#include "platform/window.h"
#include "platform/window_qt.h"

extern char** environ;

namespace {

std::string g_displayName;

// What the program writes to its standard output is not the test's.
pid_t Spawn(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return error == 0 ? pid : -1;
}

class XvfbToolkit : public ::testing::Environment {
 public:
  void SetUp() override {
    int fds[2];
    ASSERT_EQ(0, pipe(fds));
    fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    // The server writes its display number to the inherited end once it accepts connections.
    m_server = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1024x768x24",
                      "-nolisten", "tcp"});
    close(fds[1]);
    ASSERT_GT(m_server, 0) << "Xvfb could not be started";
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    ASSERT_FALSE(number.empty()) << "Xvfb gave no display number";
    g_displayName = ":" + number;
    ::setenv("DISPLAY", g_displayName.c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    static char name[] = "test_platform_window_xvfb";
    char* argv[] = {name, nullptr};
    m_toolkit = std::make_unique<CToolkitApplication>(1, argv);
  }
  void TearDown() override {
    m_toolkit.reset();
    if (m_server > 0) {
      kill(m_server, SIGTERM);
      waitpid(m_server, nullptr, 0);
    }
  }

 private:
  pid_t m_server = -1;
  std::unique_ptr<CToolkitApplication> m_toolkit;
};

::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new XvfbToolkit);

}  // namespace

// The session bus library that the toolkit's xcb platform loads keeps a buffer until exit.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

const std::string& TestDisplayName() { return g_displayName; }

int RunOnTestDisplay(const std::vector<std::string>& argv) {
  pid_t pid = Spawn(argv);
  if (pid <= 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void ShowAndWaitForExposure(CWnd& wnd) {
  wnd.ShowWindow(SW_SHOW);
  QWindow* handle = WindowWidget(wnd)->windowHandle();
  ASSERT_TRUE(handle);
  for (int i = 0; i < 2000 && !handle->isExposed(); ++i) {
    PumpWaitingMessages();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(handle->isExposed());
}
