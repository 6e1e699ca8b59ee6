// Display-mode changes on a real X server whose screen offers what the test adds to it.
#include <gtest/gtest.h>

#include "platform/display_mode.h"
#include "x_client.h"
#include "xvfb_environment.h"

namespace {

// The flags mark width and height as the fields that count, so a test mode asks for nothing but a
// size.
DEVMODE Mode(DWORD width, DWORD height) { return DEVMODE{DM_PELSWIDTH | DM_PELSHEIGHT, width, height}; }

}  // namespace

TEST(DisplayMode, AnOfferedSizeIsSetAndGivenBack) {
  XClient server;
  ASSERT_TRUE(server.IsConnected());
  // Both the test and a later one on the same server start from 1024 x 768, so each change has to
  // be given back before the test ends.
  ASSERT_EQ(std::make_pair(1024, 768), server.ScreenSize());
  ASSERT_TRUE(server.AddScreenMode(800, 600));

  DEVMODE mode = Mode(800, 600);
  EXPECT_EQ(DISP_CHANGE_SUCCESSFUL, ChangeDisplaySettings(&mode, CDS_TEST));
  EXPECT_EQ(std::make_pair(1024, 768), server.ScreenSize());  // a test changes nothing

  EXPECT_EQ(DISP_CHANGE_SUCCESSFUL, ChangeDisplaySettings(&mode, CDS_FULLSCREEN));
  EXPECT_EQ(std::make_pair(800, 600), server.ScreenSize());

  // A null mode with no flags asks for the size from before the change.
  EXPECT_EQ(DISP_CHANGE_SUCCESSFUL, ChangeDisplaySettings(nullptr, 0));
  EXPECT_EQ(std::make_pair(1024, 768), server.ScreenSize());
  // Nothing left to give back.
  EXPECT_EQ(DISP_CHANGE_SUCCESSFUL, ChangeDisplaySettings(nullptr, 0));
  EXPECT_EQ(std::make_pair(1024, 768), server.ScreenSize());
}

TEST(DisplayMode, ASizeTheDisplayDoesNotOfferIsNotApplied) {
  XClient server;
  ASSERT_TRUE(server.IsConnected());
  ASSERT_TRUE(server.AddScreenMode(960, 720));
  // 640 x 480 shares no side with the offered 960 x 720, 960 x 600 shares only its width, and 1024
  // x 720 joins the width of the starting mode to the height of the added one. A match that looked
  // at width and height separately would wrongly accept the last.
  for (DEVMODE mode : {Mode(640, 480), Mode(960, 600), Mode(1024, 720)}) {
    SCOPED_TRACE(std::to_string(mode.dmPelsWidth) + "x" + std::to_string(mode.dmPelsHeight));
    EXPECT_EQ(DISP_CHANGE_BADMODE, ChangeDisplaySettings(&mode, CDS_TEST));
    EXPECT_EQ(DISP_CHANGE_BADMODE, ChangeDisplaySettings(&mode, CDS_FULLSCREEN));
    EXPECT_EQ(std::make_pair(1024, 768), server.ScreenSize());
  }
  // Two changes in a row give back the first mode.
  DEVMODE mode = Mode(960, 720);
  EXPECT_EQ(DISP_CHANGE_SUCCESSFUL, ChangeDisplaySettings(&mode, CDS_FULLSCREEN));
  mode = Mode(1024, 768);
  EXPECT_EQ(DISP_CHANGE_SUCCESSFUL, ChangeDisplaySettings(&mode, CDS_FULLSCREEN));
  mode = Mode(960, 720);
  EXPECT_EQ(DISP_CHANGE_SUCCESSFUL, ChangeDisplaySettings(&mode, CDS_FULLSCREEN));
  EXPECT_EQ(std::make_pair(960, 720), server.ScreenSize());
  EXPECT_EQ(DISP_CHANGE_SUCCESSFUL, ChangeDisplaySettings(nullptr, 0));
  EXPECT_EQ(std::make_pair(1024, 768), server.ScreenSize());
}

// The child's part: change the mode and end the process without giving it back.
int RunChild(const std::string& what) {
  // Each step that can fail has its own exit code, 10 to 13, so the parent's failed comparison
  // with 0 shows how far the child came.
  if (what != "change-mode-and-exit") return 10;
  XClient server;
  if (!server.IsConnected() || !server.AddScreenMode(800, 600)) return 11;
  DEVMODE mode = Mode(800, 600);
  if (ChangeDisplaySettings(&mode, CDS_FULLSCREEN) != DISP_CHANGE_SUCCESSFUL) return 12;
  return server.ScreenSize() == std::make_pair(800, 600) ? 0 : 13;
}

TEST(DisplayMode, TheEndOfTheProcessGivesTheModeBack) {
  XClient server;
  ASSERT_TRUE(server.IsConnected());
  // The child returns 0 only after it has seen 800 x 600 on the server, so 1024 x 768 afterwards
  // means the mode was given back, not that it never changed.
  EXPECT_EQ(0, RunChildOnTestDisplay("change-mode-and-exit"));
  EXPECT_EQ(std::make_pair(1024, 768), server.ScreenSize());
}
