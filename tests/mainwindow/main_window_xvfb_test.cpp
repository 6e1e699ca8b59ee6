// Stand-alone copies on an X server of the test's own: the window's size, caption and border, its
// shape, its remembered position, and closing.
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "platform/profile_store.h"
#include "support/document_writer.h"
#include "support/object_record_writer.h"
#include "support/player_on_x_test.h"
#include "support/polling.h"
#include "support/standalone_copy.h"
#include "support/test_process.h"
#include "support/x_display.h"
#include "test_cursor_file.h"

namespace fs = std::filesystem;

namespace {

constexpr int kWindowTimeoutMs = 20000;
constexpr COLORREF kPageColour = RGB(30, 160, 220);
constexpr COLORREF kNoPixel = 0xFFFFFFFF;

class MainWindowOnX : public CPlayerOnXTest {
 protected:
  // xdotool's "--shell" answer as names and values.
  std::map<std::string, std::string> Xdotool(const std::vector<std::string>& args) const {
    std::vector<std::string> argv = {"xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    std::istringstream lines(RunTool(argv, s_server->Environment()));
    std::map<std::string, std::string> values;
    for (std::string line; std::getline(lines, line);)
      if (size_t eq = line.find('='); eq != std::string::npos) values[line.substr(0, eq)] = line.substr(eq + 1);
    return values;
  }
  POINT WindowPosition(unsigned long window) const {
    auto values = Xdotool({"getwindowgeometry", "--shell", std::to_string(window)});
    return POINT{std::stoi(values["X"]), std::stoi(values["Y"])};
  }
  // The window that takes the pointer at a screen point.
  unsigned long WindowUnderPointer(int x, int y) const {
    auto values = Xdotool({"mousemove", std::to_string(x), std::to_string(y), "getmouselocation", "--shell"});
    return std::stoul(values["WINDOW"]);
  }
  // A pixel of the screen as the user sees it.
  COLORREF ScreenPixel(int x, int y) const {
    CTestFolder folder;
    RunTool({"import", "-window", "root", "-crop", "1x1+" + std::to_string(x) + "+" + std::to_string(y),
             "-depth", "8", "rgb:" + folder.File("pixel.rgb")},
            s_server->Environment());
    std::vector<uint8_t> p = ReadTestFile(folder.File("pixel.rgb"));
    return p.size() == 3 ? RGB(p[0], p[1], p[2]) : kNoPixel;
  }
  static void Settle() { std::this_thread::sleep_for(std::chrono::milliseconds(300)); }
  // Whether the window shows the page colour at a point of its client area.
  bool ShowsPage(unsigned long window, int x, int y) const {
    return Eventually([&] {
      POINT at = WindowPosition(window);
      return ScreenPixel(at.x + x, at.y + y) == kPageColour;
    });
  }
};

COLORREF PixelAt(const std::vector<uint8_t>& pixels, int width, int x, int y) {
  size_t i = (static_cast<size_t>(y) * width + x) * 3;
  return RGB(pixels[i], pixels[i + 1], pixels[i + 2]);
}

// The nice value of a process, field 19 of /proc/<pid>/stat (after the command in parentheses).
int NiceValue(pid_t pid) {
  std::vector<uint8_t> bytes = ReadTestFile("/proc/" + std::to_string(pid) + "/stat");
  std::string stat(bytes.begin(), bytes.end());
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  std::string field;
  for (int i = 3; i <= 19; ++i) fields >> field;
  return std::stoi(field);
}

}  // namespace

// The client area is the page with and without a caption; the caption is the title; the border
// is drawn on the client area's outermost pixels.
TEST_F(MainWindowOnX, SizeCaptionAndBorder) {
  for (uint32_t caption : {1u, 0u}) {
    SCOPED_TRACE(caption);
    TestDocument doc = TestDocument::Simple("Bordered \xE9", 150, 90, kPageColour);
    doc.caption = caption;
    doc.border = 1 - caption;
    std::string exe = MakeStandaloneCopy(m_folder.File("show"), WritePlainDocument(doc));
    CTestProcess player(exe, {}, Environment());
    unsigned long window = s_server->FindWindow(player.Pid(), kWindowTimeoutMs);
    ASSERT_NE(window, 0u) << player.Output();
    EXPECT_EQ(s_server->WindowName(window), "Bordered \xC3\xA9");
    SIZE size = s_server->ClientSize(window);
    ASSERT_EQ(size, (SIZE{150, 90}));
    std::vector<uint8_t> pixels = s_server->Screenshot(window, size);
    const COLORREF edge = doc.border ? RGB(0, 0, 0) : kPageColour;
    for (POINT p : {POINT{0, 0}, POINT{149, 0}, POINT{149, 89}, POINT{0, 89}, POINT{75, 89}})
      EXPECT_EQ(PixelAt(pixels, 150, p.x, p.y), edge) << p.x << "," << p.y;
    EXPECT_EQ(PixelAt(pixels, 150, 1, 1), kPageColour);
    ASSERT_TRUE(s_server->RequestClose(window));
    ASSERT_TRUE(player.WaitForExit(10000));
    EXPECT_EQ(player.ExitCode(), 0);
  }
}

// A shaped window shows the page only inside its shape, and a click outside it reaches what lies
// below.
TEST_F(MainWindowOnX, ShapedByMaskOrPolygon) {
  TestDocument doc = TestDocument::Simple("Shaped", 200, 100, kPageColour);
  doc.caption = 0;
  doc.shaped = 1;
  TestDocument masked = doc;
  masked.pageManager.hasShapeMask = true;
  masked.pageManager.cxShapeMask = 200;
  masked.pageManager.cyShapeMask = 100;
  masked.pageManager.shapeMask.assign(200 * 100 * 3, 255);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x)
      for (int i = 0; i < 3; ++i) masked.pageManager.shapeMask[(y * 200 + x) * 3 + i] = 0;  // the left half
  TestDocument polygon = doc;
  polygon.pageManager.shapePolygon = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
  for (const TestDocument* d : {&masked, &polygon}) {
    SCOPED_TRACE(d == &masked ? "mask" : "polygon");
    std::string exe = MakeStandaloneCopy(m_folder.File("show"), WritePlainDocument(*d));
    CTestProcess player(exe, {}, Environment());
    unsigned long window = s_server->FindWindow(player.Pid(), kWindowTimeoutMs);
    ASSERT_NE(window, 0u) << player.Output();
    ASSERT_TRUE(ShowsPage(window, 50, 50));
    POINT at = WindowPosition(window);
    EXPECT_NE(ScreenPixel(at.x + 150, at.y + 50), kPageColour);
    EXPECT_EQ(WindowUnderPointer(at.x + 50, at.y + 50), window);
    EXPECT_NE(WindowUnderPointer(at.x + 150, at.y + 50), window);
    ASSERT_TRUE(s_server->RequestClose(window));
    ASSERT_TRUE(player.WaitForExit(10000));
  }
}

// With the position remembered, a moved window reopens where it was closed; the values are under
// the document's section, or "QEL" when it names none.
TEST_F(MainWindowOnX, MovedWindowReopensWhereItWasClosed) {
  for (std::string section : {"My show", ""}) {
    SCOPED_TRACE(section);
    TestDocument doc = TestDocument::Simple("Remembered", 120, 80, kPageColour);
    doc.rememberPosition = 1;
    doc.profileSection = section;
    std::string exe = MakeStandaloneCopy(m_folder.File("show"), WritePlainDocument(doc));
    {
      CTestProcess player(exe, {}, Environment());
      unsigned long window = s_server->FindWindow(player.Pid(), kWindowTimeoutMs);
      ASSERT_NE(window, 0u) << player.Output();
      RunTool({"xdotool", "windowmove", std::to_string(window), "123", "77"}, s_server->Environment());
      ASSERT_TRUE(Eventually([&] { return WindowPosition(window) == POINT{123, 77}; }));
      Settle();  // the player hears of the move
      ASSERT_TRUE(s_server->RequestClose(window));
      ASSERT_TRUE(player.WaitForExit(10000));
    }
    CProfileStore profile(ProfileFile());
    const std::string kept = section.empty() ? "QEL" : section;
    EXPECT_EQ(profile.GetInt(kept, "X", -1), 123);
    EXPECT_EQ(profile.GetInt(kept, "Y", -1), 77);
    CTestProcess again(exe, {}, Environment());
    unsigned long window = s_server->FindWindow(again.Pid(), kWindowTimeoutMs);
    ASSERT_NE(window, 0u) << again.Output();
    EXPECT_TRUE(Eventually([&] { return WindowPosition(window) == POINT{123, 77}; }));
    again.Signal(SIGTERM);
    ASSERT_TRUE(again.WaitForExit(10000));
  }
}

// A close request with a "CBK_EXIT" object on the master layer leaves the window open; ending the
// player as "Exit" does gives code 0 and removes the document's files. Kiosk mode holds the
// keyboard meanwhile, and the idle priority class is the lowest nice value.
TEST_F(MainWindowOnX, CbkExitKeepsTheWindowAndExitEndsIt) {
  TestDocument doc = TestDocument::Simple("Exit object", 120, 80, kPageColour);
  doc.kiosk = 1;
  doc.priority = 2;
  TestObject exitObject;
  exitObject.type = 4;
  exitObject.name = "CBK_EXIT";
  exitObject.scripts[1] = {StoredCommand(11, 1, "bye")};
  doc.pageManager.masterLayer.objectCount = 1;
  doc.pageManager.masterLayer.objectRecords = WriteObjectRecords({exitObject}, doc.version);
  doc.pageManager.embedded = {{10, {1, 2, 3}, "kept.bin", true}};
  std::string exe = MakeStandaloneCopy(m_folder.File("show"), WriteDocument(doc, TestContainerForm::kPackedZlib));
  CTestProcess player(exe, {}, Environment());
  unsigned long window = s_server->FindWindow(player.Pid(), kWindowTimeoutMs);
  ASSERT_NE(window, 0u) << player.Output();
  EXPECT_EQ(NiceValue(player.Pid()), 19);
  // Asked once, after the window is on the screen: a probe that took the keyboard first would
  // keep the player from taking it.
  ASSERT_TRUE(ShowsPage(window, 60, 40));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_TRUE(s_server->KeyboardTakenByAnother());
  ASSERT_TRUE(s_server->RequestClose(window));
  EXPECT_FALSE(player.WaitForExit(1500));
  EXPECT_EQ(s_server->FindWindow(player.Pid(), 1000), window);
  EXPECT_TRUE(fs::exists(Embedded("kept.bin")));
  player.Signal(SIGTERM);
  ASSERT_TRUE(player.WaitForExit(10000));
  EXPECT_EQ(player.ExitCode(), 0) << player.Output();
  EXPECT_FALSE(fs::exists(Embedded("kept.bin")));
  EXPECT_FALSE(s_server->KeyboardTakenByAnother());
}

// A cursor file carried in the document is the window's cursor for a page that names it.
TEST_F(MainWindowOnX, DocumentCursorOverThePage) {
  TestDocument doc = TestDocument::Simple("Cursor", 120, 80, kPageColour);
  doc.pageManager.pages[0].cursor = 14 + 1;  // cursor number 14: the third cursor file
  doc.pageManager.embedded = {{10, SolidCursorFile(0xFF10C020, POINT{7, 9}), "CURSOR_3.CUR", true}};
  std::string exe = MakeStandaloneCopy(m_folder.File("show"), WritePlainDocument(doc));
  CTestProcess player(exe, {}, Environment());
  unsigned long window = s_server->FindWindow(player.Pid(), kWindowTimeoutMs);
  ASSERT_NE(window, 0u) << player.Output();
  ASSERT_TRUE(ShowsPage(window, 60, 40));
  POINT at = WindowPosition(window);
  EXPECT_EQ(WindowUnderPointer(at.x + 60, at.y + 40), window);
  TestCursorImage shown;
  EXPECT_TRUE(Eventually([&] {
    shown = s_server->CursorImage();
    return shown.hotSpot == POINT{7, 9};
  }));
  ASSERT_EQ(shown.width, 32);
  ASSERT_EQ(shown.height, 32);
  EXPECT_EQ(shown.hotSpot, (POINT{7, 9}));
  EXPECT_EQ(shown.argb[16 * 32 + 16], 0xFF10C020u);
  // Outside the window the server's own cursor shows.
  WindowUnderPointer(at.x + 300, at.y + 300);
  EXPECT_TRUE(Eventually([&] { return s_server->CursorImage().argb != shown.argb; }));
  player.Signal(SIGTERM);
  ASSERT_TRUE(player.WaitForExit(10000));
}
