/*
 * Tests application start-up in a real process. A test starts this same program again with
 * QEL_TEST_APP_MODE set; the initialiser of g_probeRan sees it, runs ProbeApp and exits before any
 * test can start. The exit code carries the result back to RunProbe.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "platform/application.h"
#include "platform/dialog.h"
#include "scratch.h"
#include "support/polling.h"

namespace {

// The posted message is handled only once the modal loop runs, so a result of 1 shows that the
// loop was reached.
class SelfEndingDialog : public CDialog {
 public:
  BOOL OnInitDialog() override {
    PostMessage(WM_USER + 1);
    return TRUE;
  }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_USER + 1) EndDialog(1);
    return CDialog::WindowProc(message, wParam, lParam);
  }
};

// Started as a program of its own by the tests below: the start-up of a player, in small.
class ProbeApp : public CWinApp {
 public:
  explicit ProbeApp(std::string mode) : m_mode(std::move(mode)) {}
  BOOL InitInstance() override {
    // The argument with a blank is quoted in the command line but arrives without quotes in the
    // list.
    bool ok = m_arguments == std::vector<std::string>{"doc one.zld", "ECPA|SA:NEW_WINDOW,Intro"} &&
              m_lpCmdLine == "\"doc one.zld\" ECPA|SA:NEW_WINDOW,Intro";
    SetRegistryKey("Brightquill");
    m_pszProfileName = "Qel Player 4.9.8";
    ok = ok && WriteProfileInt("QEL", "X", 5) && GetProfileInt("QEL", "X", 0) == 5;
    SelfEndingDialog dlg;
    m_pMainWnd = &dlg;
    ok = ok && dlg.DoModal() == 1;
    m_pMainWnd = nullptr;
    // 7 means all checks held, 8 the same with InitInstance returning FALSE, 9 that a check
    // failed.
    PostQuitMessage(ok ? (m_mode == "run" ? 7 : 8) : 9);
    return m_mode == "run";
  }

 private:
  std::string m_mode;
};

const bool g_probeRan = [] {
  const char* mode = ::getenv("QEL_TEST_APP_MODE");
  if (!mode) return false;
  // main has not been called yet, so the arguments come from /proc, where each one ends with a
  // null byte.
  std::ifstream in("/proc/self/cmdline", std::ios::binary);
  std::vector<std::string> strings;
  for (std::string s; std::getline(in, s, '\0');) strings.push_back(s);
  // Filled after the list of strings is complete, since its growth could move the text these point
  // to.
  std::vector<char*> argv;
  for (std::string& s : strings) argv.push_back(s.data());
  argv.push_back(nullptr);
  ProbeApp app(mode);
  ::_exit(AfxWinMain(static_cast<int>(strings.size()), argv.data()));
}();

int RunProbe(const std::string& mode, const std::string& config) {
  pid_t pid = SpawnThisProgram({"qelplayer", "doc one.zld", "ECPA|SA:NEW_WINDOW,Intro"},
                               {"QEL_TEST_APP_MODE=" + mode, "XDG_CONFIG_HOME=" + config,
                                "QT_QPA_PLATFORM=offscreen"});
  int status = 0;
  // -1 also covers a child ended by a signal, which has no exit code.
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace

TEST(Application, StartUpRunsInitInstanceAModalDialogAndTheLoopUntilQuit) {
  EXPECT_FALSE(g_probeRan);
  ScratchFolder config;
  EXPECT_EQ(RunProbe("run", config.Path()), 7);
  EXPECT_EQ(FileText(config / "Brightquill/Qel Player 4.9.8.ini"), "[QEL]\nX=dword:5\n");
}

TEST(Application, AnInitInstanceThatFailsEndsWithTheQuitCode) {
  ScratchFolder config;
  EXPECT_EQ(RunProbe("init fails", config.Path()), 8);
}
