/*
 * Checks BuildWindowsCommandLine against fixed examples, then by a round trip: random arguments
 * are joined into a line and split again by SplitTheWindowsWay, which must give back the same
 * list.
 */
#include <gtest/gtest.h>

#include "platform/command_line.h"
#include "platform/random15.h"

namespace {

// The player's reading of a command line, written out here as the oracle: blanks and tabs outside
// quotes separate, "" is one quote, a lone quote toggles quoting and is dropped.
std::vector<std::string> SplitTheWindowsWay(const std::string& line) {
  std::vector<std::string> args;
  std::string arg;
  bool quoted = false, pending = false;
  for (size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    // Tested before the lone quote, or a doubled one would toggle quoting twice and vanish. x""y
    // reads as x"y.
    if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
      arg += '"';
      pending = true;
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
      pending = true;
    } else if ((c == ' ' || c == '\t') && !quoted) {
      if (pending) args.push_back(arg);
      arg.clear();
      pending = false;
    } else {
      arg += c;
      pending = true;
    }
  }
  // An empty argument at the end is dropped.
  if (pending && !arg.empty()) args.push_back(arg);
  return args;
}

}  // namespace

// An empty argument leaves no trace in the line, and a backslash is an ordinary character, even
// before the closing quote.
TEST(CommandLine, BlanksAndTabsAreQuotedAndQuotesDoubled) {
  struct Case {
    std::vector<std::string> args;
    std::string line;
  } cases[] = {
      {{}, ""},
      {{"show.zld"}, "show.zld"},
      {{"doc one.zld", "ECPA|SA:Page 2"}, "\"doc one.zld\" \"ECPA|SA:Page 2\""},
      {{"a\tb"}, "\"a\tb\""},
      {{"say \"hi\""}, "\"say \"\"hi\"\"\""},
      {{"x\"y"}, "x\"\"y"},
      {{"", "after empty"}, "\"after empty\""},
      {{"C:\\Shows\\My Show\\"}, "\"C:\\Shows\\My Show\\\""},
  };
  for (const Case& c : cases) EXPECT_EQ(BuildWindowsCommandLine(c.args), c.line);
}

TEST(CommandLine, TheWindowsReadingGivesBackEveryArgument) {
  const char alphabet[] = {'a', 'B', ' ', '\t', '"', '\\', '|', ':', '\xE9'};
  // A fixed seed, so a failing round comes up again on the next run.
  SeedRandom15(7);
  for (int round = 0; round < 2000; ++round) {
    std::vector<std::string> args(1 + Random15() % 4);
    for (std::string& a : args) {
      // At least one character, because an empty argument would not come back from the line.
      size_t length = 1 + Random15() % 8;
      for (size_t i = 0; i < length; ++i) a += alphabet[Random15() % sizeof alphabet];
    }
    std::string line = BuildWindowsCommandLine(args);
    ASSERT_EQ(SplitTheWindowsWay(line), args) << line;
  }
}
