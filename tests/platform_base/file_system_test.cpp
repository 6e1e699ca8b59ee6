/*
 * Exercises the file functions on a real scratch folder. Paths may arrive the Windows way, with
 * backslashes, any case and Windows-1252 letters, and are resolved to the names on disk before a
 * file is read, written or deleted. The tests also fix what is refused: folders, symbolic links as
 * write targets, FIFOs, devices and files above a size limit.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/file_system.h"
#include "scratch.h"
#include "support/fifo_trap.h"

namespace fs = std::filesystem;

namespace {

// Goes straight through the standard library, so the files a test starts from don't depend on the
// functions it checks.
void Touch(const std::string& path, const std::string& content = "x") {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << content;
}

// Reads through ReadFileBytes, so a path in Windows spelling works here too.
std::string Slurp(const std::string& path) {
  std::vector<uint8_t> bytes;
  EXPECT_TRUE(ReadFileBytes(path, bytes)) << path;
  return std::string(bytes.begin(), bytes.end());
}

class FileSystemTest : public ::testing::Test {
 protected:
  ScratchFolder dir;
};

}  // namespace

TEST_F(FileSystemTest, WindowsNamesFindFilesIgnoringCaseComponentByComponent) {
  Touch(dir / "Images/Photo.JPG");
  Touch(dir / "Images/Sub Dir/clip.avi");
  EXPECT_EQ(ResolvePath(dir.Path() + "\\images\\photo.jpg"), dir / "Images/Photo.JPG");
  EXPECT_EQ(ResolvePath(dir.Path() + "/IMAGES/sub dir\\CLIP.AVI"), dir / "Images/Sub Dir/clip.avi");
  EXPECT_EQ(ResolvePath(dir.Path() + "/Images/Photo.JPG"), dir / "Images/Photo.JPG");
  EXPECT_TRUE(FileExists(dir.Path() + "\\IMAGES\\PHOTO.JPG"));
  EXPECT_TRUE(DirectoryExists(dir.Path() + "\\imageS"));
  // The name resolves, but to a file, which doesn't count as a folder.
  EXPECT_FALSE(DirectoryExists(dir.Path() + "\\images\\photo.jpg"));
}

TEST_F(FileSystemTest, NewNamesKeepTheirSpellingBehindResolvedFolders) {
  Touch(dir / "Data/old.txt");
  EXPECT_EQ(ResolvePath(dir.Path() + "\\DATA\\New File.TXT"), dir / "Data/New File.TXT");
  // Resolving stops at the first folder that doesn't exist; from there on only the separators
  // change.
  EXPECT_EQ(ResolvePath(dir.Path() + "\\data\\Missing\\Deeper\\x.txt"),
            dir / "Data/Missing/Deeper/x.txt");
  // A file in the middle of a path is no folder: the rest stays as written.
  EXPECT_EQ(ResolvePath(dir.Path() + "/data/OLD.TXT/inside"), dir / "Data/old.txt/inside");
}

TEST_F(FileSystemTest, AnExactNameWinsAndAmbiguousOnesResolveTheSameWayEveryTime) {
  // Two files whose names differ only in case, which needs a case-sensitive file system.
  Touch(dir / "a.txt", "lower");
  Touch(dir / "A.txt", "upper");
  EXPECT_EQ(ResolvePath(dir / "A.txt"), dir / "A.txt");
  EXPECT_EQ(ResolvePath(dir / "a.txt"), dir / "a.txt");
  EXPECT_EQ(ResolvePath(dir / "A.TXT"), dir / "A.txt");  // "A.txt" sorts before "a.txt"
}

TEST_F(FileSystemTest, Windows1252NamesBecomeUtf8AndMatchIgnoringCase) {
  Touch(dir / "caf\xC3\xA9.txt", "coffee");  // "café.txt" on disk
  // Byte C9 is the capital of E9 in Windows-1252, so case is ignored for accented letters too, and
  // the result has the UTF-8 bytes found on disk.
  EXPECT_EQ(ResolvePath(dir.Path() + "\\CAF\xC9.TXT"), dir / "caf\xC3\xA9.txt");
  EXPECT_EQ(Slurp(dir.Path() + "\\Caf\xE9.txt"), "coffee");
}

TEST_F(FileSystemTest, WritingReplacesTheFileOfAnyCaseAndReadsBackExactly) {
  Touch(dir / "Save/Score.dat", "old content");
  // A zero, a high byte and a line feed would show any handling as text.
  const uint8_t bytes[] = {0, 1, 2, 255, '\n'};
  ASSERT_TRUE(WriteFileBytes(dir.Path() + "\\save\\SCORE.DAT", bytes, sizeof bytes));
  // The length is given because the text starts with a null byte.
  EXPECT_EQ(Slurp(dir / "Save/Score.dat"), std::string("\0\1\2\xFF\n", 5));
  // The existing file was replaced under its own spelling; no second one appeared beside it.
  EXPECT_FALSE(fs::exists(dir / "Save/SCORE.DAT"));
  // A null pointer is fine with a size of 0 and makes an empty file.
  ASSERT_TRUE(WriteFileBytes(dir / "Save/empty", nullptr, 0));
  EXPECT_EQ(Slurp(dir / "Save/empty"), "");
  EXPECT_TRUE(DeleteFile(dir.Path() + "\\SAVE\\score.dat"));
  EXPECT_FALSE(fs::exists(dir / "Save/Score.dat"));
  EXPECT_FALSE(DeleteFile(dir / "Save/Score.dat"));
  // A missing folder is not created on the way.
  EXPECT_FALSE(WriteFileBytes(dir / "no such folder/x", bytes, 1));
}

TEST_F(FileSystemTest, ReadingRefusesFoldersMissingFilesAndFilesAboveTheLimit) {
  Touch(dir / "ten", "0123456789");
  // Not empty at the start, so the test can see that a refused read clears it.
  std::vector<uint8_t> out{1};
  // The limit itself is allowed: ten bytes fail at 9 and pass at 10.
  EXPECT_FALSE(ReadFileBytes(dir / "ten", out, 9));
  EXPECT_TRUE(out.empty());
  EXPECT_TRUE(ReadFileBytes(dir / "ten", out, 10));
  EXPECT_EQ(out.size(), 10u);
  EXPECT_FALSE(ReadFileBytes(dir / "missing", out));
  EXPECT_FALSE(ReadFileBytes(dir.Path(), out));
}

TEST_F(FileSystemTest, SymbolicLinksAreNeitherWrittenThroughNorDeletedThrough) {
  Touch(dir / "target", "precious");
  fs::create_symlink(dir / "target", dir / "link");
  const uint8_t bytes[] = {'x'};
  // The write is refused outright, neither following the link nor replacing it.
  EXPECT_FALSE(WriteFileBytes(dir / "link", bytes, 1));
  EXPECT_EQ(Slurp(dir / "target"), "precious");
  // Deleting removes the link itself and leaves its target.
  EXPECT_TRUE(DeleteFile(dir / "link"));
  EXPECT_FALSE(fs::is_symlink(dir / "link"));
  EXPECT_EQ(Slurp(dir / "target"), "precious");
}

TEST_F(FileSystemTest, RelativePathsBecomeAbsoluteAgainstTheWorkingDirectory) {
  std::string cwd = fs::current_path();
  EXPECT_EQ(AbsolutePath("doc one.zld"), cwd + "/doc one.zld");
  // Only the working directory is put in front; the backslash stays, as no name is resolved here.
  EXPECT_EQ(AbsolutePath("sub\\doc.zld"), cwd + "/sub\\doc.zld");
  EXPECT_EQ(AbsolutePath("/abs/doc.zld"), "/abs/doc.zld");
  // A leading backslash counts as absolute, just like a slash.
  EXPECT_EQ(AbsolutePath("\\abs\\doc.zld"), "\\abs\\doc.zld");
  EXPECT_EQ(AbsolutePath(""), "");
}

// A FIFO (or a device) at the name neither blocks a read or a write nor is taken for a file.
TEST_F(FileSystemTest, AFifoAtTheNameIsNeitherReadNorWrittenAndNeverBlocks) {
  CFifoTrap fifo(dir / "pipe");
  ASSERT_TRUE(fifo.Made());
  std::vector<uint8_t> bytes;
  // Opening a FIFO normally waits for the other end, which nobody opens here, so the time limit
  // catches a blocking open.
  EXPECT_LT(TimeOf([&] { EXPECT_FALSE(ReadFileBytes(fifo.Path(), bytes)); }), std::chrono::seconds(2));
  const uint8_t data[] = {1, 2, 3};
  EXPECT_LT(TimeOf([&] { EXPECT_FALSE(WriteFileBytes(fifo.Path(), data, sizeof data)); }), std::chrono::seconds(2));
  EXPECT_TRUE(fs::is_fifo(fifo.Path()));
  // This device never reaches an end, so it has to be refused by its kind, not by reading it.
  EXPECT_FALSE(ReadFileBytes("/dev/zero", bytes));
}
