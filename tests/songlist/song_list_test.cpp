// Song lists from list files and folder scans, whole text files, and the last chosen path.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/message_loop.h"
#include "player/player_app.h"
#include "player/player_dlg.h"
#include "support/message_log.h"
#include "support/standalone_copy.h"

namespace fs = std::filesystem;

namespace {

// Creates missing parent folders and writes the text byte for byte, so CR LF pairs and zero bytes
// reach the file unchanged.
void Write(const std::string& path, const std::string& text) {
  fs::create_directories(fs::path(path).parent_path());
  WriteTestFile(path, std::vector<uint8_t>(text.begin(), text.end()));
}

// The start value of -99 is no result expected here, so an unset variable cannot pass for a real
// one.
double Number(CPlayerDlg& dlg, const std::string& name) {
  double value = -99;
  EXPECT_TRUE(dlg.m_evaluator.GetNumberVariable(name, value)) << name;
  return value;
}

class SongList : public testing::Test {
 protected:
  std::string Lists() const { return m_folder.Path() + "/lists/"; }
  CTestFolder m_folder;
  CMessageLogCapture m_log;
  // Declared after the log, so the capture is in place before the dialog is built and until it is
  // gone.
  CPlayerDlg m_dlg;
};

// An empty type leaves the choice to the file's extension. A given type overrides it in either
// case: "x.txt" with "m3u" is read as an M3U list, and "y.pls" with "TXT" as plain lines. Relative
// entries get the list's folder in front, while names with a drive letter or a leading slash stay
// as they are. Plain lists add no folder and keep the empty entry after a final CR LF.
TEST_F(SongList, ListFilesGiveTheirEntries) {
  struct Case {
    std::string file, type, text;
    std::vector<std::string> entries;  // "@" stands for the list's folder
  } cases[] = {
      {"a.pls", "", "[playlist]\r\nFile1=song.mp3\r\nTitle1=Song\r\nNumberOfEntries=1\r\n", {"@song.mp3"}},
      {"b.pls", "", "File2=F:\\x.wav\r\nFile3=/m/x.wav\r\nFile=\r\nFileNoEquals\r\n", {"F:\\x.wav", "/m/x.wav", "@"}},
      {"a.m3u", "", "#EXTM3U\r\n#EXTINF:123,Title\r\na.mp3", {"@a.mp3"}},
      // The empty line that follows a last "#EXTINF:" line ended by CR LF is an entry.
      {"c.m3u", "", "#EXTINF:1,x\r\na.mp3\r\n#EXTINF:2,y\r\n", {"@a.mp3", "@"}},
      {"d.m3u", "", "#EXTINF:1,x\r\na.mp3\r\n#EXTINF:2,y", {"@a.mp3"}},
      // Without "#EXTINF:" every non-empty line.
      {"x.m3u", "", "a.mp3\r\n\r\nb.mp3\r\n", {"@a.mp3", "@b.mp3"}},
      {"x.txt", "m3u", "#EXTINF:1,x\r\nsong\r\nother\r\n", {"@song"}},
      {"y.pls", "TXT", "File1=a\r\n", {"File1=a", ""}},
      {"z.m3l", "", "a\r\n\r\nb", {"@a", "@b"}},
      {"plain.lst", "", "a\r\nb\r\n", {"a", "b", ""}},
      // A lone LF ends no line; a zero byte ends the text.
      {"lf.m3l", "", "a\nb", {"@a\nb"}},
      {"nul.m3l", "", std::string("a\r\nb\0c\r\nd", 9), {"@a", "@b"}},
  };
  // One dialog serves all cases, so each load must also replace the entries of the one before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Write(Lists() + c.file, c.text);
    m_dlg.LoadSongList(Lists() + c.file, c.type);
    std::vector<std::string> expected;
    for (std::string e : c.entries) {
      if (!e.empty() && e[0] == '@') e = Lists() + e.substr(1);
      expected.push_back(e);
    }
    EXPECT_EQ(m_dlg.m_songList, expected);
    // The published count includes empty entries: "plain.lst" with two lines and a final CR LF
    // gives 3.
    EXPECT_EQ(Number(m_dlg, "CBK_NumInList"), static_cast<double>(expected.size()));
  }
  EXPECT_TRUE(m_log.Messages().empty());
}

TEST_F(SongList, TooBigMissingOrNotAFileGivesAnEmptyUnpublishedList) {
  // The largest size accepted, one byte below 1048576. Without a line end the whole file is one
  // entry, with the folder in front.
  Write(Lists() + "big.m3l", std::string(1048575, 'a'));
  m_dlg.LoadSongList(Lists() + "big.m3l", "");
  ASSERT_EQ(m_dlg.m_songList.size(), 1u);
  EXPECT_EQ(m_dlg.m_songList[0].size(), Lists().size() + 1048575);

  Write(Lists() + "bigger.m3l", std::string(1048576, 'a'));
  // A value that no load here would publish. It must still stand after each failure, although the
  // list itself is emptied.
  m_dlg.m_evaluator.SetNumberVariable("CBK_NumInList", 7);
  m_dlg.LoadSongList(Lists() + "bigger.m3l", "");
  EXPECT_TRUE(m_dlg.m_songList.empty());
  EXPECT_EQ(m_log.Texts(), std::vector<std::string>{"The list file is too big"});
  EXPECT_EQ(Number(m_dlg, "CBK_NumInList"), 7);

  // Opening a pipe for reading normally waits until something opens it for writing, so a load that
  // did not turn it down would hang the test.
  ASSERT_EQ(::mkfifo((Lists() + "pipe.m3l").c_str(), 0600), 0);
  m_dlg.m_songList = {"old"};
  m_dlg.LoadSongList(Lists() + "pipe.m3l", "");  // returns at once
  EXPECT_TRUE(m_dlg.m_songList.empty());
  // The path is the folder itself, which has no extension, so the type is given.
  m_dlg.LoadSongList(Lists(), "M3L");
  m_dlg.LoadSongList(Lists() + "missing.m3l", "");
  EXPECT_TRUE(m_dlg.m_songList.empty());
  EXPECT_EQ(Number(m_dlg, "CBK_NumInList"), 7);
  // Only the oversized file is reported; the pipe, the folder and the missing file fail silently.
  EXPECT_EQ(m_log.Texts().size(), 1u);
}

class FolderScan : public SongList {
 protected:
  void SetUp() override {
    // The files are empty because only names count. Mixed case tests the comparison and the order,
    // and "z.wave" shows that "wav" must match the whole extension.
    for (const char* name : {"X.MP3", "y.wav", "z.wave", "b/a.mp3", "b/c/d.MP3", "B2/e.wav", "noext", ".mp3"})
      Write(Root() + "/" + name, "");
  }
  std::string Root() const { return m_folder.Path() + "/music"; }
  // Clears the list first so that each scan is judged alone, and cuts the root and its slash off
  // the results.
  std::vector<std::string> Scan(const std::string& extensions) {
    m_dlg.m_songList.clear();
    m_dlg.AddFolderToSongList(Root(), extensions);
    std::vector<std::string> names;
    for (const std::string& path : m_dlg.m_songList) names.push_back(path.substr(Root().size() + 1));
    return names;
  }
};

TEST_F(FolderScan, TakesTheListedExtensionsDepthFirstInNameOrder) {
  using V = std::vector<std::string>;
  // The "*." and the blank after the comma are ignored. Files and folders are sorted together
  // without regard to case, so "b" comes before "B2" and both before "X.MP3".
  EXPECT_EQ(Scan("*.mp3, wav"), (V{".mp3", "b/a.mp3", "b/c/d.MP3", "B2/e.wav", "X.MP3", "y.wav"}));
  // An empty item ends the extension list, so the wav behind it is not taken.
  EXPECT_EQ(Scan("mp3,,wav"), (V{".mp3", "b/a.mp3", "b/c/d.MP3", "X.MP3"}));
  const V all{".mp3", "b/a.mp3", "b/c/d.MP3", "B2/e.wav", "noext", "X.MP3", "y.wav", "z.wave"};
  // A name that begins with "." still has an extension: the full path's last "." counts.
  for (const char* any : {"", "*", "*.*"}) EXPECT_EQ(Scan(any), all) << any;
  EXPECT_EQ(Number(m_dlg, "CBK_NumInList"), 8);
}

TEST_F(FolderScan, PublishesAfterEachFileAndEndsALinkLoop) {
  // Both links lead back to a folder that the scan is already inside, the root and "b". Following
  // them would never end, so neither adds an entry.
  fs::create_directory_symlink(Root(), Root() + "/b/c/up");
  fs::create_directory_symlink(Root() + "/b", Root() + "/b/c/side");
  EXPECT_EQ(Scan("wav"), (std::vector<std::string>{"B2/e.wav", "y.wav"}));
  EXPECT_EQ(Number(m_dlg, "CBK_NumInList"), 2);
  // A folder reached through a link that is not on the way down is scanned.
  fs::create_directory_symlink(Root() + "/B2", Root() + "/b/link2");
  // "B2" is not on the way down to "link2", so its file appears twice, once under each path.
  EXPECT_EQ(Scan("wav"), (std::vector<std::string>{"b/link2/e.wav", "B2/e.wav", "y.wav"}));
  m_dlg.m_songList.clear();
  m_dlg.AddFolderToSongList(Root() + "/missing", "");
  EXPECT_TRUE(m_dlg.m_songList.empty());
}

// Closes the main window when its message arrives, as a click on the close box could while the
// scan handles messages.
class Closer : public CWnd {
 public:
  explicit Closer(CWnd& target) : m_target(target) {}
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_APP) m_target.DestroyWindow();
    return CWnd::WindowProc(message, wParam, lParam);
  }

 private:
  CWnd& m_target;
};

TEST_F(FolderScan, EndsWhenTheWindowClosesMeanwhile) {
  // The dialog needs a real window here, since closing it is what ends the scan.
  ASSERT_TRUE(m_dlg.Create(nullptr, RECT{0, 0, 100, 100}));
  Closer closer(m_dlg);
  ASSERT_TRUE(closer.Create(nullptr, RECT{0, 0, 10, 10}));
  // Posted and not sent, so the message waits in the queue until the scan handles messages.
  closer.PostMessage(WM_APP);
  // Without the closing, an empty filter would list all eight files. Messages are handled after
  // the first one, and the scan then stops with that entry kept.
  EXPECT_EQ(Scan(""), std::vector<std::string>{".mp3"});
}

TEST_F(SongList, ReadTextFileReadsUpToTheFirstZeroByte) {
  std::string text(1048575, 'x');
  // The zero byte is at index 1000, so exactly the 1000 characters before it are returned.
  text[1000] = '\0';
  Write(Lists() + "t.txt", text);
  EXPECT_EQ(m_dlg.ReadTextFile(Lists() + "t.txt"), std::string(1000, 'x'));
  Write(Lists() + "whole.txt", std::string(1048575, 'y'));
  EXPECT_EQ(m_dlg.ReadTextFile(Lists() + "whole.txt").size(), 1048575u);
  EXPECT_TRUE(m_log.Messages().empty());

  Write(Lists() + "big.txt", std::string(1048576, 'x'));
  EXPECT_EQ(m_dlg.ReadTextFile(Lists() + "big.txt"), "");
  std::vector<TestMessage> messages = m_log.Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "The file is too large to open.");
  EXPECT_EQ(messages[0].caption, "Warning");
  EXPECT_EQ(messages[0].type, 48u);

  ASSERT_EQ(::mkfifo((Lists() + "pipe").c_str(), 0600), 0);
  EXPECT_EQ(m_dlg.ReadTextFile(Lists() + "pipe"), "");
  EXPECT_EQ(m_dlg.ReadTextFile(Lists()), "");
  EXPECT_EQ(m_dlg.ReadTextFile(Lists() + "missing"), "");
  // Still the one message for the oversized file: the other failures return empty text without a
  // word.
  EXPECT_EQ(m_log.Messages().size(), 1u);
}

TEST_F(SongList, LastFilePathTest) {
  theApp.m_strFile = "";
  m_dlg.TestLastFilePath("x", "r");
  EXPECT_EQ(Number(m_dlg, "r"), -1);
  theApp.m_strFile = "/home/ann/Music/Song.mp3";
  // The match ignores case and looks at the folders too, since only a folder name contains the
  // word. The result is 1 when found, 0 when not, and -1 while no path is stored.
  m_dlg.TestLastFilePath("music", "r");
  EXPECT_EQ(Number(m_dlg, "r"), 1);
  m_dlg.TestLastFilePath("rock", "r");
  EXPECT_EQ(Number(m_dlg, "r"), 0);
  // theApp is shared by the whole test program, so the path is cleared for the tests that follow.
  theApp.m_strFile = "";
}

}  // namespace
