// An animated GIF in a stand-alone copy on an X server of the test's own: its three frames come in
// turn, one frame delay apart.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "support/document_writer.h"
#include "support/gif_writer.h"
#include "support/object_record_writer.h"
#include "support/player_on_x_test.h"
#include "support/test_process.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWindowTimeoutMs = 20000;
constexpr COLORREF kPage = RGB(255, 255, 255);
const COLORREF kFrames[3] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)};

// 40 x 40, one solid frame of each colour, each shown for delay hundredths of a second.
std::vector<uint8_t> ThreeFrameGif(uint16_t delay) {
  CTestGif gif(40, 40, {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255});
  for (uint8_t index = 0; index < 3; ++index) {
    TestGifImage image;
    image.width = image.height = 40;
    image.minCodeSize = 2;
    image.pixels.assign(40 * 40, index);
    gif.Control(1, delay).Image(image);
  }
  return gif.Trailer().Block();
}

int FrameOf(COLORREF colour) {
  for (int i = 0; i < 3; ++i)
    if (kFrames[i] == colour) return i;
  return -1;
}

struct Change {
  int frame;
  Clock::time_point at;
};

class GifOnX : public CPlayerOnXTest {};

}  // namespace

TEST_F(GifOnX, ACopysThreeFrameGifShowsItsFramesInTurnOneDelayApart) {
  TestObject gif;
  gif.type = 16;
  gif.name = "Spinner";
  gif.rect = RECT{20, 20, 60, 60};
  gif.params[0] = 3;     // frames
  gif.options[1] = 1;    // animated from the page's start
  gif.options[2] = 1;    // looping
  gif.extras[3] = 100;   // speed in percent
  gif.timerId = 10;
  gif.gifBlock = ThreeFrameGif(10);
  TestDocument doc = TestDocument::Simple("Animated", 200, 150, kPage);
  doc.pageManager.pages[0].objectCount = 1;
  doc.pageManager.pages[0].objectRecords = WriteObjectRecords({gif}, doc.version);

  const std::string exe = MakeStandaloneCopy(m_folder.File("gif"), WritePlainDocument(doc));
  CTestProcess player(exe, {}, Environment());
  const unsigned long window = s_server->FindWindow(player.Pid(), kWindowTimeoutMs);
  ASSERT_NE(window, 0u) << player.Output();

  // Two whole rounds of frames after the first one seen, or a generous deadline.
  std::vector<Change> changes;
  const Clock::time_point end = Clock::now() + std::chrono::seconds(30);
  while (changes.size() < 7 && Clock::now() < end) {
    const int frame = FrameOf(s_server->WindowPixel(window, 40, 40));
    if (frame >= 0 && (changes.empty() || changes.back().frame != frame)) changes.push_back({frame, Clock::now()});
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_EQ(changes.size(), 7u) << player.Output();
  for (size_t i = 1; i < changes.size(); ++i)
    EXPECT_EQ(changes[i].frame, (changes[i - 1].frame + 1) % 3) << "change " << i;
  // Frames never come sooner than their delay of 100 ms (a loaded machine may make them later).
  const auto span = std::chrono::duration_cast<std::chrono::milliseconds>(changes.back().at - changes[1].at);
  EXPECT_GE(span.count(), 5 * 90);
  EXPECT_EQ(s_server->WindowPixel(window, 10, 10), kPage);

  ASSERT_TRUE(s_server->RequestClose(window));
  ASSERT_TRUE(player.WaitForExit(10000));
  EXPECT_EQ(player.ExitCode(), 0);
}
