// The hosted-program object's rules that need no window: argument vectors, the browser's command,
// the choice of the program's window and the adopted window's place.
#include <gtest/gtest.h>

#include "objects/app_host_rules.h"

namespace {

using Args = std::vector<std::string>;

TEST(HostedProgramRules, BrowserModeIsBrowserOrAnAddressAsWritten) {
  for (const char* program : {"BROWSER", "http:x", "http://host/page", "ftp:files"}) EXPECT_TRUE(IsBrowserMode(program)) << program;
  for (const char* program : {"HTTP:x", "Browser", "https://host", "xhttp:", ""}) EXPECT_FALSE(IsBrowserMode(program)) << program;
}

TEST(HostedProgramRules, ProgramsGetAnArgumentVector) {
  struct Case {
    std::string program, parameter;
    bool namesFile;
    Args args;
  };
  // A program that names a file stays one argument in spite of its blank; otherwise it is split at
  // blanks outside quotes. The parameter is never split, so "a b;c" arrives whole, and an empty
  // one adds nothing. A blank program gives an empty vector even when there is a parameter.
  const Case cases[] = {
      {"prog -a \"b c\"", "a b;c", false, {"prog", "-a", "b c", "a b;c"}},
      {"/opt/My Prog", "x", true, {"/opt/My Prog", "x"}},
      {"prog", "", false, {"prog"}},
      {"  ", "x", false, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ProgramArguments(c.program, c.parameter, c.namesFile), c.args) << c.program;
}

TEST(HostedProgramRules, TheBrowsersExecIsSplitAndCutAtItsFirstFileOrAddressCode) {
  struct Case {
    std::string exec;
    Args args;
  };
  // The address takes the place of the first %u, %U or %f and the rest is dropped, as "--later"
  // is. Text before the code in the same word stays as its own argument, "--url=". Other codes
  // such as %i vanish, %% gives one percent sign and \s separates like a blank. With no code the
  // address goes last, but without a program nothing is returned.
  const Case cases[] = {
      {"b --new %U", {"b", "--new", "u"}},
      {"\"/opt/my browser/b\" %u --later", {"/opt/my browser/b", "u"}},
      {"b --url=%u", {"b", "--url=", "u"}},
      {"b %i --x %f", {"b", "--x", "u"}},
      {"b 100%% \"a \\\"q\\\"\"", {"b", "100%", "a \"q\"", "u"}},
      {"b\\s--flag", {"b", "--flag", "u"}},
      {"", {}},
      {"%U", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(BrowserArguments(c.exec, "u"), c.args) << c.exec;
}

TEST(HostedProgramRules, TheProgramsWindowIsChosenByProcessTitleFiltersAndOwner) {
  const std::vector<ProgramWindowInfo> windows = {
      {1, 99, "Other program", false},
      {2, 7, "", false},
      {3, 7, "DShow Event Window", false},
      {4, 7, "Splash Screen", false},
      {5, 7, "Options", true},
      {6, 7, "Main Window", false},
  };
  struct Case {
    std::string include, exclude;
    ProgramWindowId chosen;
  };
  // Without filters, process 7 gets window 4: window 2 has no title, 3 is passed over by its title
  // and 5 is owned. Filters ignore case. For "window" without "main", window 3 stays barred though
  // it matches and 6 is excluded, so the result is 0, meaning none.
  const Case cases[] = {
      {"", "", 4},
      {"", "splash", 6},
      {"OPTIONS", "", 5},  // an include filter takes an owned window too
      {"window", "main", 0},
      {"nothing", "", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ChooseHostedWindow(windows, 7, c.include, c.exclude), c.chosen) << c.include << "/" << c.exclude;
  EXPECT_EQ(ChooseHostedWindow(windows, 8, "", ""), 0u);
}

TEST(HostedProgramRules, TheAdoptedWindowIsCroppedAndTheCornerCut) {
  // The 5 moves the top up and the 7 moves the bottom down, 100 + 7 = 107. The flag takes another
  // 19 pixels off the top: -5 - 19 = -24.
  EXPECT_EQ(HostedWindowPlacement(200, 100, 5, 7, true), (RECT{0, -24, 200, 107}));
  EXPECT_EQ(HostedWindowPlacement(200, 100, 5, 7, false), (RECT{0, -5, 200, 107}));
  EXPECT_EQ(HostedWindowPlacement(200, 100, 0, 0, false), (RECT{0, 0, 200, 100}));
  // The cut starts 19 pixels inside the lower right corner, 200 - 19 = 181 and 100 - 19 = 81, or
  // 17 pixels inside with the flag. It is as large as the window itself, so it runs well past the
  // edges.
  EXPECT_EQ(HostedCutCorner(200, 100, false), (RECT{181, 81, 381, 181}));
  EXPECT_EQ(HostedCutCorner(200, 100, true), (RECT{183, 83, 383, 183}));
}

}  // namespace
