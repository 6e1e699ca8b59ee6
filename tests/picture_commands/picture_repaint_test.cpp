// What the picture commands repaint: the transforms add to the run's rectangle, painted when the
// script ends; ReplaceImage and ImageOpacity invalidate at once, so a wait in the script paints.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "picture_commands_fixture.h"
#include "platform/message_loop.h"
#include "support/pump_until.h"

namespace {

class PictureRepaint : public PictureCommandsTest {
 protected:
  void SetUp() override {
    PictureCommandsTest::SetUp();
    if (HasFatalFailure()) return;
    m_dlg.ShowWindow(SW_SHOW);
    // The first paint, with a generous deadline for a loaded machine.
    ASSERT_TRUE(PumpMessagesUntil([&] { return !m_dlg.boxes.empty(); }));
  }
};

RECT Union(const RECT& a, const RECT& b) {
  return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
              std::max(a.bottom, b.bottom)};
}

// Grown by 1 pixel on every side, as the end of a run does, and held to the client area.
RECT GrownInClient(const RECT& r, const RECT& client) {
  return RECT{std::max(r.left - 1, client.left), std::max(r.top - 1, client.top),
              std::min(r.right + 1, client.right), std::min(r.bottom + 1, client.bottom)};
}

TEST_F(PictureRepaint, TransformsPaintTheAreaBeforeAndAfterOrAfterWhenTheScriptEnds) {
  enum Area { kNone, kAfter, kBeforeAndAfter };
  struct Case {
    const char* script;
    const char* object;
    Area area;
  } cases[] = {
      {"SetImageOrigin(\"Pic\",\"5,6\")", "Pic", kNone},
      {"ResizeImage(\"Pic\",\"20,10\")", "Pic", kBeforeAndAfter},
      {"ResizeImage(\"Pic\",\"200,100\")", "Pic", kBeforeAndAfter},
      {"RestoreImage(\"Pic\")", "Pic", kBeforeAndAfter},
      {"ZoomImageView(\"Pic\",\"50\")", "Pic", kBeforeAndAfter},
      {"RotateImageTo(\"Pic\",\"90\")", "Pic", kBeforeAndAfter},
      {"ScrollImageView(\"Plain\",\"-30,-10\")", "Plain", kAfter},
      {"UseImageBkgColor(\"Spot\",\"1\")", "Spot", kAfter},
      {"SetImageBkgColor(\"Spot\",\"1,2,3\")", "Spot", kAfter},
  };
  RECT client;
  m_dlg.GetClientRect(&client);
  for (const Case& c : cases) {
    m_dlg.UpdateWindow();
    m_dlg.boxes.clear();
    const RECT before = Object(c.object).m_rect;
    Run(c.script);
    const RECT after = Object(c.object).m_rect;
    m_dlg.UpdateWindow();
    if (c.area == kNone) {
      EXPECT_TRUE(m_dlg.boxes.empty()) << c.script;
      continue;
    }
    ASSERT_EQ(m_dlg.boxes.size(), 1u) << c.script;
    const RECT expected = GrownInClient(c.area == kAfter ? after : Union(before, after), client);
    EXPECT_EQ(m_dlg.boxes[0], expected) << c.script;
  }
}

// A wait in the script paints what was invalidated at once; the end of the run paints later.
TEST_F(PictureRepaint, ReplaceImageAndImageOpacityPaintAtOnce) {
  m_temp.Write("new.bmp", SolidBmp(30, 10, 255, 0, 0));
  struct Case {
    const char* script;
    std::vector<RECT> boxes;  // painted while the script waited
  } cases[] = {
      {"ReplaceImage(\"Pic\",\"<Temp>new.bmp\")", {RECT{10, 20, 110, 70}}},
      {"ReplaceImage(\"Spot\",\"\")", {RECT{10, 100, 60, 140}}},
      {"ReplaceImage(\"Two::Spot\",\"\")", {}},  // another page: nothing at once
      {"ImageOpacity(\"Pic\",\"20\")", {RECT{9, 19, 111, 71}}},
  };
  for (const Case& c : cases) {
    m_dlg.UpdateWindow();
    m_dlg.boxes.clear();
    Run(std::string(c.script) + "\nPause(\"1\")");
    EXPECT_EQ(m_dlg.boxes, c.boxes) << c.script;
  }
}

}  // namespace
