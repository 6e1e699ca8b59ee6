// The second start of a single-instance copy under a test X server: it hands its document to the
// running copy and ends without a window; the running copy leaves its page (exit script), shows the
// handed document and runs its start script.
#include <chrono>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "support/document_writer.h"
#include "support/player_on_x_test.h"
#include "support/polling.h"
#include "support/script_record_writer.h"
#include "support/standalone_copy.h"
#include "support/test_process.h"

namespace fs = std::filesystem;

namespace {

constexpr int kWindowTimeoutMs = 20000;

// A line that writes a marker file.
StoredScriptLine Mark(const std::string& path, const std::string& text) {
  return StoredAssignment("r=strtofile('" + path + "','" + text + "','0','0')");
}

class HandOver : public CPlayerOnXTest {
 protected:
  // Copy "show" of document A (single instance), and B.zld beside it.
  void SetUp() override {
    TestDocument a = TestDocument::Simple("Show A", 160, 100, RGB(10, 20, 30));
    a.pageManager.pages[0].closeScript = {Mark(m_folder.File("exit.txt"), "left A")};
    a.pageManager.pages[0].openScript = firstStartScript;
    TestTail tail;
    tail.oneInstance = true;
    tail.guid = NewTestGuid();
    m_guid = tail.guid;
    m_exe = MakeStandaloneCopy(m_folder.File("show"), WriteDocument(a, TestContainerForm::kPackedZlib), tail);
    TestDocument b = TestDocument::Simple("Show B", 200, 120, RGB(40, 50, 60));
    b.pageManager.pages[0].openScript = {Mark(m_folder.File("start.txt"), "B started")};
    WriteTestFile(m_folder.File("B.zld"), WriteDocument(b, TestContainerForm::kPlain));
  }
  void StartFirst() {
    m_first = std::make_unique<CTestProcess>(m_exe, std::vector<std::string>{}, Environment());
    m_window = s_server->FindWindow(m_first->Pid(), kWindowTimeoutMs);
    ASSERT_NE(m_window, 0u) << m_first->Output();
    ASSERT_TRUE(Eventually([&] { return s_server->WindowName(m_window) == "Show A"; }));
  }
  // A later start with one argument; it ends by itself without a window.
  void StartSecond(const std::string& exe, const std::string& argument) {
    CTestProcess second(exe, {argument}, Environment());
    ASSERT_TRUE(second.WaitForExit(15000)) << second.Output();
    EXPECT_EQ(s_server->FindWindow(second.Pid(), 200), 0u);
  }
  void EndFirst() {
    m_first->Signal(SIGTERM);
    ASSERT_TRUE(m_first->WaitForExit(10000));
    EXPECT_EQ(m_first->ExitCode(), 0) << m_first->Output();
    ExpectNoSanitizerReport(*m_first);
  }

  std::vector<StoredScriptLine> firstStartScript;
  std::string m_guid;
  std::string m_exe;
  std::unique_ptr<CTestProcess> m_first;
  unsigned long m_window = 0;
};

TEST_F(HandOver, TheRunningCopyShowsTheHandedDocument) {
  StartFirst();
  StartSecond(m_exe, m_folder.File("B.zld"));
  EXPECT_TRUE(Eventually([&] { return s_server->WindowName(m_window) == "Show B"; }));
  EXPECT_TRUE(Eventually([&] { return FileText(m_folder.File("start.txt")) == "B started"; }));
  EXPECT_EQ(FileText(m_folder.File("exit.txt")), "left A");
  EndFirst();
}

TEST_F(HandOver, ACopyUnderAnotherNameIsIgnored) {
  StartFirst();
  fs::copy_file(m_exe, m_folder.File("other"));
  fs::permissions(m_folder.File("other"), fs::perms::owner_all);
  StartSecond(m_folder.File("other"), m_folder.File("B.zld"));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_EQ(s_server->WindowName(m_window), "Show A");
  EXPECT_EQ(FileText(m_folder.File("exit.txt")), "");
  EndFirst();
}

TEST_F(HandOver, AFileThatIsNoDocumentChangesNothing) {
  StartFirst();
  WriteTestFile(m_folder.File("notes.txt"), {'h', 'e', 'l', 'l', 'o'});
  StartSecond(m_exe, m_folder.File("notes.txt"));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_EQ(s_server->WindowName(m_window), "Show A");
  EXPECT_EQ(FileText(m_folder.File("exit.txt")), "");
  EndFirst();
}

class HandOverDuringAWait : public HandOver {
 protected:
  void SetUp() override {
    // Refresh defers the start script until the window shows.
    firstStartScript = {StoredCommand(87, 1, ""), StoredCommand(86, 1, "20000"),
                        Mark(m_folder.File("paused.txt"), "pause ended")};
    HandOver::SetUp();
  }
};

// The waiting script is stopped; the document opens once that run has ended.
TEST_F(HandOverDuringAWait, OpensOnceTheRunHasEnded) {
  StartFirst();
  const auto start = std::chrono::steady_clock::now();
  StartSecond(m_exe, m_folder.File("B.zld"));
  EXPECT_TRUE(Eventually([&] { return s_server->WindowName(m_window) == "Show B"; }));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
  EXPECT_EQ(FileText(m_folder.File("paused.txt")), "");
  EXPECT_TRUE(Eventually([&] { return FileText(m_folder.File("start.txt")) == "B started"; }));
  EndFirst();
}

}  // namespace
