// The launcher on real processes: a probe program records the arguments it gets, a recording
// desktop opener the one argument it is handed.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/message_box.h"
#include "player/launch_file.h"
#include "support/message_log.h"
#include "support/polling.h"
#include "support/standalone_copy.h"
#include "support/toolkit_environment.h"

namespace {

// The kernel starts the file through its #! line, so the text has to begin with it and the file
// needs the execute bits.
void WriteScript(const std::string& path, const std::string& body) {
  const std::string text = "#!/bin/sh\n" + body + "\n";
  WriteTestFile(path, std::vector<uint8_t>(text.begin(), text.end()));
  ::chmod(path.c_str(), 0755);
}

// The NUL-separated arguments a probe wrote, waiting a while for them.
std::vector<std::string> RecordedArguments(const std::string& path) {
  // A launch without WAIT returns before the probe has written, so the file is polled for. The
  // marker makes a timeout fail the comparison with a readable value.
  if (!Eventually([&] { return std::filesystem::exists(path); })) return {"<nothing recorded>"};
  std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the writer may still be writing
  std::vector<uint8_t> bytes = ReadTestFile(path);
  std::vector<std::string> args;
  std::string arg;
  for (uint8_t b : bytes) {
    // Each argument ends at its NUL, so "-x", NUL, "file.txt", NUL gives two entries; bytes after
    // the last NUL are dropped. A probe started without arguments still prints one NUL, which
    // reads back as one empty string.
    if (b == 0) {
      args.push_back(arg);
      arg.clear();
    } else {
      arg += static_cast<char>(b);
    }
  }
  return args;
}

// Every test gets its own folder holding both recording scripts. PATH belongs to the whole
// process, so it is changed in SetUp and put back in TearDown.
class LaunchFileTest : public testing::Test {
 protected:
  void SetUp() override {
    const char* path = ::getenv("PATH");
    m_oldPath = path ? path : "";
    m_probe = m_folder.File("probe");
    // The probe writes beside itself, found through $0, so the record's place does not depend on
    // the working folder. Exit code 7 tells a waited run from the 0 that other launches return.
    WriteScript(m_probe, "printf '%s\\0' \"$@\" > \"$(dirname \"$0\")/args\"\nexit 7");
    WriteScript(m_folder.File("xdg-open"), "printf '%s\\0' \"$@\" > \"$(dirname \"$0\")/opened\"");
    // The test folder comes first so that its xdg-open hides an installed one. The old PATH stays
    // behind it because the scripts themselves call dirname.
    UsePath(m_folder.Path() + ":" + m_oldPath);
  }
  void TearDown() override { ::setenv("PATH", m_oldPath.c_str(), 1); }
  void UsePath(const std::string& path) { ::setenv("PATH", path.c_str(), 1); }

  CTestFolder m_folder;
  CMessageLogCapture m_log;
  std::string m_probe;
  std::string m_oldPath;
};

}  // namespace

TEST_F(LaunchFileTest, WaitRunsTheProgramWithExactlyItsArgumentsAndReturnsItsExitCode) {
  struct Case {
    std::string parameters;
    std::vector<std::string> args;
  };
  // Options end at the first space and the rest is split into arguments. Lower-case wait counts
  // too, and the doubled quote in a""b arrives as a single quote character.
  const std::vector<Case> cases = {
      {"WAIT,HIDE -x file.txt", {"-x", "file.txt"}},
      // A first item that is no option: the whole text is the arguments, later items still count.
      {"-x,WAIT file.txt", {"-x,WAIT", "file.txt"}},
      {"a,b,WAIT", {"a,b,WAIT"}},
      {"wait \"two words\" a\"\"b", {"two words", "a\"b"}},
  };
  for (const Case& c : cases) {
    // Without this, the record of the case before would satisfy the wait at once and be compared
    // instead.
    std::filesystem::remove(m_folder.File("args"));
    EXPECT_EQ(LaunchFile(m_probe, c.parameters, 1), 7) << c.parameters;
    EXPECT_EQ(RecordedArguments(m_folder.File("args")), c.args) << c.parameters;
  }
  EXPECT_TRUE(m_log.Messages().empty());
}

TEST_F(LaunchFileTest, ShellCharactersReachTheProgramAsPlainArguments) {
  // The text is split at spaces alone: a;touch stays one argument, and single quotes are kept as
  // ordinary characters.
  EXPECT_EQ(LaunchFile(m_probe, "WAIT a;touch made1 $(touch made2) `touch made3` 'q' >out", 1), 7);
  EXPECT_EQ(RecordedArguments(m_folder.File("args")),
            (std::vector<std::string>{"a;touch", "made1", "$(touch", "made2)", "`touch", "made3`", "'q'", ">out"}));
  for (const char* name : {"made1", "made2", "made3", "out"}) {
    // Both places are checked: the program's own folder, where it runs, and the test's current
    // folder, where a shell started from here would create the files.
    EXPECT_FALSE(std::filesystem::exists(m_folder.File(name))) << name;
    EXPECT_FALSE(std::filesystem::exists(name)) << name;
  }
}

TEST_F(LaunchFileTest, WithoutWaitTheProgramRunsAndZeroComesBack) {
  // The probe's exit code 7 is not seen here, so the recorded arguments are the only proof that it
  // ran.
  EXPECT_EQ(LaunchFile(m_probe, "-x file.txt", 1), 0);
  EXPECT_EQ(RecordedArguments(m_folder.File("args")), (std::vector<std::string>{"-x", "file.txt"}));
}

TEST_F(LaunchFileTest, ABareNameIsFoundOnPathAndTheWorkingFolderIsTheFiles) {
  EXPECT_EQ(LaunchFile("probe", "WAIT bare", 1), 7);
  EXPECT_EQ(RecordedArguments(m_folder.File("args")), (std::vector<std::string>{"bare"}));
  const std::string sub = m_folder.File("sub");
  std::filesystem::create_directory(sub);
  // The relative name where.txt lands in the script's working folder, so reading it from sub
  // already shows which folder that was.
  WriteScript(sub + "/where", "pwd > where.txt");
  EXPECT_EQ(LaunchFile(sub + "/where", "WAIT", 1), 0);
  std::vector<uint8_t> where = ReadTestFile(sub + "/where.txt");
  // The last byte is the newline pwd prints. Both sides are made canonical because the temporary
  // folder may be reached through a symbolic link.
  EXPECT_EQ(std::filesystem::canonical(std::string(where.begin(), where.end() - 1)),
            std::filesystem::canonical(sub));
}

TEST_F(LaunchFileTest, AProgramEndedByASignalGives128PlusItsNumber) {
  // The shell kills itself, so there is no exit code to pass on; 128 + 9 = 137 is the value shells
  // report as well.
  WriteScript(m_folder.File("killed"), "kill -9 $$");
  EXPECT_EQ(LaunchFile(m_folder.File("killed"), "WAIT", 1), 128 + 9);
}

TEST_F(LaunchFileTest, AMissingProgramShowsTheSystemsTextUnderError) {
  // A failed start returns 0 with or without WAIT, the same as a successful launch that is not
  // waited for; the message is what tells them apart.
  EXPECT_EQ(LaunchFile(m_folder.File("missing"), "WAIT", 1), 0);
  EXPECT_EQ(LaunchFile("no-such-program-here", "", 1), 0);
  std::vector<TestMessage> messages = m_log.Messages();
  ASSERT_EQ(messages.size(), 2u);
  for (const TestMessage& m : messages) {
    EXPECT_EQ(m.text, "No such file or directory");
    EXPECT_EQ(m.caption, "Error");
    EXPECT_EQ(m.type, MB_ICONINFORMATION);
  }
}

TEST_F(LaunchFileTest, ABatchFileHasNoInterpreter) {
  // The script is executable and would exit with 3, so the 0 shows that the extension, in capitals
  // too, decides before anything is run.
  WriteScript(m_folder.File("run.BAT"), "exit 3");
  EXPECT_EQ(LaunchFile(m_folder.File("run.BAT"), "WAIT", 1), 0);
  EXPECT_EQ(m_log.Texts(), std::vector<std::string>{ShellExecuteErrorText(31, "")});
}

TEST_F(LaunchFileTest, ADocumentInModeOneGoesToTheOpener) {
  const std::string doc = m_folder.File("notes.txt");
  WriteTestFile(doc, {'h', 'i'});
  // The document is not made executable, so mode 1 passes it on to the opener; the -x is dropped,
  // as the opener gets the path alone.
  EXPECT_EQ(LaunchFile(doc, "-x", 1), 0);
  EXPECT_EQ(RecordedArguments(m_folder.File("opened")), std::vector<std::string>{doc});
}

TEST_F(LaunchFileTest, ModesTwoToFourHandTheOpenerOneArgument) {
  const std::string doc = m_folder.File("a doc.txt");
  WriteTestFile(doc, {'h', 'i'});
  for (int mode : {2, 3, 4}) {
    std::filesystem::remove(m_folder.File("opened"));
    EXPECT_EQ(LaunchFile(doc, "some parameters", mode), 0);
    EXPECT_EQ(RecordedArguments(m_folder.File("opened")), std::vector<std::string>{doc}) << mode;
  }
  std::filesystem::remove(m_folder.File("opened"));
  // The address keeps its space and arrives as one argument. It is not looked up as a file, or the
  // message log would not be empty below.
  EXPECT_EQ(LaunchFile("http://example.org/a b", "", 3), 0);
  EXPECT_EQ(RecordedArguments(m_folder.File("opened")), std::vector<std::string>{"http://example.org/a b"});
  EXPECT_TRUE(m_log.Messages().empty());
}

TEST_F(LaunchFileTest, AMissingFileOrFolderOrOpenerIsReported) {
  const std::string missingFile = m_folder.File("gone.txt");
  const std::string missingFolder = m_folder.File("nofolder/gone.txt");
  // The two paths differ in what is missing: here the folder exists and the file does not, in the
  // next call the folder is missing already.
  EXPECT_EQ(LaunchFile(missingFile, "", 3), 0);
  EXPECT_EQ(LaunchFile(missingFolder, "", 2), 0);
  const std::string doc = m_folder.File("here.txt");
  WriteTestFile(doc, {'h'});
  // PATH is replaced, not extended, so neither the recording opener nor an installed one can be
  // found. TearDown restores it.
  UsePath("/nonexistent-folder");
  EXPECT_EQ(LaunchFile(doc, "", 4), 0);
  std::vector<TestMessage> messages = m_log.Messages();
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[0].text, "The specified file was not found.\n" + missingFile);
  EXPECT_EQ(messages[1].text, "The specified path was not found.\n" + missingFolder);
  EXPECT_EQ(messages[2].text, "There is no application associated with the given filename extension.");
  for (const TestMessage& m : messages) EXPECT_EQ(m.type, MB_ICONSTOP);
  EXPECT_FALSE(std::filesystem::exists(m_folder.File("opened")));
}

TEST_F(LaunchFileTest, OtherModesDoNothing) {
  for (int mode : {0, 6, 99, -1}) EXPECT_EQ(LaunchFile(m_probe, "WAIT x", mode), 0) << mode;
  // Nothing signals that a program was not started, so a wrongly launched probe gets time to leave
  // its record before the check.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(std::filesystem::exists(m_folder.File("args")));
  EXPECT_TRUE(m_log.Messages().empty());
}

TEST(LaunchOptions, Readings) {
  struct Case {
    std::string parameters;
    int raise;
    int idleWait;
    bool wait;
    int show;
    std::string arguments;
  };
  // The first item decides whether the text has options at all: lower-case topmost is none and
  // stays an argument. MINIMIZE gives 7 alone but 2 together with WAIT, and of HIDE,MAXIMIZE the
  // later one wins with 3.
  const std::vector<Case> cases = {
      {"TOPMOST(2000)", 2, 2000, false, 5, ""},
      {"TOP x y", 1, -1, false, 5, "x y"},
      {"TOP(300),WAIT -a", 1, 300, true, 5, "-a"},
      {"topmost", 0, -1, false, 5, "topmost"},
      {"a,b,WAIT", 0, -1, true, 5, "a,b,WAIT"},
      {"MINIMIZE", 0, -1, false, 7, ""},
      {"WAIT,MINIMIZE", 0, -1, true, 2, ""},
      {"HIDE,MAXIMIZE", 0, -1, false, 3, ""},
      {"x,y,z,WAIT", 0, -1, false, 5, "x,y,z,WAIT"},  // only three items are looked at
      {"", 0, -1, false, 5, ""},
  };
  for (const Case& c : cases) {
    LaunchOptions o = ReadLaunchOptions(c.parameters);
    EXPECT_EQ(o.raiseMode, c.raise) << c.parameters;
    EXPECT_EQ(o.idleWaitMs, c.idleWait) << c.parameters;
    EXPECT_EQ(o.wait, c.wait) << c.parameters;
    EXPECT_EQ(o.showCommand, c.show) << c.parameters;
    EXPECT_EQ(o.arguments, c.arguments) << c.parameters;
  }
}

TEST(NewInstance, ArgumentsAreTheFileAndTheOptionEachLeftOutWhenEmpty) {
  CTestFolder folder;
  const std::string file = folder.File("my show.exe");
  // Each argument is an element of its own, so the space in the file name and the quote further
  // down need no quoting or escaping.
  EXPECT_EQ(NewInstanceArguments(file, "NEW_WINDOW,Page 2"),
            (std::vector<std::string>{file, "ECPA|SA:NEW_WINDOW,Page 2"}));
  EXPECT_EQ(NewInstanceArguments("", "a\"b"), std::vector<std::string>{"ECPA|SA:a\"b"});
  EXPECT_EQ(NewInstanceArguments(file, ""), std::vector<std::string>{file});
  EXPECT_TRUE(NewInstanceArguments("", "").empty());
}
