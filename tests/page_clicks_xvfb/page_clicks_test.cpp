// Real clicks (xdotool) on the objects of a stand-alone copy under a test X server: the release
// actions that change the page, close the player and open a project in this or a new window.
// Every page's start script appends its name to a log, which tells which pages were shown.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/document_writer.h"
#include "support/object_record_writer.h"
#include "support/player_on_x_test.h"
#include "support/polling.h"
#include "support/script_record_writer.h"
#include "support/standalone_copy.h"
#include "support/test_process.h"

namespace {

constexpr int kWindowTimeoutMs = 20000;
constexpr int kHotSpot = 4;
constexpr uint32_t kActionProject = 5, kActionClose = 6, kActionNextPage = 9, kActionPageByName = 11;

// Where each object lies on page "One" of the copy.
constexpr RECT kToThree{10, 10, 90, 60};
constexpr RECT kNext{110, 10, 190, 60};
constexpr RECT kClose{210, 10, 290, 60};
constexpr RECT kNewWindow{10, 110, 90, 160};
constexpr RECT kHere{110, 110, 190, 160};

POINT Centre(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// How long a page change or a window may take to show.
constexpr int kChangeTimeoutMs = 15000;

TestObject HotSpot(const std::string& name, const RECT& rect, uint32_t action, const std::string& target = "",
                   const std::string& options = "") {
  TestObject o;
  o.type = kHotSpot;
  o.name = name;
  o.rect = rect;
  o.clickable = 1;
  o.action = action;
  o.actionTarget = target;
  o.actionOptions = options;
  return o;
}

// A page whose start script appends "tag;" to the log.
TestPage LoggingPage(const std::string& name, const std::string& tag, const std::string& log, COLORREF colour) {
  TestPage page;
  page.name = name;
  page.colour = colour;
  page.openScript = {StoredAssignment("r=strtofile('" + log + "','" + tag + ";','1','0')")};
  return page;
}

class PageClicks : public CPlayerOnXTest {
 protected:
  void SetUp() override {
    m_log = m_folder.File("pages.log");
    const std::string other = m_folder.File("B.zld");
    TestDocument a = TestDocument::Simple("Clicks", 300, 200, RGB(200, 200, 200));
    a.pageManager.pages = {LoggingPage("One", "One", m_log, RGB(200, 200, 200)),
                           LoggingPage("Two", "Two", m_log, RGB(0, 200, 0)),
                           LoggingPage("Three", "Three", m_log, RGB(0, 0, 200))};
    TestPage& one = a.pageManager.pages[0];
    const std::vector<TestObject> objects = {
        HotSpot("ToThree", kToThree, kActionPageByName, "Three"),
        HotSpot("Next", kNext, kActionNextPage),
        HotSpot("Close", kClose, kActionClose),
        HotSpot("NewWindow", kNewWindow, kActionProject, other, "NEW_WINDOW,Two"),
        HotSpot("Here", kHere, kActionProject, other, "NEW_WINDOWX"),
    };
    one.objectCount = static_cast<uint32_t>(objects.size());
    one.objectRecords = WriteObjectRecords(objects, a.version);
    TestTail tail;
    tail.oneInstance = true;
    tail.guid = NewTestGuid();
    m_exe = MakeStandaloneCopy(m_folder.File("show"), WriteDocument(a, TestContainerForm::kPackedZlib), tail);

    TestDocument b = TestDocument::Simple("Show B", 200, 120, RGB(40, 50, 60));
    b.pageManager.pages = {LoggingPage("One", "B-One", m_log, RGB(40, 50, 60)),
                           LoggingPage("Two", "B-Two", m_log, RGB(60, 50, 40))};
    WriteTestFile(other, WriteDocument(b, TestContainerForm::kPlain));
  }
  void TearDown() override {
    for (unsigned long window : s_server->WindowsNamed("Show B")) s_server->RequestClose(window);
    EXPECT_TRUE(Eventually([&] { return s_server->WindowsNamed("Show B").empty(); }, kChangeTimeoutMs));
    if (m_player && m_player->Running()) {
      m_player->Signal(SIGTERM);
      EXPECT_TRUE(m_player->WaitForExit(10000));
    }
    if (m_player) {
      ExpectNoSanitizerReport(*m_player);
    }
  }

  // The copy on page "One", its start script run.
  void Start() {
    m_player = std::make_unique<CTestProcess>(m_exe, std::vector<std::string>{}, Environment());
    m_window = s_server->FindWindow(m_player->Pid(), kWindowTimeoutMs);
    ASSERT_NE(m_window, 0u) << m_player->Output();
    ASSERT_TRUE(Eventually([&] { return FileText(m_log) == "One;"; }, kChangeTimeoutMs)) << FileText(m_log);
  }
  std::vector<std::string> MoveTo(POINT p) const {
    return {"mousemove", "--window", std::to_string(m_window), std::to_string(p.x), std::to_string(p.y)};
  }
  void Click(const RECT& object) const {
    std::vector<std::string> args = MoveTo(Centre(object));
    args.insert(args.end(), {"click", "1"});
    Xdotool(args);
  }

  std::string m_log;
  std::string m_exe;
  std::unique_ptr<CTestProcess> m_player;
  unsigned long m_window = 0;
};

TEST_F(PageClicks, ActionElevenShowsTheNamedPage) {
  Start();
  Click(kToThree);
  EXPECT_TRUE(Eventually([&] { return FileText(m_log) == "One;Three;"; }, kChangeTimeoutMs)) << FileText(m_log);
}

TEST_F(PageClicks, ActionNineShowsTheNextPage) {
  Start();
  Click(kNext);
  EXPECT_TRUE(Eventually([&] { return FileText(m_log) == "One;Two;"; }, kChangeTimeoutMs)) << FileText(m_log);
}

// The press on one object and the release on another do nothing; the click that follows shows
// that the gesture had been handled first, without a page change.
TEST_F(PageClicks, PressAndReleaseOnDifferentObjectsChangeNothing) {
  Start();
  std::vector<std::string> args = MoveTo(Centre(kToThree));
  args.insert(args.end(), {"mousedown", "1"});
  const std::vector<std::string> release = MoveTo(Centre(kNext));
  args.insert(args.end(), release.begin(), release.end());
  args.insert(args.end(), {"mouseup", "1"});
  Xdotool(args);
  Click(kNext);
  EXPECT_TRUE(Eventually([&] { return FileText(m_log) == "One;Two;"; }, kChangeTimeoutMs)) << FileText(m_log);
}

TEST_F(PageClicks, ActionSixEndsThePlayerWithCodeZero) {
  Start();
  Click(kClose);
  ASSERT_TRUE(m_player->WaitForExit(15000));
  EXPECT_EQ(m_player->ExitCode(), 0) << m_player->Output();
}

// The single-instance copy starts itself again for the other project, which opens on page "Two"
// in a window of its own; this window keeps its page.
TEST_F(PageClicks, NewWindowOpensASecondWindowOnTheNamedPage) {
  Start();
  Click(kNewWindow);
  EXPECT_TRUE(Eventually([&] { return s_server->WindowsNamed("Show B").size() == 1; }, kWindowTimeoutMs));
  EXPECT_TRUE(Eventually([&] { return FileText(m_log) == "One;B-Two;"; }, kChangeTimeoutMs)) << FileText(m_log);
  EXPECT_EQ(s_server->WindowName(m_window), "Clicks");
  EXPECT_TRUE(m_player->Running());
}

// "NEW_WINDOW" followed by another character than a comma opens the project in this window.
TEST_F(PageClicks, NewWindowWithoutCommaOpensTheProjectHere) {
  Start();
  Click(kHere);
  EXPECT_TRUE(Eventually([&] { return s_server->WindowName(m_window) == "Show B"; }, kChangeTimeoutMs)) << FileText(m_log);
  EXPECT_TRUE(Eventually([&] { return FileText(m_log) == "One;B-One;"; }, kChangeTimeoutMs)) << FileText(m_log);
  EXPECT_EQ(s_server->WindowsNamed("Show B"), std::vector<unsigned long>{m_window});
}

}  // namespace
