/*
 * Checks that on the offscreen platform mode changes are refused, even to the current size, while
 * a null mode succeeds and unknown metrics give 0.
 */
#include <gtest/gtest.h>

#include "platform/display_mode.h"

TEST(DisplayMode, WithoutX11NothingChangesAndTheScreenIsTheToolkits) {
  DEVMODE mode{DM_PELSWIDTH | DM_PELSHEIGHT, 800, 800};  // even the offscreen screen's own size
  EXPECT_EQ(DISP_CHANGE_BADMODE, ChangeDisplaySettings(&mode, CDS_TEST));
  EXPECT_EQ(DISP_CHANGE_BADMODE, ChangeDisplaySettings(&mode, CDS_FULLSCREEN));
  EXPECT_EQ(DISP_CHANGE_SUCCESSFUL, ChangeDisplaySettings(nullptr, 0));
  EXPECT_EQ(800, GetSystemMetrics(SM_CXSCREEN));  // the offscreen platform's screen
  EXPECT_EQ(800, GetSystemMetrics(SM_CYSCREEN));
  EXPECT_EQ(0, GetSystemMetrics(99));
}
