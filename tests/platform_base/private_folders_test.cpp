/*
 * Checks how private folders are made and which existing ones are accepted, using real folders,
 * links and modes on disk. EnsurePrivateFolder is tested directly first; then PrivateTempFolder
 * and EmbeddedFolder are tested through TMPDIR, which is set or removed for a scope. Cases with a
 * folder of another user need root for chown, so they stand at the end of their tests, where a
 * skip leaves the earlier checks done.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/private_folders.h"
#include "scratch.h"

namespace fs = std::filesystem;

namespace {

// Uses lstat, so a link would show its own mode and not that of its target.
unsigned ModeOf(const std::string& path) {
  struct stat st;
  EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
  return st.st_mode & 0777;
}

}  // namespace

TEST(PrivateFolders, CreatedClosedAndNarrowed) {
  ScratchFolder dir;
  std::string error;
  EXPECT_TRUE(EnsurePrivateFolder(dir / "new", error)) << error;
  EXPECT_EQ(ModeOf(dir / "new"), 0700u);
  EXPECT_TRUE(EnsurePrivateFolder(dir / "new", error)) << error;  // an existing one is fine

  fs::create_directory(dir / "wide");
  // Set explicitly because the umask may have narrowed the mode at creation.
  fs::permissions(dir / "wide", fs::perms::all);
  EXPECT_TRUE(EnsurePrivateFolder(dir / "wide", error)) << error;
  EXPECT_EQ(ModeOf(dir / "wide"), 0700u);
}

TEST(PrivateFolders, LinksFilesAndOtherUsersFoldersAreRefused) {
  ScratchFolder dir;
  std::string error;
  fs::create_directory(dir / "real");
  // The target is a proper folder of this user, so the refusal can come only from the link.
  fs::create_symlink(dir / "real", dir / "link");
  EXPECT_FALSE(EnsurePrivateFolder(dir / "link", error));
  EXPECT_FALSE(error.empty());
  std::ofstream(dir / "file") << "x";
  EXPECT_FALSE(EnsurePrivateFolder(dir / "file", error));
  // The parent does not exist, and it is not created on the way.
  EXPECT_FALSE(EnsurePrivateFolder(dir / "missing/deeper", error));

  if (::geteuid() != 0) GTEST_SKIP() << "needs root to make a folder of another user";
  fs::create_directory(dir / "theirs");
  ASSERT_EQ(::chown((dir / "theirs").c_str(), 65534, 65534), 0);
  fs::permissions(dir / "theirs", fs::perms::owner_all);
  // Drops the text of the earlier refusals, so the words found below come from this call.
  error.clear();
  EXPECT_FALSE(EnsurePrivateFolder(dir / "theirs", error));
  EXPECT_NE(error.find("another user"), std::string::npos) << error;
}

TEST(PrivateFolders, TempIsTmpdirWhenSetAndEmbeddedIsPrivateInsideIt) {
  ScratchFolder dir;
  // The trailing slash has to be gone from the result, or the paths built on it would not compare
  // equal.
  ScopedEnv env("TMPDIR", (dir.Path() + "/").c_str());
  std::string error;
  EXPECT_EQ(PrivateTempFolder(error), dir.Path());
  EXPECT_EQ(EmbeddedFolder(error), dir / "QELPlayer");
  EXPECT_EQ(ModeOf(dir / "QELPlayer"), 0700u);
}

TEST(PrivateFolders, WithoutTmpdirTempIsTheUsersOwnFolder) {
  ScopedEnv env("TMPDIR", nullptr);
  std::string error;
  std::string temp = PrivateTempFolder(error);
  // The name carries the effective user id, so different users get different folders under the
  // shared /tmp.
  EXPECT_EQ(temp, "/tmp/qelplayer-" + std::to_string(::geteuid())) << error;
  EXPECT_EQ(ModeOf(temp), 0700u);
  EXPECT_EQ(EmbeddedFolder(error), temp + "/QELPlayer");
}

// $TMPDIR is taken only when it is a folder of this user that others cannot change: one that others
// may write to (without the sticky bit), or of another user, gives the private folder instead.
TEST(PrivateFolders, TmpdirThatOthersCanChangeIsNotUsed) {
  ScratchFolder dir;
  const std::string fallback = "/tmp/qelplayer-" + std::to_string(::geteuid());
  struct Case {
    const char* name;
    fs::perms mode;
    bool used;
  };
  // With the sticky bit, others may add files but not remove or rename those of this user, so mode
  // 1777 is accepted where 0777 is not.
  for (const Case& c : {Case{"open", fs::perms::all, false}, Case{"group", fs::perms::owner_all | fs::perms::group_all, false},
                        Case{"sticky", fs::perms::all | fs::perms::sticky_bit, true},
                        Case{"own", fs::perms::owner_all, true}}) {
    SCOPED_TRACE(c.name);
    fs::create_directory(dir / c.name);
    fs::permissions(dir / c.name, c.mode);
    ScopedEnv env("TMPDIR", (dir / c.name).c_str());
    std::string error;
    EXPECT_EQ(PrivateTempFolder(error), c.used ? dir / c.name : fallback) << error;
  }
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to make a folder of another user";
  // The mode is fine here, 0755 or narrower under a usual umask; the owner alone makes the
  // fallback apply.
  fs::create_directory(dir / "theirs");
  ASSERT_EQ(::chown((dir / "theirs").c_str(), 65534, 65534), 0);
  ScopedEnv env("TMPDIR", (dir / "theirs").c_str());
  std::string error;
  EXPECT_EQ(PrivateTempFolder(error), fallback) << error;
}
