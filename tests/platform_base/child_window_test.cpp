// A child window goes with its parent, as on Windows: it no longer exists and its own end is safe.
#include <gtest/gtest.h>

#include "platform/window.h"

TEST(ChildWindow, GoesWithItsParent) {
  CWnd child;
  {
    CWnd parent;
    ASSERT_TRUE(parent.Create(nullptr, RECT{0, 0, 100, 100}));
    ASSERT_TRUE(child.Create(&parent, RECT{10, 10, 50, 50}));
    EXPECT_EQ(child.SetTimer(5, 100), 5u);
    parent.DestroyWindow();
  }
  EXPECT_FALSE(child.IsWindow());
  EXPECT_EQ(child.SetTimer(5, 100), 0u);
  child.DestroyWindow();
}
