// What the mouse does beyond scripts and page actions: the hint bubble of hovered objects, Matrix
// cells, plug-ins by their capture level; the video time timer and a video's end event.
#include <memory>

#include "document/object_parts.h"
#include "document/page_object_types.h"
#include "event_fixture.h"
#include "support/fake_object_windows.h"
#include "support/null_object_parts.h"

namespace {

// Records each mouse call with its point, relative to the object.
class RecordingPlugin : public NullPlugin {
 public:
  explicit RecordingPlugin(int capture) : m_capture(capture) {}
  int GetCaptureMouse() const override { return m_capture; }
  void MouseDown(int x, int y) override { Record("down", x, y); }
  void MouseUp(int x, int y) override { Record("up", x, y); }
  void RMouseDown(int x, int y) override { Record("rdown", x, y); }
  void RMouseUp(int x, int y) override { Record("rup", x, y); }
  void MouseMove(int x, int y) override { Record("move", x, y); }

  std::vector<std::string> calls;

 private:
  // Builds entries such as "down 5,6", which the tests compare whole and in order.
  void Record(const char* what, int x, int y) {
    calls.push_back(std::string(what) + " " + std::to_string(x) + "," + std::to_string(y));
  }
  int m_capture;
};

class MouseEvents : public WindowEvents {
 protected:
  CPageObject& Clickable(const std::string& name, int type, RECT rect) {
    CPageObject& object = Add(Page(0), name);
    object.m_nType = type;
    object.m_rect = rect;
    object.m_bClickable = TRUE;
    return object;
  }
  // Sets the answers for the release as well, so Release needs a Press before it. Code 0 keeps
  // page actions out of the way and leaves just the object's own handling.
  void Press(CPageObject& object, int x, int y) {
    modules.pressed = &object;
    modules.releasePage = &Page(0);
    modules.released = &object;
    modules.releaseCode = 0;
    dlg.DispatchInput(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  }
  void Release(int x, int y) { dlg.DispatchInput(WM_LBUTTONUP, 0, MAKELPARAM(x, y)); }
  void Move(int x, int y) { dlg.DispatchInput(WM_MOUSEMOVE, 0, MAKELPARAM(x, y)); }
};

TEST_F(MouseEvents, AHintShowsAfterRestingAndGoesWithThePointerOrAPress) {
  // The fixture does not create the bubble, so this test creates it here and destroys it at its
  // end.
  ASSERT_TRUE(dlg.m_wndBubble.Create(&dlg));
  CPageObject& tipped = Clickable("Tipped", OBJ_HOTSPOT, RECT{10, 10, 100, 60});
  tipped.m_bTip = TRUE;
  tipped.m_strTip = "Press me";
  CPageObject& silent = Clickable("Silent", OBJ_HOTSPOT, RECT{110, 10, 200, 60});
  silent.m_strTip = "not flagged";

  modules.hovered = &silent;
  Move(120, 20);
  EXPECT_FALSE(dlg.m_wndBubble.m_bPending);  // no hint without the flag

  modules.hovered = &tipped;
  Move(20, 20);
  // The hint is due after 500 ms of rest: at 499 it is still hidden, and one more millisecond
  // shows it.
  Advance(499);
  EXPECT_FALSE(dlg.m_wndBubble.m_bShown);
  Advance(1);
  EXPECT_TRUE(dlg.m_wndBubble.m_bShown);
  EXPECT_EQ(dlg.m_wndBubble.GetText(), "Press me");
  Move(23, 20);  // a little further keeps it
  EXPECT_TRUE(dlg.m_wndBubble.m_bShown);
  Move(40, 20);  // too far: gone, and pending again from the new point
  EXPECT_FALSE(dlg.m_wndBubble.m_bShown);
  EXPECT_TRUE(dlg.m_wndBubble.m_bPending);
  modules.hovered = nullptr;
  Move(300, 150);  // off every object
  EXPECT_FALSE(dlg.m_wndBubble.m_bPending);

  modules.hovered = &tipped;
  Move(20, 20);
  Advance(500);
  ASSERT_TRUE(dlg.m_wndBubble.m_bShown);
  // A press both hides the hint and leaves none pending, although the pointer has not moved off
  // the object.
  Press(tipped, 20, 20);
  EXPECT_FALSE(dlg.m_wndBubble.m_bShown);
  EXPECT_FALSE(dlg.m_wndBubble.m_bPending);
  Release(20, 20);
  dlg.m_wndBubble.DestroyWindow();
}

TEST_F(MouseEvents, AMatrixPublishesTheCellPressedAndReleasedBeforeItsScripts) {
  // 4 columns and 3 rows of 10 x 20 pixel cells at (100, 50).
  CPageObject& matrix = Clickable("Grid", OBJ_MATRIX, RECT{100, 50, 140, 110});
  matrix.m_nParam1 = 4;
  matrix.m_nParam2 = 3;
  matrix.m_cxImage = 10;
  matrix.m_cyImage = 20;
  // The scripts copy MXCOL and MXROW while they run, so the copies show that the cell was set
  // before the script started, at the press and again at the release.
  Compile(matrix.m_scriptMouseDown, "downcol=MXCOL\ndownrow=MXROW");
  Compile(matrix.m_scriptClick, "upcol=MXCOL\nuprow=MXROW");
  // Cells count from 1, and the two points are opposite corners of the grid. (100, 50) has offset
  // 0,0 and gives cell 1,1. (139, 109) has offset 39,59: 39/10 is 3 and 59/20 is 2, so column 4,
  // row 3.
  Press(matrix, 100, 50);
  EXPECT_EQ(Number("downcol"), 1);
  EXPECT_EQ(Number("downrow"), 1);
  Release(139, 109);
  EXPECT_EQ(Number("upcol"), 4);
  EXPECT_EQ(Number("uprow"), 3);
  // Offset 25,25: 25/10 is 2 and 25/20 is 1, so column 3, row 2.
  Press(matrix, 125, 75);
  EXPECT_EQ(Number("downcol"), 3);
  EXPECT_EQ(Number("downrow"), 2);
  Release(125, 75);
}

TEST_F(MouseEvents, APluginHearsTheMouseByItsCaptureLevelAtPointsOfItsOwn) {
  // Level 0 hears nothing, level 1 the buttons, and level 2 the moves as well.
  struct Case {
    int capture;
    std::vector<std::string> calls;
  } cases[] = {
      {0, {}},
      {1, {"down 5,6", "up 7,8", "rdown 1,2", "rup 3,4"}},
      {2, {"move 9,9", "down 5,6", "up 7,8", "rdown 1,2", "rup 3,4"}},
  };
  for (const Case& c : cases) {
    CPageObject& object = Clickable("Plug", OBJ_PLUGIN, RECT{50, 40, 150, 140});
    auto plugin = std::make_unique<RecordingPlugin>(c.capture);
    // Taken before the move, since the object owns the plug-in afterwards. It is valid until
    // m_objects is cleared at the end of the round.
    RecordingPlugin& recorder = *plugin;
    object.m_pPlugin = std::move(plugin);
    Compile(object.m_scriptClick, "clicked=clicked+1");
    dlg.m_evaluator.SetNumberVariable("clicked", 0);
    modules.hovered = &object;
    // The plug-in gets points relative to the object's corner at (50, 40): 59,49 arrives as 9,9
    // and the press at 55,46 as 5,6.
    Move(59, 49);
    Press(object, 55, 46);
    Release(57, 48);
    dlg.DispatchInput(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(51, 42));
    dlg.DispatchInput(WM_RBUTTONUP, 0, MAKELPARAM(53, 44));
    EXPECT_EQ(recorder.calls, c.calls) << c.capture;
    EXPECT_EQ(Number("clicked"), 1) << c.capture;  // the click script runs after the plug-in's turn
    // These point at the object that the clear below destroys.
    modules.hovered = nullptr;
    modules.pressed = nullptr;
    Page(0).m_objects.clear();
  }
}

TEST_F(MouseEvents, VideoTimesEveryHalfSecondAndTheEndEventStopsTheVideo) {
  // Hides the fixture's message log of the same name; this one takes the calls made on the fake
  // video.
  WindowLog log;
  CPageObject& video = Add(Page(0), "Clip");
  video.m_nType = OBJ_VIDEO;
  auto window = std::make_unique<FakeVideo>(&log, "video");
  window->m_info.positionSeconds = 75;
  window->m_info.frame = 1800;
  window->m_nState = 2;
  FakeVideo& fake = *window;
  video.m_pVideo = std::move(window);
  Compile(video.m_scriptEvent4, "ended=1");

  dlg.m_pVideoObject = &video;
  // The test winds the timer itself. Its handler reads the position from m_pVideoObject, which
  // therefore has to be set first.
  dlg.SetTimer(502, 500);
  Advance(500);
  std::string time;
  EXPECT_TRUE(dlg.m_evaluator.GetStringVariable("CBK_VTime", time));
  // 75 seconds are 1 minute and 15 seconds.
  EXPECT_EQ(time, "01:15");
  EXPECT_EQ(Number("CBK_VFrame"), 1800);
  fake.m_info.positionSeconds = 76;
  Advance(500);
  EXPECT_EQ(Number("CBK_VTimeSec"), 76);
  dlg.KillTimer(502);

  // Event 8 runs m_scriptEvent4 and also stops the video: one stop is logged and the state falls
  // from 2 to 0.
  dlg.FireObjectEvent(8, video);
  EXPECT_EQ(Number("ended"), 1);
  EXPECT_EQ(log, (std::vector<std::string>{"video stop"}));
  EXPECT_EQ(fake.m_nState, 0);
  // The window holds a plain pointer, so it is reset before the object is destroyed.
  dlg.m_pVideoObject = nullptr;
  Page(0).m_objects.clear();  // before the log goes
}

}  // namespace
