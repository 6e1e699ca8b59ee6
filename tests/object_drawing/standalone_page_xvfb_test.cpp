// A stand-alone copy with one object of every plain type shows, on an X server of the test's own,
// exactly the pixels of the same page composed off screen.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/document_writer.h"
#include "support/plain_objects_sample.h"
#include "support/player_on_x_test.h"
#include "support/test_process.h"
#include "tests/object_drawing/page_fixture.h"

namespace {

constexpr int kWindowTimeoutMs = 20000;
constexpr COLORREF kColour = RGB(30, 90, 140);

class ObjectsOnX : public CPlayerOnXTest {};

// The screenshot is read as rows of three bytes per pixel without padding: at width 480, pixel (2,
// 1) starts at byte (480 + 2) * 3 = 1446. Pixels beyond the end of a short or empty screenshot
// count as differing, so a failed one cannot pass as a match.
size_t DifferingPixels(const std::vector<uint8_t>& shown, const PageCanvas& expected) {
  size_t differing = 0;
  for (int y = 0; y < expected.height; ++y)
    for (int x = 0; x < expected.width; ++x) {
      const size_t i = (size_t(y) * expected.width + x) * 3;
      if (i + 2 >= shown.size() || RGB(shown[i], shown[i + 1], shown[i + 2]) != expected.At(x, y)) ++differing;
    }
  return differing;
}

}  // namespace

TEST_F(ObjectsOnX, WindowShowsThePageComposedOffScreen) {
  const std::vector<TestObject> objects = PlainObjectsSample();
  TestDocument doc = TestDocument::Simple("Objects", 480, 320, kColour);
  // The count and the records come from the same list, and the version is the one TestPages gets
  // below, so both sides describe the same page.
  doc.pageManager.pages[0].objectCount = static_cast<uint32_t>(objects.size());
  doc.pageManager.pages[0].objectRecords = WriteObjectRecords(objects, doc.version);

  TestPages pages(objects, doc.version, kColour);
  PageCanvas expected(480, 320, {0, 0}, kColour);
  expected.Compose(pages.Manager());
  // Without this, an empty page would match an empty window and prove nothing.
  ASSERT_FALSE(expected.Ink(kColour).IsEmpty());

  const std::string exe = MakeStandaloneCopy(m_folder.File("show"), WritePlainDocument(doc));
  CTestProcess player(exe, {}, Environment());
  const unsigned long window = s_server->FindWindow(player.Pid(), kWindowTimeoutMs);
  ASSERT_NE(window, 0u) << player.Output();
  const SIZE size = s_server->ClientSize(window);
  // The comparison steps through the screenshot by the expected width, so the sizes must agree
  // first.
  ASSERT_EQ(size, (SIZE{480, 320}));
  // The player is another process: its first paint may come a little later.
  size_t differing = 0;
  // Up to 50 tries with pauses of 100 ms, about five seconds besides the screenshots themselves.
  for (int attempt = 0; attempt < 50; ++attempt) {
    differing = DifferingPixels(s_server->Screenshot(window, size), expected);
    if (differing == 0) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  // Both images are kept only on a mismatch, for comparing by eye.
  if (differing) {
    s_server->Screenshot(window, size, m_temp.File("shown.png"));
    expected.bitmap.SavePng(m_temp.File("expected.png"));
  }
  EXPECT_EQ(differing, 0u);
  ASSERT_TRUE(s_server->RequestClose(window));
  ASSERT_TRUE(player.WaitForExit(10000));
  EXPECT_EQ(player.ExitCode(), 0);
}
