// MoveTo on the manual clock: the positions of its steps in each mode, at least 6 ms a step, the
// step counts that take 100 steps or jump, and the waits that end the script.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "object_commands_fixture.h"
#include "platform/message_loop.h"

namespace {

class MoveTo : public ObjectCommandsTest {
 protected:
  void SetUp() override {
    UseManualClock(true);
    ObjectCommandsTest::SetUp();
    Box().m_rect = RECT{0, 20, 100, 70};
    m_dlg.onPump = [this] { m_seen.emplace_back(GetTickCount(), Box().m_rect.left); };
  }
  void TearDown() override {
    ObjectCommandsTest::TearDown();
    UseManualClock(false);
  }
  CPageObject& Box() { return On("One", "Box"); }
  // Where the box stood at each moment that a waiting script handled messages: the last position
  // seen at each tick.
  std::map<DWORD, int> Moments() {
    std::map<DWORD, int> last;
    for (auto [tick, x] : m_seen) last[tick] = x;
    return last;
  }
  std::vector<int> Steps() {
    std::vector<int> xs;
    for (auto [tick, x] : Moments()) xs.push_back(x);
    return xs;
  }

  std::vector<std::pair<DWORD, int>> m_seen;
};

TEST_F(MoveTo, StepsOfEachMode) {
  struct Case {
    const char* mode;
    std::vector<int> xs;
  } cases[] = {
      {"", {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
      {",easyto", {10, 30, 40, 50, 70, 80, 80, 90, 90, 100}},
      {", EASYFROM ", {0, 0, 10, 10, 20, 40, 50, 60, 80, 100}},
      {",sideways", {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
  };
  for (const Case& c : cases) {
    Box().m_rect = RECT{0, 20, 100, 70};
    m_seen.clear();
    EXPECT_TRUE(Run(std::string("MoveTo(\"Box\",\"100,20,10") + c.mode + "\")\nafter=1"));
    std::vector<int> xs = Steps();
    ASSERT_GE(xs.size(), 10u) << c.mode;
    xs.resize(10);
    EXPECT_EQ(xs, c.xs) << c.mode;
    EXPECT_EQ(Box().m_rect.left, 100) << c.mode;
    EXPECT_EQ(Box().m_rect.right, 200) << c.mode;  // the size stays
    EXPECT_EQ(Number("after"), 1) << c.mode;
    std::vector<DWORD> ticks;
    for (auto [tick, x] : Moments()) ticks.push_back(tick);
    for (size_t i = 1; i < ticks.size(); ++i) EXPECT_GE(ticks[i] - ticks[i - 1], 6u) << c.mode;
  }
}

TEST_F(MoveTo, StepCountsAndArguments) {
  struct Case {
    const char* script;
    size_t steps;  // moments that messages were handled at
    int x, y;      // where the box ends
  } cases[] = {
      {"MoveTo(\"Box\",\"50,30,0\")", 101, 50, 30},  // 0 steps are 100
      {"MoveTo(\"Box\",\"50,30\")", 101, 50, 30},
      {"MoveTo(\"Box\",\"50,30,-1\")", 0, 50, 30},  // jumps
      {"MoveTo(\"Box\",\"50,30,n\")", 4, 50, 30},   // n is 3
      {"MoveTo(\"Box\",\"p$\")", 3, 7, 8},          // the resolved second argument
      {"MoveTo(\"Box\",\"50\")", 0, 0, 20},         // fewer than 2 parts: nothing
      {"MoveTo(\"Box\",\"\")", 0, 0, 20},
      {"MoveTo(\"Nothing\",\"50,30\")", 0, 0, 20},
      {"MoveTo(\"Box\",\"1e300,0,-1\")", 0, INT_MIN, 0},  // the truncation helper's value
  };
  m_dlg.m_evaluator.SetNumberVariable("n", 3);
  m_dlg.m_evaluator.SetStringVariable("p$", "7,8,2");
  for (const Case& c : cases) {
    Box().m_rect = RECT{0, 20, 100, 70};
    m_seen.clear();
    Run(c.script);
    EXPECT_EQ(Moments().size(), c.steps) << c.script;
    EXPECT_EQ(Box().m_rect.left, c.x) << c.script;
    EXPECT_EQ(Box().m_rect.top, c.y) << c.script;
  }
}

// The named page plays no part: the object named is moved on the current page's list, and an
// object of another page that the current one does not hold is moved all the same.
TEST_F(MoveTo, MovesTheObjectNamedWhereverItLies) {
  Run("MoveTo(\"Two::Box\",\"5,6,2\")");
  EXPECT_EQ(On("Two", "Box").m_rect.left, 5);
  EXPECT_EQ(On("Two", "Box").m_rect.top, 6);
  EXPECT_EQ(Box().m_rect.left, 0);
}

// A timer's script switches the page during the move: the move and the script end there.
TEST_F(MoveTo, APageSwitchDuringTheMoveEndsTheScript) {
  m_dlg.handleTimers = true;
  PageNamed("One").m_objects.push_back(std::make_unique<CPageObject>());
  CPageObject& switcher = *PageNamed("One").m_objects.back();
  switcher.m_nType = 2;
  switcher.m_strName = "Switcher";
  switcher.m_scriptClick.Compile("NextPage()", FALSE, m_sink);
  EXPECT_FALSE(Run("ScriptTimer(\"Switcher\",\"30\")\nMoveTo(\"Box\",\"100,20,10\")\nafter=1"));
  EXPECT_EQ(Current(), "Two");
  EXPECT_EQ(Number("after"), -999);
  EXPECT_GT(Box().m_rect.left, 0);
  EXPECT_LT(Box().m_rect.left, 100);
}

TEST_F(MoveTo, StoppedScriptsEndTheMove) {
  m_dlg.onPump = [this] {
    if (Box().m_rect.left >= 30) m_dlg.StopAllScripts();
  };
  EXPECT_FALSE(Run("MoveTo(\"Box\",\"100,20,10\")\nafter=1"));
  EXPECT_EQ(Box().m_rect.left, 30);
  EXPECT_EQ(Number("after"), -999);
}

}  // namespace
