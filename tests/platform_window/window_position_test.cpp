#include <gtest/gtest.h>

#include "platform/window.h"

// The offscreen platform's screen is 800 x 800 pixels, all of it work area.
TEST(WindowPosition, CentredOnTheScreenAndKeptOnIt) {
  struct Case {
    SIZE size;
    POINT expected;
  } cases[] = {
      {{200, 100}, {300, 350}},
      {{201, 101}, {299, 349}},  // the odd pixel goes to the right and bottom
      {{1000, 900}, {0, 0}},     // larger than the screen: its top-left corner stays on it
  };
  for (const Case& c : cases) {
    CWnd wnd;
    ASSERT_TRUE(wnd.Create(nullptr, RECT{5, 5, 5 + c.size.cx, 5 + c.size.cy}));
    wnd.ModifyStyle(WS_CAPTION, 0);
    wnd.CenterWindow();
    RECT r;
    wnd.GetWindowRect(&r);
    EXPECT_EQ(c.expected, POINT({r.left, r.top})) << c.size.cx << "x" << c.size.cy;
    EXPECT_EQ(c.size, SIZE({r.Width(), r.Height()}));
  }
}

TEST(WindowPosition, AChildIsCentredInItsParent) {
  CWnd parent, child;
  ASSERT_TRUE(parent.Create(nullptr, RECT{100, 100, 400, 300}));
  ASSERT_TRUE(child.Create(&parent, RECT{0, 0, 100, 50}));
  child.CenterWindow();
  POINT origin{0, 0};
  child.ClientToScreen(&origin);
  parent.ScreenToClient(&origin);
  EXPECT_EQ(POINT({100, 75}), origin);
}
