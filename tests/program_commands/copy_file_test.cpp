// SysCommand "copyfile" with its folders, and what it refuses: a copy onto the source itself, onto
// a symbolic link, from a source that cannot be read. The folder helpers beneath it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/directory_path.h"
#include "program_commands_fixture.h"

namespace fs = std::filesystem;

namespace {

TEST(FolderPaths, ParentPathAsATable) {
  const struct {
    const char* path;
    const char* parent;
  } cases[] = {
      {"C:\\Shows\\a.txt", "C:\\Shows"}, {"/home/ann/a.txt", "/home/ann"}, {"a/b\\c", "a/b"},
      {"a\\b/c", "a\\b"},                {"C:a.txt", "C"},                  {"a.txt", "a.txt"},
      {"/a.txt", ""},                    {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(GetParentPath(c.path), c.parent) << c.path;
}

TEST(FolderPaths, CreateDirectoryPathMakesTheMissingFoldersOnly) {
  CTestFolder folder;
  fs::create_directory(folder.File("Shows"));
  EXPECT_TRUE(CreateDirectoryPath(folder.Path() + "\\shows\\one/two"));
  // The existing folder was found ignoring letter case, not made again.
  EXPECT_TRUE(fs::is_directory(folder.File("Shows/one/two")));
  EXPECT_FALSE(fs::exists(folder.File("shows")));
  EXPECT_TRUE(CreateDirectoryPath(folder.File("Shows/one")));  // already there
  WriteTestFile(folder.File("file"), {1});
  EXPECT_FALSE(CreateDirectoryPath(folder.File("file/below")));
  EXPECT_FALSE(CreateDirectoryPath(""));
}

class CopyFileCommand : public ProgramCommandsTest {
 protected:
  void SetUp() override {
    ProgramCommandsTest::SetUp();
    for (size_t i = 0; i < 300000; ++i) m_bytes.push_back(static_cast<uint8_t>(i * 7 + i / 251));
    WriteTestFile(m_folder.File("source.bin"), m_bytes);
  }
  void Copy(const std::string& source, const std::string& destination, const std::string& action = "copyfile") {
    m_dlg.m_evaluator.SetStringVariable("s$", source);
    m_dlg.m_evaluator.SetStringVariable("d$", destination);
    Run("SysCommand(\"" + action + "\",\"s$,d$\")");
  }
  std::vector<std::string> Messages() { return m_log.Texts(); }
  // No temporary copy is left behind in the folder.
  bool NoTemporaryIn(const std::string& folder) {
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.path().filename().string().rfind(".qelcopy", 0) == 0) return false;
    return true;
  }

  std::vector<uint8_t> m_bytes;
};

TEST_F(CopyFileCommand, MakesTheFoldersAndCopiesEveryByteOverAnyFile) {
  const std::string destination = m_folder.File("new/deeper/copy.bin");
  Copy(m_folder.File("source.bin"), destination, "CopyFile");
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(ReadTestFile(destination), m_bytes);
  EXPECT_TRUE(NoTemporaryIn(m_folder.File("new/deeper")));

  WriteTestFile(m_folder.File("small.bin"), {1, 2, 3});
  Copy(m_folder.File("small.bin"), destination, "COPYFILE");
  EXPECT_EQ(ReadTestFile(destination), (std::vector<uint8_t>{1, 2, 3}));

  // The texts as written stand for themselves, and the path macros are expanded.
  const std::string viaMacro = m_dlg.ExpandPath("<Temp>");
  ASSERT_FALSE(viaMacro.empty());
  ASSERT_NE(viaMacro, "<Temp>");
  Run("SysCommand(\"copyfile\",\"" + m_folder.File("small.bin") + ",<Temp>qelcopy-test.bin\")");
  const std::string inTemp = m_dlg.ExpandPath("<Temp>qelcopy-test.bin");
  EXPECT_EQ(ReadTestFile(inTemp), (std::vector<uint8_t>{1, 2, 3}));
  fs::remove(inTemp);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(CopyFileCommand, RefusedCopiesShowTheMessageAndChangeNoFile) {
  const std::string source = m_folder.File("source.bin");
  const std::string old = m_folder.File("old.bin");
  WriteTestFile(old, {9, 9, 9});
  ::link(source.c_str(), m_folder.File("hard link.bin").c_str());
  fs::create_symlink(old, m_folder.File("link.bin"));
  ::mkfifo(m_folder.File("fifo").c_str(), 0600);
  fs::create_directory(m_folder.File("folder"));

  const struct {
    std::string from, to;
  } cases[] = {
      {source, source},                             // onto itself
      {source, m_folder.File("hard link.bin")},     // the same file under another name
      {source, m_folder.File("link.bin")},          // never written through a link
      {m_folder.File("missing.bin"), old},          // nothing to read
      {m_folder.File("fifo"), old},                 // a pipe blocks nothing
      {m_folder.File("folder"), old},               // not a file
      {source, m_folder.File("folder")},            // a folder is not replaced
  };
  for (const auto& c : cases) {
    m_log.Clear();
    Copy(c.from, c.to);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Can't copy\n" + c.to}) << c.from << " -> " << c.to;
    EXPECT_EQ(ReadTestFile(source), m_bytes);
    EXPECT_EQ(ReadTestFile(old), (std::vector<uint8_t>{9, 9, 9}));
    EXPECT_TRUE(fs::is_symlink(m_folder.File("link.bin")));
    EXPECT_TRUE(fs::is_empty(m_folder.File("folder")));
    EXPECT_TRUE(NoTemporaryIn(m_folder.Path()));
  }
  m_log.Clear();
  Copy(source, "");
  EXPECT_EQ(Messages(), std::vector<std::string>{"Can't copy\n"});
}

// Its "parent" is the whole name: no folder of that name stands in the copy's way.
TEST_F(CopyFileCommand, ADestinationWithoutAFolderPartIsCopiedBesideTheWorkingFolder) {
  const fs::path before = fs::current_path();
  fs::current_path(m_folder.Path());
  Copy(m_folder.File("source.bin"), "plain.bin");
  fs::current_path(before);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(ReadTestFile(m_folder.File("plain.bin")), m_bytes);
}

TEST_F(CopyFileCommand, OtherActionsCopyNothing) {
  const std::string destination = m_folder.File("never.bin");
  for (const char* action : {"copy", "copyfiles", ""}) Copy(m_folder.File("source.bin"), destination, action);
  EXPECT_FALSE(fs::exists(destination));
  EXPECT_TRUE(Messages().empty());
}

}  // namespace
