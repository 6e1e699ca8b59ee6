// The MCI command strings on the toolkit's media player, with a WAV file made by the test.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/mci.h"
#include "platform/message_loop.h"
#include "platform/window.h"
#include "player/mci_command.h"
#include "support/message_log.h"
#include "support/pump_until.h"
#include "support/standalone_copy.h"
#include "support/test_process.h"
#include "support/toolkit_environment.h"
#include "support/wave_writer.h"

namespace {

// The reply starts as "not touched", so a test that expects an empty string on failure also proves
// that mciSendString cleared it. A caller that needs the error code passes a pointer; others may
// leave it out.
std::string Reply(const std::string& command, MCIERROR* error = nullptr) {
  std::string reply = "not touched";
  MCIERROR e = mciSendString(command, &reply);
  if (error) *error = e;
  return reply;
}

// The device's mode once it is no longer playing, waiting up to timeoutMs.
std::string ModeAfterPlaying(const std::string& alias, int timeoutMs) {
  std::string mode;
  // The condition stores each reply in mode, so the last one read is returned. If the time runs
  // out, that is still "playing" and the caller's comparison with "stopped" fails. An error ends
  // the wait at once, since its empty reply is not "playing" either.
  PumpMessagesUntil([&] { return (mode = Reply("status " + alias + " mode")) != "playing"; }, timeoutMs);
  return mode;
}

}  // namespace

TEST(MciReply, Readings) {
  struct Case {
    std::string reply;
    int value;
  };
  // A colon separates minutes from seconds: "1:05" is 1 * 60 + 5 = 65 and "12:3" is 12 * 60 + 3 =
  // 723, but with nothing before the colon the value is 0. Playing and stopped have negative
  // values of their own, while paused reads as 0 like an empty reply. Decimals are cut off, not
  // rounded.
  const std::vector<Case> cases = {
      {"1:05", 65}, {"12:3", 723}, {":30", 0}, {"playing", -2}, {"stopped", -1},
      {"paused", 0}, {"4711", 4711}, {"", 0}, {"12.9", 12},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadMciReply(c.reply), c.value) << c.reply;
}

TEST(MciCommand, OnlyTheFirstThisIsTheWindowsHandle) {
  // A null window is written as the handle 0.
  EXPECT_EQ(PrepareMciCommand("window <This> <This>", nullptr), "window 0 <This>");
  EXPECT_EQ(PrepareMciCommand("status x mode", nullptr), "status x mode");
}

TEST(Mci, AWaveOpensPlaysToItsEndAndCloses) {
  CTestFolder folder;
  const std::string file = folder.File("one second.wav");
  WriteTestFile(file, WriteTestWave(1000));
  // The file name contains a blank, so it has to stand in quotes to reach the player as one word.
  ASSERT_EQ(mciSendString("open \"" + file + "\" alias snd", nullptr), 0u);
  EXPECT_EQ(mciSendString("set snd time format milliseconds", nullptr), 0u);
  EXPECT_EQ(Reply("status snd ready"), "true");
  EXPECT_NEAR(ExecuteMciCommand("status snd length", nullptr), 1000, 50);
  EXPECT_EQ(Reply("status snd mode"), "stopped");
  EXPECT_EQ(mciSendString("setaudio snd volume to 500", nullptr), 0u);
  ASSERT_EQ(mciSendString("play snd", nullptr), 0u);
  // ExecuteMciCommand gives the reply as a number, and -2 is the reading of "playing".
  EXPECT_EQ(ExecuteMciCommand("status snd mode", nullptr), -2);
  EXPECT_EQ(ModeAfterPlaying("snd", 5000), "stopped");
  EXPECT_NEAR(std::stoi(Reply("status snd position")), 1000, 100);
  // Reaching the end of the wave does not close the device. Its alias is still taken, so a second
  // open under the same name is refused until the close below.
  EXPECT_EQ(mciSendString("open \"" + file + "\" alias snd", nullptr), MCIERR_DEVICE_OPEN);
  EXPECT_EQ(mciSendString("close snd", nullptr), 0u);
  MCIERROR error = 0;
  EXPECT_EQ(Reply("status snd mode", &error), "");
  EXPECT_EQ(error, MCIERR_INVALID_DEVICE_NAME);
}

TEST(Mci, PlayFromToPauseResumeSeekAndCloseAll) {
  CTestFolder folder;
  WriteTestFile(folder.File("a.wav"), WriteTestWave(2000));
  WriteTestFile(folder.File("b.wav"), WriteTestWave(500));
  ASSERT_EQ(mciSendString("open " + folder.File("a.wav") + " alias a", nullptr), 0u);
  ASSERT_EQ(mciSendString("open " + folder.File("b.wav") + " type waveaudio alias b", nullptr), 0u);
  // With wait the call returns only after the range has been played, so the mode can be checked
  // straight away without pumping messages. The position near 400, not 2000, shows that the to
  // limit was kept.
  EXPECT_EQ(mciSendString("play a from 200 to 400 wait", nullptr), 0u);
  EXPECT_EQ(Reply("status a mode"), "stopped");
  EXPECT_NEAR(std::stoi(Reply("status a position")), 400, 100);
  // The file is 2000 ms long so that pause, resume and stop still find the device playing.
  EXPECT_EQ(mciSendString("play a", nullptr), 0u);
  EXPECT_EQ(mciSendString("pause a", nullptr), 0u);
  EXPECT_EQ(Reply("status a mode"), "paused");
  EXPECT_EQ(mciSendString("resume a", nullptr), 0u);
  EXPECT_EQ(Reply("status a mode"), "playing");
  EXPECT_EQ(mciSendString("stop a", nullptr), 0u);
  EXPECT_EQ(Reply("status a mode"), "stopped");
  EXPECT_EQ(mciSendString("seek a to start", nullptr), 0u);
  // Device b was opened but never played, so its missing alias afterwards shows that close all
  // reaches idle devices too.
  EXPECT_EQ(mciSendString("close all", nullptr), 0u);
  EXPECT_EQ(mciSendString("status b mode", nullptr), MCIERR_INVALID_DEVICE_NAME);
}

TEST(Mci, MissingFilesAndLeftOutDevicesAnswerNothingAndShowNothing) {
  CMessageLogCapture log;
  CTestFolder folder;
  // The file exists, so opening it fails for what it is and not because it is missing.
  WriteTestFile(folder.File("tune.mid"), {'M', 'T', 'h', 'd'});
  for (const std::string& command : std::vector<std::string>{"open " + folder.File("missing.wav") + " alias m", "open cdaudio alias cd",
        "open " + folder.File("tune.mid") + " alias t", "open new type waveaudio alias rec", "record rec",
        "sysinfo all quantity", "info m product", "capability m can play", "status nobody mode",
        "frobnicate m", ""}) {
    // Zero would mean success, so the check below fails if a command leaves this as it is.
    MCIERROR error = 0;
    EXPECT_EQ(Reply(command, &error), "") << command;
    EXPECT_NE(error, 0u) << command;
  }
  EXPECT_TRUE(log.Messages().empty());
}

TEST(Mci, AVideoPlaysInAChildWindowOfItsParent) {
  CTestFolder folder;
  const std::string file = folder.File("clip.avi");
  int rc = -1;
  // The clip lasts one second at 10 frames a second. One frame is 100 ms, which is the tolerance
  // allowed for the length below.
  RunTool({"ffmpeg", "-loglevel", "error", "-f", "lavfi", "-i", "testsrc=duration=1:size=160x120:rate=10",
           "-c:v", "mpeg4", file},
          {}, &rc);
  ASSERT_EQ(rc, 0);
  CWnd parent;
  ASSERT_TRUE(parent.Create(nullptr, RECT{0, 0, 320, 240}));
  // The open command carries the parent as a decimal handle, so the window has to exist before the
  // string is built.
  const std::string handle = std::to_string(WindowHandleValue(&parent));
  ASSERT_EQ(mciSendString("open " + file + " alias clip style child parent " + handle, nullptr), 0u);
  EXPECT_EQ(mciSendString("put clip window at 10 20 160 120", nullptr), 0u);
  EXPECT_EQ(mciSendString("window clip state hide", nullptr), 0u);
  EXPECT_NEAR(ExecuteMciCommand("status clip length", nullptr), 1000, 100);
  EXPECT_EQ(mciSendString("play clip", nullptr), 0u);
  EXPECT_EQ(ModeAfterPlaying("clip", 5000), "stopped");
  EXPECT_EQ(mciSendString("close clip", nullptr), 0u);
  EXPECT_EQ(mciSendString("put nothing window at 1 2 3 4", nullptr), MCIERR_INVALID_DEVICE_NAME);
  parent.DestroyWindow();
}
