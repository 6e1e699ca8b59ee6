// Object windows follow their objects when scripts move them, and the video built-in reads the
// video window's settings. Offscreen, with fake windows except for the hosted program's host.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "document/page.h"
#include "document/page_object_types.h"
#include "objects/app_host_wnd.h"
#include "platform/window.h"
#include "player/player_app.h"
#include "player/player_dlg.h"
#include "player/player_modules.h"
#include "support/fake_object_windows.h"
#include "support/message_log.h"
#include "support/toolkit_environment.h"

namespace {

class ObjectWindowsInThePlayer : public testing::Test {
 protected:
  // The page is built by hand instead of being loaded from a document, so the current page has to
  // be set here too.
  ObjectWindowsInThePlayer() {
    dlg.SetModules(&modules);
    dlg.Create(nullptr, RECT{0, 0, 320, 200});
    theApp.m_pMainWnd = &dlg;
    dlg.m_evaluator.SetOwner(modules.ScriptHost());
    dlg.m_pages.m_pPages.push_back(std::make_unique<CPage>());
    dlg.m_pages.m_pPages.back()->m_strName = "One";
    dlg.m_pages.m_pCurrentPage = dlg.m_pages.m_pPages.front().get();
  }
  ~ObjectWindowsInThePlayer() override {
    // The modules are declared after the dialog and so are destroyed before it. The dialog
    // therefore lets go of them here, while both still exist.
    theApp.m_pMainWnd = nullptr;
    dlg.DestroyWindow();
    dlg.SetModules(nullptr);
  }
  CPage& One() { return *dlg.m_pages.m_pPages.front(); }
  // The returned reference stays valid when more objects are added, because the vector holds
  // pointers and the objects themselves do not move. An object has no window until the test gives
  // it one.
  CPageObject& Add(int type, const std::string& name, RECT rect) {
    One().m_objects.push_back(std::make_unique<CPageObject>());
    CPageObject& o = *One().m_objects.back();
    o.m_nType = type;
    o.m_strName = name;
    o.m_rect = rect;
    return o;
  }
  double Evaluate(const std::string& expression) { return dlg.m_evaluator.Evaluate(expression); }

  WindowLog windows;  // outlives the pages, whose windows log their deletion
  CMessageLogCapture log;
  CPlayerDlg dlg;
  CPlayerModules modules{dlg};
};

// The same "left top right bottom" form as in the fake windows' log entries.
std::string Place(const RECT& r) {
  return std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right) + " " +
         std::to_string(r.bottom);
}

}  // namespace

// Every kind of window goes where its object went, also when the object moves with its group.
TEST_F(ObjectWindowsInThePlayer, EveryObjectWindowFollowsItsMovedObject) {
  CPageObject& video = Add(OBJ_VIDEO, "Clip", RECT{0, 0, 40, 30});
  // The object takes ownership in the next line; the plain pointer is kept to reach the fake's own
  // members later.
  auto* fakeVideo = new FakeVideo(&windows, "video");
  video.m_pVideo.reset(fakeVideo);
  CPageObject& program = Add(OBJ_HOSTED_PROGRAM, "Tool", RECT{50, 0, 90, 30});
  program.m_pAppHost = std::make_unique<FakeHostedProgram>(&windows, "program");
  CPageObject& browser = Add(OBJ_BROWSER, "Web", RECT{100, 0, 140, 30});
  browser.m_pBrowser = std::make_unique<FakeBrowser>(&windows, "browser");
  CPageObject& flash = Add(OBJ_FLASH, "Movie", RECT{150, 0, 190, 30});
  flash.m_pFlash = std::make_unique<FakeFlash>(&windows, "flash");
  CPageObject& list = Add(OBJ_LIST_VIEW, "List", RECT{200, 0, 240, 30});
  list.m_pListView = std::make_unique<FakeListView>(&windows, "list");
  CPageObject& group = Add(OBJ_GROUP, "Both", RECT{150, 0, 240, 30});
  // Members are found by name. The group's corner goes from (150, 0) to (160, 130), so each member
  // shifts by (10, 130): the list goes from 200 to 210 and keeps its distance to the movie.
  group.m_astrMembers = {"Movie", "List"};

  One().MoveObjectTo(&video, 10, 100, FALSE, dlg.PageInput());
  One().MoveObjectTo(&program, 60, 110, FALSE, dlg.PageInput());
  One().MoveObjectTo(&browser, 100, 120, FALSE, dlg.PageInput());
  One().MoveObjectTo(&group, 160, 130, FALSE, dlg.PageInput());

  const WindowLog expected{"video place 10 100 50 130", "program place 60 110 100 140",
                           "browser place 100 120 140 150", "flash place 160 130 200 160",
                           "list place 210 130 250 160"};
  EXPECT_EQ(WindowLog(windows.begin(), windows.begin() + 5), expected);
  // No sixth entry: each window is placed once, and moving the group places only its members.
  EXPECT_EQ(windows.size(), 5u);
  // The video window's own rectangle, which its size and full-screen operations start from.
  EXPECT_EQ(Place(fakeVideo->m_rect), "10 100 50 130");
}

TEST_F(ObjectWindowsInThePlayer, AnObjectWithoutWindowMovesAlone) {
  CPageObject& program = Add(OBJ_HOSTED_PROGRAM, "Tool", RECT{50, 0, 90, 30});
  One().MoveObjectTo(&program, 60, 110, FALSE, dlg.PageInput());
  EXPECT_EQ(Place(program.m_rect), "60 110 100 140");
  // With no window to place it reports FALSE, yet the object's rectangle has moved all the same.
  EXPECT_FALSE(program.MoveChildWindow(dlg.PageDisplay()));
}

// The hosted program's host itself (offscreen no program is adopted, so it stays the host that
// offers "Open"): it moves and takes the new size, two pixels in on every side when inset.
TEST(HostedProgramHost, FollowsItsObjectKeepingItsInset) {
  CWnd main;
  ASSERT_TRUE(main.Create(nullptr, RECT{0, 0, 300, 200}));
  CAppHostWnd host;
  HostedProgramSettings s;
  s.program = "/bin/sleep";
  s.rect = RECT{20, 20, 120, 100};
  s.inset = TRUE;
  // Launch reports failure, but the host window has been created and can be placed.
  EXPECT_FALSE(host.Launch(s, &main));
  ASSERT_TRUE(host.IsWindow());

  // The new rectangle is 160 by 120, where the first was 100 by 80, so both the move and the
  // resize are tested.
  EXPECT_TRUE(host.Place(RECT{60, 50, 220, 170}));
  RECT window{}, client{};
  host.GetWindowRect(&window);
  host.GetClientRect(&client);
  // GetWindowRect gives screen coordinates; subtracting the screen position of the main window's
  // client corner turns them into the parent's, in which Place was called.
  POINT origin{0, 0};
  main.ClientToScreen(&origin);
  EXPECT_EQ(Place(RECT{window.left - origin.x, window.top - origin.y, window.right - origin.x,
                       window.bottom - origin.y}),
            "62 52 218 168");
  // Two pixels off each side leave 160 - 4 by 120 - 4. The client area is as large as the window,
  // so the host has no border of its own.
  EXPECT_EQ(Place(client), "0 0 156 116");
}

TEST_F(ObjectWindowsInThePlayer, GetVideoParamReadsTheVideoWindowsSettings) {
  CPageObject& video = Add(OBJ_VIDEO, "Clip", RECT{0, 0, 40, 30});
  auto* fake = new FakeVideo(&windows, "video");
  video.m_pVideo.reset(fake);
  Add(OBJ_VIDEO, "Unopened", RECT{0, 40, 40, 70});

  // A new fake answers 0 to both "time" and "frame": until a format is set, neither holds.
  // "volume" is no known setting and gives 0 as well.
  for (const char* param : {"fullscreen", "loop", "mute", "time", "frame", "volume"})
    EXPECT_EQ(Evaluate(std::string("GetVideoParam('Clip','") + param + "')"), 0) << param;

  fake->SetLoop(TRUE);
  fake->SetMute(TRUE);
  // FALSE selects time and TRUE frames, so after either call exactly one of the two parameters
  // reads 1.
  fake->SetTimeFormat(FALSE);
  // The parameter name is matched without regard to case or surrounding blanks.
  EXPECT_EQ(Evaluate("GetVideoParam('Clip',' LOOP ')"), 1);
  EXPECT_EQ(Evaluate("GetVideoParam('Clip','Mute')"), 1);
  EXPECT_EQ(Evaluate("GetVideoParam('Clip','fullscreen')"), 0);
  EXPECT_EQ(Evaluate("GetVideoParam('Clip','time')"), 1);
  EXPECT_EQ(Evaluate("GetVideoParam('Clip','frame')"), 0);

  fake->SetFullScreen(TRUE);
  fake->SetTimeFormat(TRUE);
  EXPECT_EQ(Evaluate("GetVideoParam('Clip','fullscreen')"), 1);
  EXPECT_EQ(Evaluate("GetVideoParam('Clip','time')"), 0);
  EXPECT_EQ(Evaluate("GetVideoParam('Clip','frame')"), 1);
  // Looping is still on, so the 0 shows that a name must match as a whole and not just by its
  // beginning.
  EXPECT_EQ(Evaluate("GetVideoParam('Clip','loops')"), 0);

  // Without a video window, or without the object, it is 0.
  EXPECT_EQ(Evaluate("GetVideoParam('Unopened','loop')"), 0);
  // An unknown object name gives 0 too, so a script cannot tell it from a setting that is off.
  EXPECT_EQ(Evaluate("GetVideoParam('Missing','loop')"), 0);
}
