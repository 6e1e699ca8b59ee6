// The main window's set-up, shape and closing, run modally in process on the offscreen platform.
#include <stdlib.h>

#include <climits>
#include <functional>

#include <gtest/gtest.h>

#include "platform/archive.h"
#include "platform/cursor.h"
#include "platform/drawing/screen_device.h"
#include "player/player_app.h"
#include "player/player_dlg.h"
#include "recording_modules.h"
#include "support/document_writer.h"
#include "support/message_log.h"
#include "support/object_record_writer.h"
#include "support/scoped_env.h"
#include "support/standalone_copy.h"
#include "test_cursor_file.h"

namespace {

constexpr UINT kProbeMessage = WM_APP + 7;

// The main window with a probe that runs once the modal loop has handled what the set-up posted.
class CProbedDlg : public CPlayerDlg {
 public:
  BOOL OnInitDialog() override {
    BOOL result = CPlayerDlg::OnInitDialog();
    for (UINT message : m_postAfterSetup) PostMessage(message);
    return result;
  }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == kProbeMessage) {
      if (m_probe) m_probe();
      return 0;
    }
    return CPlayerDlg::WindowProc(message, wParam, lParam);
  }
  std::vector<UINT> m_postAfterSetup = {kProbeMessage};
  std::function<void()> m_probe;
};

class MainWindow : public testing::Test {
 protected:
  void SetUp() override {
    theApp.SetRegistryKey("Brightquill");
    theApp.m_pszProfileName = "Qel Player test";
  }
  static void Read(CPlayerDlg& dlg, const TestDocument& doc) {
    std::vector<uint8_t> bytes = WritePlainDocument(doc);
    CArchive ar(bytes.data(), bytes.size(), "");
    dlg.Serialize(ar);
    ASSERT_FALSE(dlg.m_bLoadError);
  }
  CTestFolder m_config;
  // The profile lives in the test's own folder.
  ScopedEnv m_configHome{"XDG_CONFIG_HOME", m_config.Path().c_str()};
};

// A hot spot named name on a page, with a click script of one command.
TestPage PageWithObject(const std::string& pageName, const std::string& objectName) {
  TestPage page;
  page.name = pageName;
  TestObject object;
  object.type = 4;
  object.name = objectName;
  object.rect = RECT{10, 10, 30, 20};
  object.scripts[1] = {StoredCommand(11, 1, "goodbye")};
  page.objectCount = 1;
  page.objectRecords = WriteObjectRecords({object}, 29);
  return page;
}

// The calls other than the paints, which come whenever the window is exposed.
std::vector<std::string> WithoutPaints(std::vector<std::string> calls) {
  std::erase_if(calls, [](const std::string& call) { return call.starts_with("DrawPages"); });
  return calls;
}

bool SamePicture(const CCursor& a, const CCursor& b) {
  if (a.IsNull() || b.IsNull() || a.Width() != b.Width() || a.Height() != b.Height() || !(a.HotSpot() == b.HotSpot()))
    return false;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
  return true;
}

}  // namespace

// Size, caption, styles and Z order from the document; the later modules are called in the
// set-up's order; the start page of the command line is shown.
TEST_F(MainWindow, SetUpFromTheDocument) {
  struct Case {
    uint32_t caption, minimizeBox, alwaysOnTop;
    bool desktop;
  };
  for (Case c : {Case{1, 1, 0, false}, Case{0, 0, 1, false}, Case{1, 0, 0, true}}) {
    SCOPED_TRACE(testing::Message() << c.caption << c.minimizeBox << c.alwaysOnTop << c.desktop);
    TestDocument doc = TestDocument::Simple("Set-up \xE9", 210, 130, RGB(1, 2, 3));
    doc.caption = c.caption;
    doc.minimizeBox = c.minimizeBox;
    doc.alwaysOnTop = c.alwaysOnTop;
    doc.alwaysOnTopFirst = c.desktop ? 2 : 0;
    TestPage second;
    second.name = "Second";
    doc.pageManager.pages.push_back(second);
    CProbedDlg dlg;
    Read(dlg, doc);
    dlg.m_strStartPage = "SECOND";
    CRecordingModules modules;
    dlg.SetModules(&modules);
    RECT client{}, window{};
    DWORD style = 0, exStyle = 0;
    BOOL below = FALSE;
    std::string caption;
    dlg.m_probe = [&] {
      dlg.GetClientRect(&client);
      dlg.GetWindowRect(&window);
      style = dlg.GetStyle();
      exStyle = dlg.GetExStyle();
      below = dlg.IsKeptBelowOtherWindows();
      caption = dlg.GetWindowText();
      dlg.EndDialog(1);
    };
    EXPECT_EQ(dlg.DoModal(), 1);
    EXPECT_EQ(client, (RECT{0, 0, 210, 130}));
    EXPECT_EQ(dlg.m_rcClient, client);
    EXPECT_EQ(caption, "Set-up \xE9");
    EXPECT_EQ((style & WS_CAPTION) != 0, c.caption != 0);
    EXPECT_EQ((style & WS_MINIMIZEBOX) != 0, c.caption && c.minimizeBox);
    EXPECT_EQ(style & WS_MAXIMIZEBOX, 0u);
    EXPECT_EQ((exStyle & WS_EX_TOPMOST) != 0, c.alwaysOnTop != 0);
    EXPECT_EQ(below != 0, c.desktop);
    // Centred on the screen. The frame of a captioned window is known only once it is shown.
    if (!c.caption) {
      EXPECT_EQ(window.left, (dlg.m_cxScreen - window.Width()) / 2);
      EXPECT_EQ(window.top, (dlg.m_cyScreen - window.Height()) / 2);
    }
    ASSERT_NE(dlg.m_pages.GetCurrentPage(), nullptr);
    EXPECT_EQ(dlg.m_pages.GetCurrentPage()->m_strName, "Second");
    std::string appFileName;
    EXPECT_TRUE(dlg.m_evaluator.GetStringVariable("CBK_AppFileName", appFileName));
    EXPECT_EQ(appFileName, theApp.m_strAppName);
    // Leaving the first page for the start page runs the first page's exit script.
    EXPECT_EQ(WithoutPaints(modules.calls),
              (std::vector<std::string>{"RunScript Page 1 ", "InitPlugins", "RefreshPageState", "UpdateDateTimeVariables",
                                        "ApplyCommandLine", "StartPageScript 10"}));
  }
}

// With the position remembered, closing writes "X" and "Y" under the document's section and the
// next start opens there; (0, 0) is applied once the modal loop runs; a negative value, one that
// overflows or one off every screen centres.
TEST_F(MainWindow, RememberedPosition) {
  TestDocument doc = TestDocument::Simple("Where", 100, 80, RGB(1, 2, 3));
  doc.caption = 0;  // a frame that only the shown window knows would move the centre
  doc.rememberPosition = 1;
  doc.profileSection = "Where section";
  {
    CProbedDlg dlg;
    Read(dlg, doc);
    dlg.m_probe = [&] {
      dlg.SetWindowPos(nullptr, 37, 45, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
      dlg.OnOK();
    };
    EXPECT_EQ(dlg.DoModal(), 1);
  }
  EXPECT_EQ(theApp.GetProfileInt("Where section", "X", -5), 37);
  EXPECT_EQ(theApp.GetProfileInt("Where section", "Y", -5), 45);
  struct Case {
    int x, y;
    bool centred;
  };
  // A position whose window would overflow, or off every screen, centres the window too.
  for (Case c : {Case{37, 45, false}, Case{0, 0, false}, Case{-1, 45, true}, Case{INT_MAX, INT_MAX, true},
                 Case{INT_MAX - 50, 10, true}, Case{100000, 100000, true}}) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    theApp.WriteProfileInt("Where section", "X", c.x);
    theApp.WriteProfileInt("Where section", "Y", c.y);
    CProbedDlg dlg;
    Read(dlg, doc);
    RECT window{};
    bool pendingAtProbe = true;
    dlg.m_probe = [&] {
      dlg.GetWindowRect(&window);
      pendingAtProbe = dlg.m_pPendingWindowPos != nullptr;
      dlg.EndDialog(1);
    };
    dlg.DoModal();
    EXPECT_FALSE(pendingAtProbe);
    if (c.centred) {
      EXPECT_EQ(window.left, (dlg.m_cxScreen - window.Width()) / 2);
      EXPECT_EQ(window.top, (dlg.m_cyScreen - window.Height()) / 2);
    } else {
      EXPECT_EQ(window.left, c.x);
      EXPECT_EQ(window.top, c.y);
    }
  }
}

// A close request runs the click script of the master layer's "CBK_EXIT" object instead of
// closing; "Exit" closes in any case, and every way of closing stops the scripts and the page.
TEST_F(MainWindow, CloseRequestWithAndWithoutCbkExit) {
  struct Case {
    std::string layerObject;
    std::string pageObject;
    bool staysOpen;
  };
  for (const Case& c : {Case{"CBK_EXIT", "", true}, Case{"cbk_exit", "", false}, Case{"", "CBK_EXIT", false}}) {
    SCOPED_TRACE(c.layerObject + "|" + c.pageObject);
    TestDocument doc = TestDocument::Simple("Closing", 100, 80, RGB(1, 2, 3));
    if (!c.layerObject.empty()) {
      doc.pageManager.masterLayer = PageWithObject("Master Layer 000", c.layerObject);
      doc.pageManager.masterLayer.name = "Master Layer 000";
    }
    if (!c.pageObject.empty()) doc.pageManager.pages[0] = PageWithObject("Page 1", c.pageObject);
    CProbedDlg dlg;
    Read(dlg, doc);
    CRecordingModules modules;
    dlg.SetModules(&modules);
    // The close request first; the probe after it ends the player as "Exit" does.
    dlg.m_postAfterSetup = {WM_CLOSE, kProbeMessage};
    dlg.m_probe = [&] {
      modules.calls.push_back(dlg.m_bAbortScripts ? "probe after a stop" : "probe");
      dlg.OnOK();
    };
    modules.calls.clear();
    const intptr_t result = dlg.DoModal();
    EXPECT_TRUE(dlg.m_bAbortScripts);
    std::vector<std::string> closing = {"ClosePage Page 1", "RemoveInstalledFonts"};
    std::vector<std::string> expected;
    if (c.staysOpen) {
      expected = {"ShowObject Master Layer 000::CBK_EXIT", "RunScript CBK_EXIT goodbye;", "probe"};
      expected.insert(expected.end(), closing.begin(), closing.end());
      EXPECT_EQ(result, 1);
    } else {
      expected = closing;
      EXPECT_EQ(result, 2);
    }
    // The modules' own start-up calls come first.
    std::vector<std::string> calls = WithoutPaints(modules.calls);
    ASSERT_GE(calls.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(calls.begin() + 5, calls.end()), expected);
  }
}

// Without modules a "CBK_EXIT" object still keeps the window open: its script has nothing to run it.
TEST_F(MainWindow, CbkExitWithoutScriptEngineKeepsTheWindow) {
  TestDocument doc = TestDocument::Simple("Closing", 100, 80, RGB(1, 2, 3));
  doc.pageManager.masterLayer = PageWithObject("Master Layer 000", "CBK_EXIT");
  CProbedDlg dlg;
  Read(dlg, doc);
  dlg.m_postAfterSetup = {WM_CLOSE, kProbeMessage};
  dlg.m_probe = [&] { dlg.EndDialog(5); };
  EXPECT_EQ(dlg.DoModal(), 5);
}

// The window's shape from the mask (white is outside) or, without a mask, from the polygon.
TEST_F(MainWindow, ShapeFromMaskOrPolygon) {
  TestDocument doc = TestDocument::Simple("Shape", 60, 40, RGB(1, 2, 3));
  doc.caption = 0;
  doc.shaped = 1;
  TestDocument masked = doc;
  masked.pageManager.hasShapeMask = true;
  masked.pageManager.cxShapeMask = 60;
  masked.pageManager.cyShapeMask = 40;
  masked.pageManager.shapeMask.assign(60 * 40 * 3, 255);
  for (int y = 10; y < 20; ++y)
    for (int x = 5; x < 25; ++x)
      for (int i = 0; i < 3; ++i) masked.pageManager.shapeMask[(y * 60 + x) * 3 + i] = y == 10 ? 251 : 0;
  masked.pageManager.shapePolygon = {{0, 0}, {59, 0}, {0, 39}};  // the mask comes first
  TestDocument polygon = doc;
  polygon.pageManager.shapePolygon = {{0, 0}, {40, 0}, {40, 30}, {0, 30}};
  TestDocument whiteMask = doc;
  whiteMask.pageManager.hasShapeMask = true;
  whiteMask.pageManager.cxShapeMask = 2;
  whiteMask.pageManager.cyShapeMask = 2;
  whiteMask.pageManager.shapeMask.assign(2 * 2 * 3, 255);

  CRgn fromMask;
  fromMask.CreateRectRgn(5, 11, 25, 20);
  // The outline is traced from the first point to the last, without the closing edge.
  CRgn fromPolygon, corner;
  fromPolygon.CreateRectRgn(0, 0, 41, 31);
  corner.CreateRectRgn(0, 30, 1, 31);
  fromPolygon.CombineRgn(&fromPolygon, &corner, RGN_DIFF);
  struct Case {
    const TestDocument* doc;
    const CRgn* expected;  // null: no shape
  };
  for (Case c : {Case{&masked, &fromMask}, Case{&polygon, &fromPolygon}, Case{&whiteMask, nullptr}, Case{&doc, nullptr}}) {
    CProbedDlg dlg;
    Read(dlg, *c.doc);
    CRgn shape;
    int kind = -1;
    dlg.m_probe = [&] {
      kind = dlg.GetWindowRgn(&shape);
      dlg.EndDialog(1);
    };
    dlg.DoModal();
    if (!c.expected) {
      EXPECT_EQ(kind, RGN_ERROR);
    } else {
      EXPECT_NE(kind, RGN_ERROR);
      EXPECT_TRUE(shape == *c.expected) << [&] {
        std::string rects;
        for (const RECT& r : shape.GetRects())
          rects += std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
                   std::to_string(r.bottom) + " ";
        return rects;
      }();
    }
    EXPECT_TRUE(dlg.m_rgnWindow.IsEmpty());
  }
}

// Only a palette-based screen takes the alternate page.
TEST_F(MainWindow, PaletteAlternatePage) {
  TestDocument doc = TestDocument::Simple("Alternates", 60, 40, RGB(1, 2, 3));
  doc.paletteAlternate = 2;
  doc.altPage = "few colours";
  TestPage second;
  second.name = "Few Colours";
  doc.pageManager.pages.push_back(second);
  for (bool palette : {false, true}) {
    SetScreenRasterCaps(DefaultScreenRasterCaps() | (palette ? RC_PALETTE : 0));
    CPlayerDlg dlg;
    Read(dlg, doc);
    dlg.ApplyAlternatesForPalette();
    EXPECT_EQ(dlg.m_pages.GetCurrentPage()->m_strName, palette ? "Few Colours" : "Page 1");
  }
  SetScreenRasterCaps(DefaultScreenRasterCaps());
}

// The document's cursor files fill slots 12 to 16; the page's cursor number picks the window's
// cursor, the hand cursor comes first, and a number without a loaded slot leaves the arrow.
TEST_F(MainWindow, DocumentCursorsAndThePageCursor) {
  TestDocument doc = TestDocument::Simple("Cursors", 60, 40, RGB(1, 2, 3));
  doc.pageManager.embedded = {{10, SolidCursorFile(0xFF10C020, POINT{7, 9}), "cursor_2.cur", true}};
  for (uint32_t number : {13u, 12u, 2u, 0u, 18u}) {
    SCOPED_TRACE(number);
    doc.pageManager.pages[0].cursor = number + 1;  // stored one above the cursor number
    CProbedDlg dlg;
    Read(dlg, doc);
    CCursor shown, hand;
    dlg.m_probe = [&] {
      shown = GetWindowCursor(dlg);
      dlg.m_bHandCursor = TRUE;
      dlg.UpdateCursor();
      hand = GetWindowCursor(dlg);
      dlg.EndDialog(1);
    };
    dlg.DoModal();
    if (number == 13) {
      ASSERT_FALSE(shown.IsNull());
      EXPECT_EQ(shown.HotSpot(), (POINT{7, 9}));
      EXPECT_EQ(shown.Pixel(16, 16), 0xFF10C020u);
    } else if (number == 2) {
      EXPECT_TRUE(SamePicture(shown, LoadCursor(18026)));
    } else {
      EXPECT_TRUE(shown.IsNull()) << "slot 12 holds no file, 0 and 18 name no slot";
    }
    EXPECT_TRUE(SamePicture(hand, LoadCursor(18015)));
  }
}

// The display mode is switched only when the screen is not already of the target width and is
// wider than it, or the project asks for a switch always; a mode the display does not offer (none
// is offered on this platform) is left alone.
TEST_F(MainWindow, DisplayModeChoice) {
  struct Case {
    uint32_t changeDisplayMode, displayMode;
    int keptRequest;  // m_bChangeDisplayMode after the set-up
  };
  // The offscreen screen is 800 pixels wide.
  for (Case c : {Case{1, 1, 0}, Case{1, 3, 0}, Case{1, 0, 1}, Case{2, 3, 1}, Case{1, 7, 1}, Case{0, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << c.changeDisplayMode << " " << c.displayMode);
    TestDocument doc = TestDocument::Simple("Mode", 60, 40, RGB(1, 2, 3));
    doc.changeDisplayMode = c.changeDisplayMode;
    doc.displayMode = c.displayMode;
    CProbedDlg dlg;
    Read(dlg, doc);
    dlg.m_probe = [&] { dlg.EndDialog(1); };
    dlg.DoModal();
    ASSERT_EQ(dlg.m_cxScreen, 800);
    EXPECT_EQ(dlg.m_bChangeDisplayMode, c.keptRequest);
    EXPECT_EQ(dlg.m_bDisplayModeChanged, 0);
  }
}
