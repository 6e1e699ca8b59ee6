// Stand-alone copies of the built player, run as a user runs them: on an X server of the test's own.
#include <signal.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "support/document_writer.h"
#include "support/message_log.h"
#include "support/standalone_copy.h"
#include "support/player_on_x_test.h"
#include "support/polling.h"
#include "support/test_process.h"
#include "support/x_display.h"

namespace fs = std::filesystem;

namespace {

constexpr int kWindowTimeoutMs = 20000;

using StandaloneWindow = CPlayerOnXTest;

TestDocument Coloured(const std::string& title, uint32_t cx, uint32_t cy, COLORREF colour) {
  TestDocument doc = TestDocument::Simple(title, cx, cy, colour);
  TestPage second;
  second.name = "Second";
  second.colour = RGB(255, 0, 0);
  doc.pageManager.pages.push_back(second);
  return doc;
}

void ExpectFilledWith(const std::vector<uint8_t>& pixels, COLORREF colour) {
  size_t wrong = 0;
  for (size_t i = 0; i + 2 < pixels.size(); i += 3)
    if (pixels[i] != GetRValue(colour) || pixels[i + 1] != GetGValue(colour) || pixels[i + 2] != GetBValue(colour))
      ++wrong;
  EXPECT_EQ(wrong, 0u) << "of " << pixels.size() / 3 << " pixels";
}

}  // namespace

// Each container form opens a window with the document's caption and page size, painted in the
// first page's colour; its embedded files exist while it runs and are gone once it is closed.
TEST_F(StandaloneWindow, ContainersOpenTheirWindow) {
  struct Form {
    TestContainerForm form;
    COLORREF colour;
  };
  const std::vector<uint8_t> file = {0, 1, 2, 0xFF, 'x', '\n'};
  for (Form f : {Form{TestContainerForm::kPlain, RGB(30, 120, 200)}, Form{TestContainerForm::kPackedZlib, RGB(0, 200, 90)},
                 Form{TestContainerForm::kPackedRaw, RGB(250, 240, 10)}}) {
    SCOPED_TRACE(static_cast<int>(f.form));
    TestDocument doc = Coloured("Caf\xE9 sample", 320, 200, f.colour);
    doc.pageManager.embedded = {{1, {9, 9}, "beep.wav"}, {10, file, "data.bin", true}};
    std::string exe = MakeStandaloneCopy(m_folder.File("show"), WriteDocument(doc, f.form));
    CTestProcess player(exe, {}, Environment());
    unsigned long window = s_server->FindWindow(player.Pid(), kWindowTimeoutMs);
    ASSERT_NE(window, 0u) << player.Output();
    EXPECT_EQ(s_server->WindowName(window), "Caf\xC3\xA9 sample");
    SIZE size = s_server->ClientSize(window);
    EXPECT_EQ(size, (SIZE{320, 200}));
    ExpectFilledWith(s_server->Screenshot(window, size), f.colour);
    EXPECT_EQ(ReadTestFile(Embedded("data.bin")), file);
    EXPECT_FALSE(fs::exists(Embedded("beep.wav")));

    ASSERT_TRUE(s_server->RequestClose(window));
    ASSERT_TRUE(player.WaitForExit(10000));
    EXPECT_EQ(player.ExitCode(), 0) << player.Output();
    EXPECT_FALSE(fs::exists(Embedded("data.bin")));
    EXPECT_TRUE(Messages().empty());
  }
}

// A request to end from outside ends the player the way "Exit" does: its files are removed.
TEST_F(StandaloneWindow, TerminationSignalsEndLikeExit) {
  TestDocument doc = Coloured("Signals", 120, 80, RGB(1, 2, 3));
  doc.pageManager.embedded = {{10, {1, 2, 3}, "kept-while-running.txt"}};
  std::string exe = MakeStandaloneCopy(m_folder.File("show"), WriteDocument(doc, TestContainerForm::kPackedZlib));
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(sig);
    CTestProcess player(exe, {}, Environment());
    ASSERT_NE(s_server->FindWindow(player.Pid(), kWindowTimeoutMs), 0u) << player.Output();
    EXPECT_TRUE(fs::exists(Embedded("kept-while-running.txt")));
    player.Signal(sig);
    ASSERT_TRUE(player.WaitForExit(10000));
    EXPECT_EQ(player.ExitCode(), 0) << player.Output();
    EXPECT_FALSE(fs::exists(Embedded("kept-while-running.txt")));
  }
}

// Every argument is the player's: what the toolkit would read as its own options is a document
// name that does not exist, and the appended document opens on the test's server.
TEST_F(StandaloneWindow, ToolkitOptionsAreThePlayersArguments) {
  std::string exe = MakeStandaloneCopy(m_folder.File("show"), WritePlainDocument(Coloured("Own", 90, 60, RGB(4, 5, 6))));
  for (std::vector<std::string> args : {std::vector<std::string>{"-display", ":1999"},
                                         std::vector<std::string>{"-platform", "offscreen"}}) {
    SCOPED_TRACE(args[0]);
    CTestProcess player(exe, args, Environment());
    unsigned long window = s_server->FindWindow(player.Pid(), kWindowTimeoutMs);
    ASSERT_NE(window, 0u) << player.Output();
    EXPECT_EQ(s_server->WindowName(window), "Own");
    ASSERT_TRUE(s_server->RequestClose(window));
    ASSERT_TRUE(player.WaitForExit(10000));
    EXPECT_EQ(player.ExitCode(), 0) << player.Output();
  }
}

// A window that another client destroys ends the player as "Exit" does: its files are removed.
TEST_F(StandaloneWindow, AWindowDestroyedFromOutsideEndsThePlayer) {
  TestDocument doc = Coloured("Destroyed", 120, 80, RGB(1, 2, 3));
  doc.pageManager.embedded = {{10, {1, 2, 3}, "while-running.txt", false, {}, {}}};
  std::string exe = MakeStandaloneCopy(m_folder.File("show"), WritePlainDocument(doc));
  CTestProcess player(exe, {}, Environment());
  unsigned long window = s_server->FindWindow(player.Pid(), kWindowTimeoutMs);
  ASSERT_NE(window, 0u) << player.Output();
  EXPECT_TRUE(fs::exists(Embedded("while-running.txt")));
  ASSERT_TRUE(s_server->DestroyWindow(window));
  ASSERT_TRUE(player.WaitForExit(10000)) << "the player ran on without its window";
  EXPECT_EQ(player.ExitCode(), 0) << player.Output();
  EXPECT_FALSE(fs::exists(Embedded("while-running.txt")));
}

// A second start of a single-instance project hands its document over to the first and ends
// without a window; the relative path is resolved where the second one was started. With
// "NEW_WINDOW" a start opens a window of its own, with the document named on its command line.
TEST_F(StandaloneWindow, SecondInstanceHandsOver) {
  TestTail tail;
  tail.oneInstance = true;
  std::string exe = MakeStandaloneCopy(m_folder.File("single"),
                                       WriteDocument(Coloured("First", 200, 100, RGB(10, 10, 10)),
                                                     TestContainerForm::kPackedZlib),
                                       tail);
  CTestFolder elsewhere;
  WriteTestFile(elsewhere.File("other.zld"), WritePlainDocument(Coloured("Other", 150, 90, RGB(90, 90, 90))));

  CTestProcess first(exe, {}, Environment());
  unsigned long window = s_server->FindWindow(first.Pid(), kWindowTimeoutMs);
  ASSERT_NE(window, 0u) << first.Output();
  ASSERT_EQ(s_server->WindowName(window), "First");

  CTestProcess second(exe, {"other.zld"}, Environment(), elsewhere.Path());
  ASSERT_TRUE(second.WaitForExit(15000));
  EXPECT_EQ(second.ExitCode(), 0) << second.Output();
  EXPECT_EQ(s_server->FindWindow(second.Pid(), 0), 0u);
  // The first instance now shows the handed-over document.
  Eventually([&] { return s_server->WindowName(window) == "Other"; });
  EXPECT_EQ(s_server->WindowName(window), "Other");
  EXPECT_EQ(s_server->ClientSize(window), (SIZE{150, 90}));

  CTestProcess third(exe, {elsewhere.File("other.zld"), "ECPA|SA:NEW_WINDOW"}, Environment());
  unsigned long own = s_server->FindWindow(third.Pid(), kWindowTimeoutMs);
  ASSERT_NE(own, 0u) << third.Output();
  EXPECT_NE(own, window);
  EXPECT_EQ(s_server->WindowName(own), "Other");
  EXPECT_TRUE(first.Running());
  EXPECT_TRUE(Messages().empty());
}

// Without a readable document the program says why and ends without a window.
TEST(StandaloneStart, NoDocumentEndsWithoutAWindow) {
  CTestFolder folder;
  CTestFolder temp;
  std::string bad = MakeStandaloneCopy(folder.File("bad"), WritePlainDocument(Coloured("x", 10, 10, 0)),
                                       TestTail{false, "", 0x7FFFFFF0u});
  struct Case {
    std::string exe;
    std::string message;
  };
  for (const Case& c : {Case{QEL_PLAYER_EXE, "Corrupted stand-alone file (1)"}, Case{bad, "Corrupted stand-alone file (2)"}}) {
    SCOPED_TRACE(c.exe);
    std::string log = temp.File("messages-" + std::to_string(std::hash<std::string>{}(c.exe)));
    CTestProcess player(c.exe, {}, {"QT_QPA_PLATFORM=offscreen", "TMPDIR=" + temp.Path(), "QELPLAYER_MESSAGE_LOG=" + log});
    ASSERT_TRUE(player.WaitForExit(15000));
    EXPECT_EQ(player.ExitCode(), 1) << player.Output();
    std::vector<TestMessage> messages = ReadMessageLog(log);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, c.message);
  }
}
