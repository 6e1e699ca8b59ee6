/*
 * Checks a settings store that keeps typed values in an INI-like text file, both through its
 * getters and by comparing the file's exact bytes. Each fixture test starts with a fresh folder in
 * which the profile and its parent do not exist yet, so the first write has to create both. Values
 * are stored as key=type:value, with dword for integers and sz for text, and awkward bytes become
 * % and two hex digits. Damaged input is appended by hand, and a FIFO stands in for a file that
 * could block the reader.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/profile_store.h"
#include "scratch.h"
#include "support/polling.h"
#include "support/fifo_trap.h"

namespace {

class ProfileStoreTest : public ::testing::Test {
 protected:
  // The order of these members matters: file is built from dir, and store from file.
  ScratchFolder dir;
  std::string file = dir / "Brightquill/Qel Player 4.9.8.ini";
  CProfileStore store{file};
};

}  // namespace

TEST_F(ProfileStoreTest, ValuesKeepTheirTypeAndMissingOnesGiveTheDefault) {
  EXPECT_EQ(store.GetInt("QEL", "X", -1), -1);
  EXPECT_EQ(store.GetString("QEL", "Name", "none"), "none");
  ASSERT_TRUE(store.WriteInt("QEL", "X", -20));
  ASSERT_TRUE(store.WriteString("QEL", "Name", "Ann"));
  EXPECT_EQ(store.GetInt("QEL", "X", 0), -20);
  EXPECT_EQ(store.GetString("QEL", "Name", ""), "Ann");
  // Another type than the one stored gives the default, both ways.
  EXPECT_EQ(store.GetInt("QEL", "Name", 7), 7);
  EXPECT_EQ(store.GetString("QEL", "X", "dflt"), "dflt");
  ASSERT_TRUE(store.WriteString("QEL", "Score", "12"));
  // The text "12" looks like a number but was stored as text, so it is not converted.
  EXPECT_EQ(store.GetInt("QEL", "Score", 0), 0);
  // Rewriting a value changes its type.
  ASSERT_TRUE(store.WriteInt("QEL", "Score", 12));
  EXPECT_EQ(store.GetInt("QEL", "Score", 0), 12);
  EXPECT_EQ(store.GetString("QEL", "Score", "-"), "-");
}

TEST_F(ProfileStoreTest, NamesIgnoreLetterCaseAndKeepTheirFirstSpelling) {
  ASSERT_TRUE(store.WriteInt("My Show", "HighScore", 5));
  EXPECT_EQ(store.GetInt("MY SHOW", "highscore", 0), 5);
  ASSERT_TRUE(store.WriteInt("my show", "HIGHSCORE", 6));
  EXPECT_EQ(store.GetInt("My Show", "HighScore", 0), 6);
  ASSERT_TRUE(store.WriteString("\xC9t\xE9", "K", "v"));  // "Été" in Windows-1252
  EXPECT_EQ(store.GetString("\xE9T\xC9", "k", ""), "v");
  // The second write changed the value to 6 but kept the section and key as first spelled, and
  // added no second line.
  EXPECT_EQ(FileText(file), "[My Show]\nHighScore=dword:6\n\n[%C9t%E9]\nK=sz:v\n");
}

TEST_F(ProfileStoreTest, AwkwardNamesAndTextsStayExactAndOnOneLine) {
  const std::string section = "a]b[c=d;e#f%";
  const std::string key = "Score$ = [1]";
  // The length of 22 covers the literal up to the tab. The zero byte is added separately, to show
  // that text is not cut there.
  const std::string text = std::string("line 1\r\nline 2 %41 \x80\xFF\t", 22) + '\0' + "end";
  ASSERT_TRUE(store.WriteString(section, key, text));
  ASSERT_TRUE(store.WriteString("QEL", "Default", ""));
  EXPECT_EQ(store.GetString(section, key, "-"), text);
  EXPECT_EQ(store.GetString("QEL", "Default", "-"), "");
  EXPECT_EQ(store.GetString("a", "b", "-"), "-");
  // The percent sign is escaped too: the text %41 is stored as %2541, otherwise it would read back
  // as the letter A.
  EXPECT_EQ(FileText(file),
            "[a%5Db%5Bc%3Dd%3Be%23f%25]\n"
            "Score$ %3D %5B1%5D=sz:line 1%0D%0Aline 2 %2541 %80%FF%09%00end\n\n"
            "[QEL]\nDefault=sz:\n");
}

TEST_F(ProfileStoreTest, TheFileIsPrivateAndSeveralWritersLoseNothing) {
  // Two stores on one file write in turn. If one saved from a copy read earlier, it would wipe out
  // the values the other had written since.
  CProfileStore other(file);
  for (int i = 0; i < 20; ++i) {
    ASSERT_TRUE(store.WriteInt("S", "a" + std::to_string(i), i));
    ASSERT_TRUE(other.WriteInt("S", "b" + std::to_string(i), -i));
  }
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(other.GetInt("S", "a" + std::to_string(i), 99), i);
    EXPECT_EQ(store.GetInt("S", "b" + std::to_string(i), 99), -i);
  }
  struct stat st;
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat((dir / "Brightquill").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(ProfileStoreTest, DamagedLinesAreSkippedAndTheRestStillReads) {
  ASSERT_TRUE(store.WriteInt("QEL", "X", 1));
  // The lines land in [QEL], the last section. Y has trailing letters, Z exceeds 32 bits and W has
  // an unknown type, so they give the default. V is read despite its carriage return, and [broken
  // lacks its bracket, so it opens no section and U still belongs to QEL.
  std::ofstream(file, std::ios::app) << "garbage\nY=dword:12abc\nZ=dword:99999999999\n"
                                        "W=qword:5\n; comment\nV=dword:-7\r\n[broken\nU=sz:u\n";
  EXPECT_EQ(store.GetInt("QEL", "X", 0), 1);
  EXPECT_EQ(store.GetInt("QEL", "Y", -1), -1);
  EXPECT_EQ(store.GetInt("QEL", "Z", -1), -1);
  EXPECT_EQ(store.GetInt("QEL", "W", -1), -1);
  EXPECT_EQ(store.GetInt("QEL", "V", 0), -7);
  EXPECT_EQ(store.GetString("QEL", "U", ""), "u");
}

TEST(ProfileStoreFile, UnderXdgConfigHomeOrTheHomeConfigFolder) {
  {
    ScopedEnv config("XDG_CONFIG_HOME", "/cfg");
    EXPECT_EQ(CProfileStore::DefaultFile("Brightquill", "Qel Player 4.9.8"),
              "/cfg/Brightquill/Qel Player 4.9.8.ini");
  }
  // A relative path does not count, so the result falls back to .config under HOME.
  ScopedEnv config("XDG_CONFIG_HOME", "relative/ignored");
  ScopedEnv home("HOME", "/home/ann");
  EXPECT_EQ(CProfileStore::DefaultFile("Brightquill", "Qel Player 4.9.8"),
            "/home/ann/.config/Brightquill/Qel Player 4.9.8.ini");
}

// A FIFO at the profile's name reads as an empty profile at once and is never replaced.
TEST_F(ProfileStoreTest, AFifoAtTheProfileReadsAsEmptyAndIsNotWritten) {
  std::filesystem::create_directories(dir / "Brightquill");
  CFifoTrap fifo(file);
  ASSERT_TRUE(fifo.Made());
  // Opening a FIFO for reading normally blocks until a writer appears; the time limit catches a
  // store that waits for one.
  EXPECT_LT(TimeOf([&] { EXPECT_EQ(store.GetInt("QEL", "X", -3), -3); }), std::chrono::seconds(2));
  EXPECT_LT(TimeOf([&] { EXPECT_FALSE(store.WriteInt("QEL", "X", 5)); }), std::chrono::seconds(2));
  EXPECT_TRUE(std::filesystem::is_fifo(file));
}
