// The path macros as a table of texts, with the executable in "/home/ann/My Show".
#include <gtest/gtest.h>

#include "player/path_macros.h"

namespace {

// The answers that the macros' sources give. A test can change them after the macros are built,
// which shows whether a value is read afresh or remembered, and reads counts how often the
// executable's path was asked for.
struct Values {
  std::string exe = "/home/ann/My Show/qelplayer";
  std::string cd;
  std::string file = "/home/ann/chosen.txt";
  std::string temp = "/tmp/qelplayer-1000";
  int reads = 0;
};

// The sources are matched by position. Most of them hold a reference to v, so v has to outlive the
// macros returned here.
CPathMacros MacrosOf(Values& v) {
  return CPathMacros(PathMacroSources{
      [&v] {
        ++v.reads;
        return v.exe;
      },
      [&v] { return v.cd; },
      [] { return std::string("/tmp/qelplayer-1000/QELPlayer"); },
      [] { return std::string("/usr/share"); },
      [] { return std::string("/usr/lib"); },
      [&v] { return v.temp; },
      [&v] { return v.file; },
  });
}

TEST(PathMacros, ExpandedAsTheirTextsAsk) {
  Values values;
  CPathMacros macros = MacrosOf(values);
  // The folder's final slash is dropped when a slash or backslash follows the macro. The first
  // occurrence decides for all of them, as the two <Temp> rows show: "a" after the first keeps the
  // slash in both, a backslash after the first removes it from both. <File> replaces the whole
  // text, not just its own place, and names are matched with their capitals. An empty drive value
  // leaves nothing behind.
  struct Case {
    const char* text;
    const char* expanded;
  } cases[] = {
      {"<SrcDir>", "/home/ann/My Show/"},
      {"<SrcDir>\\a.txt", "/home/ann/My Show\\a.txt"},
      {"<SrcDir>/a.txt", "/home/ann/My Show/a.txt"},
      {"<SrcDir>a.txt", "/home/ann/My Show/a.txt"},
      {"x<File>y", "/home/ann/chosen.txt"},
      {"<SrcDir>\\<File>", "/home/ann/chosen.txt"},
      {"<cd>\\x", "<cd>\\x"},
      {"<CD>\\x", "\\x"},
      {"<SrcDrive>\\x", "\\x"},
      {"<Temp>a;<Temp>\\b", "/tmp/qelplayer-1000/a;/tmp/qelplayer-1000/\\b"},
      {"<Temp>\\a;<Temp>b", "/tmp/qelplayer-1000\\a;/tmp/qelplayer-1000b"},
      {"  <Embedded>\\f.wav  ", "  /tmp/qelplayer-1000/QELPlayer\\f.wav  "},
      {"  <Windows>  ", "  /usr/share/  "},
      {"<System>\\x.dll", "/usr/lib\\x.dll"},
      {"plain\\name.txt", "plain\\name.txt"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.expanded, macros.Expand(c.text)) << c.text;
}

TEST(PathMacros, FolderValuesAreReadOnceUntilInvalidatedAndTheFileEveryTime) {
  Values values;
  CPathMacros macros = MacrosOf(values);
  EXPECT_EQ("/home/ann/My Show/x", macros.Expand("<SrcDir>x"));
  // All three values change after the first expansion, which has already read the folders.
  values.exe = "/opt/other/qelplayer";
  values.cd = "/media/cdrom";
  values.file = "/new.txt";
  EXPECT_EQ("/home/ann/My Show/x", macros.Expand("<SrcDir>x"));
  // <CD> is expanded here for the first time and still gives the old empty value: the first
  // expansion read all the folder values together, not just the one it needed.
  EXPECT_EQ("\\x", macros.Expand("<CD>\\x"));
  EXPECT_EQ("/new.txt", macros.Expand("<File>"));
  EXPECT_EQ(1, values.reads);
  // After this the next expansion reads the folders again, which takes the count from 1 to 2.
  macros.Invalidate();
  EXPECT_EQ("/opt/other/x", macros.Expand("<SrcDir>x"));
  EXPECT_EQ("/media/cdrom\\x", macros.Expand("<CD>\\x"));
  EXPECT_EQ(2, values.reads);
}

TEST(PathMacros, ThePlayersMacrosNameTheExecutablesFolder) {
  const std::string expanded = ExpandPath("<SrcDir>");
  // Stops the test on a text that is too short, as the last check looks at the character before
  // the final one.
  ASSERT_GE(expanded.size(), 2u);
  EXPECT_EQ('/', expanded.front());
  EXPECT_EQ('/', expanded.back());
  // The folder ends in exactly one slash, so a file name can be put straight after it.
  EXPECT_NE('/', expanded[expanded.size() - 2]);
}

}  // namespace
