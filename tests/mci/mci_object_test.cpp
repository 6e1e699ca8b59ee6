// The MCI page object: the command strings it sends, and a WAV device opened and closed through it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "document/page_object.h"
#include "document/page_object_types.h"
#include "platform/mci.h"
#include "support/standalone_copy.h"

namespace {

using Strings = std::vector<std::string>;

// The rectangle holds corners, not a size: 10, 20, 330, 260 is 320 wide and 240 high, which is
// what the video test expects in its put command.
void MakeMci(CPageObject& o, const std::string& name, const std::string& file) {
  o.m_nType = OBJ_MCI;
  o.m_strName = name;
  o.m_strContent = file;
  o.m_rect = RECT{10, 20, 330, 260};
}

}  // namespace

TEST(MciObject, AWaveOpensWithoutAWindowOnceAndClosesOnlyWhenOpen) {
  CPageObject o;
  MakeMci(o, "Snd", "c:\\Sounds\\Bell.WAV");
  // An object that is not open has nothing to close, so no string comes back. The last close of
  // this test gives none for the same reason.
  EXPECT_EQ(o.MciCommandStrings("close", 0), Strings{});
  EXPECT_EQ(o.MciCommandStrings("PLAY", 0), (Strings{"open c:\\Sounds\\Bell.WAV alias Snd", "play Snd"}));
  // m_nParam2 keeps whether the device is open. The first command sets it to 1, so the pause that
  // follows gets no second open in front of it, and close sets it back to 0.
  EXPECT_EQ(o.m_nParam2, 1);
  EXPECT_EQ(o.MciCommandStrings("pause", 0), Strings{"pause Snd"});
  // Case does not matter in the command word: Stop and PLAY both come out in lower case.
  EXPECT_EQ(o.MciCommandStrings("Stop", 0), Strings{"stop Snd"});
  EXPECT_EQ(o.MciCommandStrings("open", 0), Strings{});  // any other command only opens
  EXPECT_EQ(o.MciCommandStrings("close", 0), (Strings{"stop Snd", "close Snd"}));
  EXPECT_EQ(o.m_nParam2, 0);
  EXPECT_EQ(o.MciCommandStrings("close", 0), Strings{});
}

TEST(MciObject, AVideoOpensAsAHiddenChildAtTheObjectsRectangle) {
  CPageObject o;
  MakeMci(o, "Clip", "movie.avi");
  EXPECT_EQ(o.MciCommandStrings("play", 4711),
            (Strings{"open movie.avi alias Clip style child parent 4711", "put Clip window at 10 20 320 240",
                     "window Clip state hide", "play Clip"}));
  CPageObject early;
  MakeMci(early, "W", ".wav");  // ".wav" before the third character is not a wave
  // The unknown command x adds no string of its own, so the three are open, put and window. A wave
  // would give only the open.
  EXPECT_EQ(early.MciCommandStrings("x", 0).size(), 3u);
}

TEST(MciObject, AFileNameWithABlankIsQuotedAndAnEmptyOneDoesNothing) {
  CPageObject o;
  MakeMci(o, "Snd", "/media/my sounds/bell.wav");
  EXPECT_EQ(o.MciCommandStrings("play", 0), (Strings{"open \"/media/my sounds/bell.wav\" alias Snd", "play Snd"}));
  CPageObject empty;
  MakeMci(empty, "None", "");
  EXPECT_EQ(empty.MciCommandStrings("play", 0), Strings{});
  EXPECT_EQ(empty.m_nParam2, 0);
}

TEST(MciObject, ItsDeviceLivesFromTheFirstCommandToClose) {
  CTestFolder folder;
  const std::string file = folder.File("a folder/tone.wav");
  // A mono 8-bit header at 8000 samples a second (0x1F40, low byte first). The RIFF size is 36 +
  // 80 = 116, and the 80 samples of 128 are 10 ms of silence.
  std::vector<uint8_t> wave = {'R', 'I', 'F', 'F', 36 + 80, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ',
                               16, 0, 0, 0, 1, 0, 1, 0, 0x40, 0x1F, 0, 0, 0x40, 0x1F, 0, 0, 1, 0, 8, 0,
                               'd', 'a', 't', 'a', 80, 0, 0, 0};
  wave.resize(wave.size() + 80, 128);
  std::filesystem::create_directory(folder.File("a folder"));
  WriteTestFile(file, wave);
  CPageObject o;
  MakeMci(o, "ObjTone", file);
  o.MciObjectCommand(nullptr, "open");
  std::string reply;
  EXPECT_EQ(mciSendString("status ObjTone mode", &reply), 0u);
  EXPECT_EQ(reply, "stopped");
  o.MciObjectCommand(nullptr, "close");
  EXPECT_EQ(mciSendString("status ObjTone mode", &reply), MCIERR_INVALID_DEVICE_NAME);
}
