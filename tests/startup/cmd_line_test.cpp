/*
 * Checks how a command line is split into arguments and how one argument is read as a start
 * option. CCmdLineArgs parses within limits on the number and length of arguments, while
 * SplitArguments applies the same quoting without them. ReadStartOption then takes a single
 * argument and fills a CStartOption. The tables compare whole results, so an extra or missing
 * argument fails a row too.
 */
#include <gtest/gtest.h>

#include "player/cmd_line_args.h"

namespace {

// Requires GetAt to return null just outside the valid range, at -1 and at GetCount(), for each
// text parsed.
std::vector<std::string> Parsed(const std::string& text) {
  CCmdLineArgs args;
  args.Parse(text);
  std::vector<std::string> out;
  for (int i = 0; i < args.GetCount(); ++i) out.push_back(args.GetAt(i));
  EXPECT_EQ(args.GetAt(args.GetCount()), nullptr);
  EXPECT_EQ(args.GetAt(-1), nullptr);
  return out;
}

}  // namespace

TEST(CCmdLineArgs, Parse) {
  struct Case {
    std::string text;
    std::vector<std::string> args;
  };
  // A single quote mark only switches quoting, so x"y z"w stays one argument, "xy zw"; a doubled
  // one gives a literal quote mark. The last row passes its length, 9, because the string would
  // otherwise end at its zero byte.
  const std::vector<Case> cases = {
      {"", {}},
      {" \t ", {}},
      {"one", {"one"}},
      {"  one\t two  ", {"one", "two"}},
      {"a \"b c\" d\"\"e", {"a", "b c", "d\"e"}},
      {"\"doc one.zld\" \"ECPA|SA:Page 2\"", {"doc one.zld", "ECPA|SA:Page 2"}},
      {"x\"y z\"w", {"xy zw"}},
      {"\"unclosed quote", {"unclosed quote"}},
      {"\"\"", {"\""}},
      {std::string("cut\0after", 9), {"cut"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Parsed(c.text), c.args) << c.text;
}

TEST(CCmdLineArgs, KeepsTheFirstSixteen) {
  std::string text;
  for (int i = 0; i < 20; ++i) text += "a" + std::to_string(i) + " ";
  std::vector<std::string> args = Parsed(text);
  ASSERT_EQ(args.size(), 16u);
  EXPECT_EQ(args.back(), "a15");
}

TEST(CCmdLineArgs, AnArgumentOf1024CharactersEndsTheParse) {
  std::string longArg(1100, 'x');
  // The long argument is cut from 1100 to 1024 characters and "last" is dropped, which leaves two.
  std::vector<std::string> args = Parsed("first " + longArg + " last");
  ASSERT_EQ(args.size(), 2u);
  EXPECT_EQ(args[1], std::string(1024, 'x'));
}

TEST(CCmdLineArgs, ParseStartsAfresh) {
  CCmdLineArgs args;
  args.Parse("a b c");
  args.Parse("d");
  ASSERT_EQ(args.GetCount(), 1);
  EXPECT_STREQ(args.GetAt(0), "d");
}

TEST(StartOption, Readings) {
  struct Case {
    std::string arg;
    bool isOption;
    bool newWindow;
    std::string page;
  };
  // NEW_WINDOW counts in either case, but only before a comma or the end. Otherwise the text is a
  // page name without its first character, whatever that is: "XPage 2" gives "Page 2".
  const std::vector<Case> cases = {
      {"ECPA|SA:NEW_WINDOW", true, true, ""},
      {"ECPA|SA:new_window,Intro", true, true, "Intro"},
      {"ECPA|SA:NEW_WINDOW,   Intro", true, true, "Intro"},
      {"ECPA|SA:NEW_WINDOWS", true, false, "EW_WINDOWS"},
      {"ECPA|SA:NEW_WINDOW;Intro", true, false, "EW_WINDOW;Intro"},
      {"ECPA|SA: Page 2", true, false, "Page 2"},
      {"ECPA|SA:XPage 2", true, false, "Page 2"},
      {"ECPA|SA:", true, false, ""},
      {"ecpa|sa:NEW_WINDOW", false, false, ""},
      {"ECPA|SA", false, false, ""},
      {"document.zld", false, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arg);
    CStartOption option;
    // No row expects this value, so a reading that leaves the page unset fails.
    option.m_strStartPage = "untouched";
    ASSERT_EQ(ReadStartOption(c.arg, option), c.isOption);
    if (!c.isOption) continue;
    EXPECT_EQ(option.m_bNewWindow, c.newWindow);
    EXPECT_EQ(option.m_strStartPage, c.page);
  }
}

TEST(SplitArguments, HasNoLimits) {
  std::string text;
  for (int i = 0; i < 20; ++i) text += "a" + std::to_string(i) + " ";
  const std::string longArg(2000, 'x');
  text += "\"" + longArg + " y\"";
  std::vector<std::string> args = SplitArguments(text);
  ASSERT_EQ(args.size(), 21u);
  EXPECT_EQ(args[19], "a19");
  EXPECT_EQ(args[20], longArg + " y");
  EXPECT_EQ(SplitArguments("a \"b c\" d\"\"e"), (std::vector<std::string>{"a", "b c", "d\"e"}));
}
