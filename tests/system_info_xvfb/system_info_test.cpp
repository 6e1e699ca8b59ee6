// What the script host tells scripts of the system, on an X server of 1280 x 1024 at 24 bits.
#include <gtest/gtest.h>

#include "platform/system_info.h"
#include "player/main_window_script_host.h"
#include "player/player_dlg.h"
#include "support/x_server_environment.h"

namespace {

// Registered while the program's globals are initialised, so the server is up before the first
// test runs. The size given here is the one the tests below expect, so both have to change
// together. googletest owns the environment and deletes it.
testing::Environment* const g_environment =
    testing::AddGlobalTestEnvironment(new CXServerEnvironment("test_system_info_xvfb", 1280, 1024));

TEST(SystemInfo, TheScreenItsWorkAreaAndTrueColour) {
  EXPECT_EQ((SIZE{1280, 1024}), GetScreenSize());
  // No window manager here: the work area is the whole screen.
  EXPECT_EQ((SIZE{1280, 1024}), GetWorkAreaSize());
  // A pixel of 24-bit colour takes up 32 bits on this screen, and the answer is that storage size,
  // not the colour depth.
  EXPECT_EQ(32, GetScreenBitsPerPixel());
}

TEST(SystemInfo, TheScriptHostAnswersAsWindowsWould) {
  CPlayerDlg dlg;
  CMainWindowScriptHost host(dlg);
  EXPECT_EQ((SIZE{1280, 1024}), host.GetScreenSize());
  EXPECT_EQ((SIZE{1280, 1024}), host.GetWorkAreaSize());
  EXPECT_EQ(32, host.GetScreenColors());
  EXPECT_TRUE(host.IsWindowsNT());
  int major = 0, minor = 0, build = 0;
  host.GetWindowsVersion(major, minor, build);
  // 5.1 build 2600 is the version of Windows XP, which scripts get whatever system the player runs
  // on.
  EXPECT_EQ(5, major);
  EXPECT_EQ(1, minor);
  EXPECT_EQ(2600, build);
  uint64_t total = 0, available = 0;
  host.GetMemoryStatus(total, available);
  EXPECT_GT(total, 0u);
}

TEST(SystemInfo, MemoryFromTheKernelsTable) {
  uint64_t total = 0, available = 0;
  // The table counts in units of 1024 bytes. MemAvailable is taken in preference to MemFree, so
  // the 100 kB here play no part.
  EXPECT_TRUE(ParseMemoryStatus("MemTotal:       16318456 kB\nMemFree:  100 kB\nMemAvailable:   8000000 kB\n",
                                total, available));
  EXPECT_EQ(16318456ull * 1024, total);
  EXPECT_EQ(8000000ull * 1024, available);
  // Without a MemAvailable line the free memory takes its place: 1024 kB gives 1,048,576 bytes.
  EXPECT_TRUE(ParseMemoryStatus("MemTotal: 2048 kB\nMemFree: 1024 kB\n", total, available));
  EXPECT_EQ(1024ull * 1024, available);
  // The total is required, and a table without it is refused.
  EXPECT_FALSE(ParseMemoryStatus("MemFree: 1024 kB\n", total, available));
  // These are the figures of the real machine, so just their relation can be tested.
  GetMemoryStatus(total, available);
  EXPECT_GT(total, 0u);
  EXPECT_LE(available, total);
}

}  // namespace
