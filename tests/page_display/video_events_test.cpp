// A video's events reach the main window: the stop command and the video window's own
// notifications run the object's scripts through the window's page display.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "document/page_object_types.h"
#include "support/fake_object_windows.h"
#include "window_events/event_fixture.h"

namespace {

FakeVideo* g_video = nullptr;

std::unique_ptr<CVideoPart> MakeVideo(CPageObject&, CPageDisplayHost& owner, const VideoWindowSettings& settings) {
  auto video = std::make_unique<FakeVideo>(nullptr, "v");
  video->m_pOwner = &owner;
  video->m_rect = settings.rect;
  g_video = video.get();
  return video;
}

class VideoEvents : public WindowEvents {
 protected:
  VideoEvents() : video(Add(Page(0), "clip", "started=1")) {
    ObjectWindows() = {};
    ObjectWindows().video = MakeVideo;
    video.m_nType = OBJ_VIDEO;
    video.m_strContent = "clip.avi";
    video.m_nExtra3 = 4;  // no end action of 0 to 3: the video's own scripts
    Compile(video.m_scriptMouseDown, "opened=1");
    Compile(video.m_scriptEvent3, "stopped=1");
    Compile(video.m_scriptEvent4, "ended=1");
  }
  ~VideoEvents() override {
    video.m_pVideo.reset();
    ObjectWindows() = {};
  }

  CPageObject& video;
};

TEST_F(VideoEvents, StoppingAVideoWithoutEndActionRunsItsStoppedScript) {
  CPageDisplayHost* display = dlg.PageDisplay();
  ASSERT_NE(nullptr, display);
  ASSERT_TRUE(video.VideoCommand(1, display));  // play
  EXPECT_TRUE(video.VideoCommand(3, display));  // stop
  EXPECT_EQ(Number("stopped"), 1);
  video.m_nExtra3 = 1;  // an end action: no scripts
  dlg.m_evaluator.SetNumberVariable("stopped", 0);
  video.VideoCommand(1, display);
  video.VideoCommand(3, display);
  EXPECT_EQ(Number("stopped"), 0);
}

TEST_F(VideoEvents, TheVideoWindowsNotificationsRunTheObjectsScriptsWhileTheWindowExists) {
  ASSERT_TRUE(video.VideoCommand(1, dlg.PageDisplay()));
  ASSERT_NE(nullptr, g_video);
  CPageDisplayHost* owner = g_video->GetOwner();
  owner->FireObjectEvent(5, video);
  owner->FireObjectEvent(6, video);
  owner->FireObjectEvent(8, video);
  EXPECT_EQ(Number("opened"), 1);
  EXPECT_EQ(Number("started"), 1);
  EXPECT_EQ(Number("ended"), 1);
  dlg.DestroyWindow();
  owner->FireObjectEvent(7, video);
  EXPECT_EQ(Number("stopped"), -999);
}

}  // namespace
