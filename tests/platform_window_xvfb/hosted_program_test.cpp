// Hosted programs on a real X server: the test's own client (hosted_test_client.cpp) started with
// an argument vector, adopted into the object's rectangle, then closed politely or killed; a
// program without a window leaves the host showing "Open" and ends with it.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <fstream>
#include <sstream>

#include "objects/app_host_wnd.h"
#include "platform/message_loop.h"
#include "platform/window.h"
#include "platform/window_qt.h"
#include "support/polling.h"
#include "support/standalone_copy.h"
#include "support/window_exposure.h"
#include "screen_settle.h"
#include "xvfb_environment.h"

namespace {

constexpr QRgb kClientGreen = 0x00FF00;

class MainWindow : public CWnd {
 public:
  MainWindow() {
    Create(nullptr, RECT{0, 0, 400, 300});
    ModifyStyle(WS_CAPTION, 0);
  }
  void OnPaint() override { WindowPaintBuffer(*this).fill(qRgb(220, 0, 0)); }
};

// The client's record file while a test starts it; the variable goes again with the test.
class ClientRecord {
 public:
  ClientRecord() { ::setenv("QEL_HOSTED_TEST_CLIENT", m_folder.File("record").c_str(), 1); }
  ~ClientRecord() { ::unsetenv("QEL_HOSTED_TEST_CLIENT"); }
  std::vector<std::string> Lines() const {
    std::ifstream in(m_folder.File("record"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

 private:
  CTestFolder m_folder;
};

bool ProcessGone(pid_t pid) { return ::kill(pid, 0) != 0; }

HostedProgramSettings Client(const std::string& parameter) {
  HostedProgramSettings s;
  s.program = "/proc/self/exe";
  s.parameter = parameter;
  s.rect = RECT{50, 40, 250, 140};
  return s;
}

TEST(HostedProgram, TheClientGetsItsParameterWholeShowsInTheRectangleAndClosesPolitely) {
  MainWindow main;
  ShowAndWaitForExposure(main);
  ClientRecord record;
  CAppHostWnd host;
  ASSERT_TRUE(host.Launch(Client("a b;c"), &main));
  const pid_t pid = host.ProcessId();
  ASSERT_GT(pid, 0);
  EXPECT_EQ(record.Lines(), (std::vector<std::string>{"a b;c"}));
  Settle();
  EXPECT_EQ(ScreenPixel(52, 42), kClientGreen);
  EXPECT_EQ(ScreenPixel(247, 137), kClientGreen);
  EXPECT_NE(ScreenPixel(48, 38), kClientGreen);
  EXPECT_NE(ScreenPixel(252, 142), kClientGreen);
  // Clicked while its window is there, the host starts nothing new.
  EXPECT_FALSE(host.Launch(Client("again"), &main));
  EXPECT_EQ(host.ProcessId(), pid);

  EXPECT_TRUE(host.CloseApp());
  EXPECT_EQ(record.Lines(), (std::vector<std::string>{"a b;c", "closed"}));
  EXPECT_TRUE(ProcessGone(pid));
}

TEST(HostedProgram, TerminateKillsTheProgramAndTheMenuBarIsCroppedAway) {
  MainWindow main;
  ShowAndWaitForExposure(main);
  ClientRecord record;
  CAppHostWnd host;
  HostedProgramSettings s = Client("");
  s.menuBar = TRUE;
  s.cropBottom = 5;
  ASSERT_TRUE(host.Launch(s, &main));
  EXPECT_EQ(host.AppPlacement(), (RECT{0, -19, 200, 105}));
  const pid_t pid = host.ProcessId();
  host.Terminate();
  Eventually([&] { return ProcessGone(pid); });
  EXPECT_TRUE(ProcessGone(pid));
  EXPECT_EQ(record.Lines(), std::vector<std::string>{});  // no arguments, and no polite close
}

TEST(HostedProgram, AProgramWithoutAWindowLeavesOpenAndEndsWithItsObject) {
  MainWindow main;
  ShowAndWaitForExposure(main);
  pid_t pid = -1;
  {
    CAppHostWnd host;
    HostedProgramSettings s;
    s.program = "/bin/sleep";
    s.parameter = "30";
    s.rect = RECT{50, 40, 250, 140};
    EXPECT_FALSE(host.Launch(s, &main));
    pid = host.ProcessId();
    ASSERT_GT(pid, 0);
    EXPECT_FALSE(ProcessGone(pid));
    EXPECT_TRUE(host.IsWindow());
  }
  Eventually([&] { return ProcessGone(pid); });
  EXPECT_TRUE(ProcessGone(pid));
}

}  // namespace
