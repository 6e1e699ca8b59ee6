// Video commands against a fake video window: the window made by the first command with the
// object's settings, what each command asks of it, and the commands that change nothing.
#include <gtest/gtest.h>

#include "document/page_object.h"
#include "document/page_object_types.h"
#include "document/page_timers.h"
#include "recording_page_host.h"
#include "support/fake_object_windows.h"

namespace {

// Sends numbered commands to a video object through VideoCommand and checks the answer, the
// object's rectangle and what the window and the host were told. The fixture installs MakeVideo as
// the factory for video windows, and the first command that needs a window calls it. The fake
// window writes its calls to g_log, while the host records notifications, timers and invalidated
// areas. The globals carry results out of the factory, so SetUp clears the log and the window
// pointer before each test.
WindowLog g_log;
VideoWindowSettings g_settings;
// Not an owner: the object holds the window in m_pVideo, so this pointer is good only until that
// is reset or the window is closed.
FakeVideo* g_video = nullptr;

std::unique_ptr<CVideoPart> MakeVideo(CPageObject&, CPageDisplayHost& owner, const VideoWindowSettings& settings) {
  g_settings = settings;
  auto video = std::make_unique<FakeVideo>(&g_log, "v");
  // The window remembers its host, which is how closing can report to it when the command itself
  // is given none.
  video->m_pOwner = &owner;
  video->m_rect = settings.rect;
  g_video = video.get();
  return video;
}

class VideoCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The factory table is shared by the whole program, so it is emptied before and after each
    // test.
    ObjectWindows() = {};
    ObjectWindows().video = MakeVideo;
    g_log.clear();
    g_video = nullptr;
    video.m_nType = OBJ_VIDEO;
    video.m_strName = "clip";
    video.m_rect = {10, 20, 110, 100};
    video.m_strContent = "clip.avi";
  }
  void TearDown() override { ObjectWindows() = {}; }

  // Declared before the object, so that it is destroyed later: the object's window still points to
  // the host.
  RecordingPageHost host;
  CPageObject video;
};

TEST_F(VideoCommandTest, TheFirstCommandMakesTheWindowFromTheObjectsSettings) {
  video.m_nExtra4 = 1;   // sound on
  video.m_nExtra5 = 1;   // loop
  // The rate is kept in thousandths, so 1500 becomes 1.5.
  video.m_nExtra6 = 1500;
  video.m_nExtra3 = 7;   // no end action of 0 to 3: the video's scripts
  CPageObject::VideoArgument arg;
  EXPECT_FALSE(video.VideoCommand(9, nullptr, &arg));  // no window and no main window
  EXPECT_EQ(nullptr, g_video);
  EXPECT_TRUE(video.VideoCommand(9, &host, &arg));
  ASSERT_NE(nullptr, g_video);
  EXPECT_EQ(video.m_rect, g_settings.rect);
  EXPECT_FALSE(g_settings.mute);
  EXPECT_TRUE(g_settings.loop);
  EXPECT_DOUBLE_EQ(1.5, g_settings.rate);
  EXPECT_EQ(4, g_settings.endAction);
  video.m_nExtra3 = 2;
  // The settings are handed over when a window is made, so the old one has to go before the new
  // end action can show.
  video.m_pVideo.reset();
  video.VideoCommand(9, &host, &arg);
  EXPECT_EQ(2, g_settings.endAction);
}

TEST_F(VideoCommandTest, CommandsThatChangeNothing) {
  ASSERT_TRUE(video.VideoCommand(17, &host));
  const RECT before = video.m_rect;
  // A size with a side that is zero, negative or absent is accepted as a command but leaves the
  // rectangle alone.
  for (const char* size : {"0,50", "50,0", "", "-3,40"}) {
    CPageObject::VideoArgument arg;
    arg.text = size;
    EXPECT_TRUE(video.VideoCommand(10, &host, &arg)) << size;
    EXPECT_EQ(before, video.m_rect) << size;
  }
  // Commands 0 and 17 are accepted in these tests; their outer neighbours 18 and -1 are refused.
  EXPECT_FALSE(video.VideoCommand(18, &host));
  EXPECT_FALSE(video.VideoCommand(-1, &host));
  // The window object is still there but reports no window, and that is enough to refuse the
  // command.
  g_video->m_bWindow = false;
  EXPECT_FALSE(video.VideoCommand(2, &host));
  EXPECT_TRUE(g_log.empty());
}

TEST_F(VideoCommandTest, SizeIsEvaluatedAndSetAtTheObjectsCorner) {
  video.VideoCommand(17, &host);
  g_video->m_nState = 5;
  CPageObject::VideoArgument arg;
  arg.text = "w,40";
  EXPECT_TRUE(video.VideoCommand(10, &host, &arg));
  // Here w evaluates to 30, so the right side is 10 + 30 and the bottom 20 + 40; the top left
  // corner stays.
  EXPECT_EQ((RECT{10, 20, 40, 60}), video.m_rect);
  EXPECT_EQ(video.m_rect, g_video->m_rect);
  EXPECT_EQ((WindowLog{"v size 30 40"}), g_log);
  arg = {};
  EXPECT_TRUE(video.VideoCommand(11, &host, &arg));
  EXPECT_EQ(0, arg.width);  // the video's own size, from the window
  // In state 4 the answer comes from the size set above, 30 by 40, and not from the video itself.
  g_video->m_nState = 4;
  EXPECT_TRUE(video.VideoCommand(11, &host, &arg));
  EXPECT_EQ(30, arg.width);
  EXPECT_EQ(40, arg.height);
}

TEST_F(VideoCommandTest, PlayOpensAnEmptyWindowAndPausePlaysOn) {
  EXPECT_TRUE(video.VideoCommand(1, &host));
  // The order counts: the file is opened and started before the window is shown.
  EXPECT_EQ((WindowLog{"v open expanded clip.avi 0", "v play", "v full screen 0", "v show show"}), g_log);
  EXPECT_EQ(&video, host.videoObject);
  EXPECT_EQ((std::vector<std::string>{"video info clip", "video time clip"}), host.calls);
  g_log.clear();
  EXPECT_TRUE(video.VideoCommand(1, &host));  // playing already
  EXPECT_TRUE(g_log.empty());
  video.VideoCommand(2, &host);
  video.VideoCommand(2, &host);
  EXPECT_EQ((WindowLog{"v pause toggle", "v pause toggle"}), g_log);
  // Two toggles cancel out, so the video is playing again.
  EXPECT_EQ(2, g_video->m_nState);
}

TEST_F(VideoCommandTest, StopFiresTheStoppedScriptOnlyForTheVideosOwnScripts) {
  for (int endAction : {4, 1}) {
    // Drops the window so that the next play makes one with the new end action.
    video.m_pVideo.reset();
    host.calls.clear();
    video.m_nExtra3 = endAction;
    video.VideoCommand(1, &host);
    // Removes what play reported, so that only the stop is compared.
    host.calls.clear();
    EXPECT_TRUE(video.VideoCommand(3, &host));
    EXPECT_EQ(0, g_video->m_nState);
    EXPECT_EQ(endAction == 4 ? std::vector<std::string>{"event 7 clip"} : std::vector<std::string>{}, host.calls);
    EXPECT_TRUE(video.VideoCommand(3, &host));  // stopped already
    // The second stop succeeds but must not fire the script again, so the count stays at 1 or 0.
    EXPECT_EQ(endAction == 4 ? 1u : 0u, host.calls.size());
  }
}

TEST_F(VideoCommandTest, CloseReleasesTheWindowAndTellsItsOwner) {
  video.VideoCommand(1, &host);
  host.calls.clear();
  // Set by hand, so that closing has a timer to kill.
  host.SetTimer(kVideoTimeTimer, 500);
  g_log.clear();
  // Closing comes from a page being left, without a main window: the window's owner is told.
  EXPECT_TRUE(video.VideoCommand(4, nullptr));
  EXPECT_EQ((WindowLog{"v close", "v show hide", "v"}), g_log);
  EXPECT_FALSE(video.m_pVideo);
  EXPECT_TRUE(video.m_bHidden);
  EXPECT_EQ(nullptr, host.videoObject);
  EXPECT_EQ(0u, host.timers.count(kVideoTimeTimer));
  EXPECT_EQ((std::vector<std::string>{"update", "video info clip blank", "video time clip blank"}), host.calls);
}

TEST_F(VideoCommandTest, LoadTakesTheWindowsRectangleWhenTheFileOpens) {
  video.VideoCommand(17, &host);
  CPageObject::VideoArgument arg;
  arg.text = "other.avi";
  g_video->m_bOpens = false;
  // A file that does not open still counts as a handled command, but nothing is resized or
  // redrawn.
  EXPECT_TRUE(video.VideoCommand(0, &host, &arg));
  EXPECT_EQ((RECT{10, 20, 110, 100}), video.m_rect);
  EXPECT_TRUE(host.invalidated.empty());
  g_video->m_bOpens = true;
  g_video->m_videoSize = {320, 40};
  EXPECT_TRUE(video.VideoCommand(0, &host, &arg));
  EXPECT_EQ((RECT{10, 20, 330, 60}), video.m_rect);
  // The redrawn area covers the old and the new rectangle: 330 is the new right side and 100 the
  // old bottom, which the lower video no longer reaches.
  EXPECT_EQ((std::vector<RECT>{{10, 20, 330, 100}}), host.invalidated);
  // The calls were never cleared, so this also shows that the failed load reported nothing.
  EXPECT_EQ((std::vector<std::string>{"video info clip"}), host.calls);
}

}  // namespace
