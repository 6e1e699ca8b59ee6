// The system variables as scripts and objects see them: the date and time texts at a set clock,
// only for the objects that exist, the video texts, the song list, the page variables, and the
// command line with its "CBK_CMDLINE" object.
#include <gtest/gtest.h>

#include "document/page_object_types.h"
#include "mainwindow/recording_modules.h"
#include "platform_base/scratch.h"
#include "player/player_dlg.h"
#include "player/system_variables.h"
#include "support/fake_object_windows.h"

namespace {

// The page holds pointers, so the reference stays good when more objects are added. The rectangle
// is 390 wide, much wider than the texts in these tests, so that fitting it to a text makes a
// difference.
CPageObject& AddText(CPage& page, const std::string& name) {
  page.m_objects.push_back(std::make_unique<CPageObject>());
  CPageObject& o = *page.m_objects.back();
  o.m_nType = OBJ_TEXT;
  o.m_strName = name;
  o.m_rect = {10, 10, 400, 300};
  return o;
}

// Years count from 1900 and months from 0, so 2 is March. The weekday and the day of the year are
// filled in by hand because nothing here works them out: 31 + 29 + 4 days come before March 5,
// 2024, which makes 64.
std::tm SetClock() {
  std::tm t{};
  t.tm_year = 2024 - 1900;
  t.tm_mon = 2;
  t.tm_mday = 5;
  t.tm_hour = 14;
  t.tm_min = 7;
  t.tm_sec = 9;
  t.tm_wday = 2;  // a Tuesday
  t.tm_yday = 64;
  return t;
}

// "(none)" keeps a variable that does not exist apart from one that holds an empty text.
std::string StringOf(const CPlayerDlg& dlg, const std::string& name) {
  std::string text;
  return dlg.m_evaluator.GetStringVariable(name, text) ? text : "(none)";
}

// A missing variable gives -1, so a test cannot use this to expect a real -1.
double NumberOf(const CPlayerDlg& dlg, const std::string& name) {
  double value = 0;
  return dlg.m_evaluator.GetNumberVariable(name, value) ? value : -1;
}

class SystemVariablesTest : public ::testing::Test {
 protected:
  // LC_ALL outranks LC_TIME, so it is cleared first. Otherwise a setting on the test machine would
  // decide the month and day names.
  SystemVariablesTest() : lcAll("LC_ALL", nullptr), lcTime("LC_TIME", "C") {
    dlg.m_pages.m_pPages.push_back(std::make_unique<CPage>());
    dlg.m_pages.m_pCurrentPage = dlg.m_pages.m_pPages.back().get();
  }
  CPage& Layer() { return *dlg.m_pages.m_pMasterLayer; }

  // Declared before dlg so that the locale settings are in place while the window is built and
  // until it is gone.
  ScopedEnv lcAll, lcTime;
  CPlayerDlg dlg;
};

TEST_F(SystemVariablesTest, DateAndTimeAtASetClock) {
  // A row has either a text or a number. 14 hours become 02 PM, both the month and the weekday
  // number count from 1, so each turns 2 into 3, and the short date puts the day before the month.
  struct Case {
    const char* name;
    const char* text;  // string variables
    double number;     // numeric ones
  } cases[] = {{"CBK_TimeHMS", "02:07:09 PM", 0}, {"CBK_Time24", "14:07:09", 0},
               {"CBK_Hour", nullptr, 14},          {"CBK_Minute", nullptr, 7},
               {"CBK_Second", nullptr, 9},         {"CBK_Year", nullptr, 2024},
               {"CBK_Month", "March", 0},          {"CBK_MonthNum", nullptr, 3},
               {"CBK_Day", "Tuesday", 0},          {"CBK_DayNum", nullptr, 3},
               {"CBK_DateNum", nullptr, 5},        {"CBK_DateShort", "05/03/24", 0},
               {"CBK_DateLong", "March 05, 2024", 0}};
  // The objects have to exist before the update, which sets a date variable only when an object
  // shows it.
  for (const Case& c : cases) AddText(Layer(), c.name);
  CSystemVariables(dlg).UpdateDateTime(SetClock());
  for (const Case& c : cases) {
    CPageObject& shown = *Layer().FindObject(c.name, false);
    if (c.text) {
      EXPECT_EQ(c.text, StringOf(dlg, c.name)) << c.name;
      EXPECT_EQ(c.text, shown.m_strContent) << c.name;
    } else {
      EXPECT_EQ(c.number, NumberOf(dlg, c.name)) << c.name;
      // Numbers are shown without decimals, so 14 appears as "14".
      EXPECT_EQ(std::to_string(int(c.number)), shown.m_strContent) << c.name;
    }
    EXPECT_EQ(shown.MeasureText().cx, shown.m_rect.Width()) << c.name;  // fitted to the text
  }
}

TEST_F(SystemVariablesTest, OnlyTheDateVariablesThatObjectsShowExist) {
  AddText(Layer(), "CBK_Hour");
  AddText(Layer(), "CBK_DateLong");
  CSystemVariables(dlg).UpdateDateTime(SetClock());
  std::vector<std::string> names;
  const CVariableStore& store = dlg.m_evaluator.GetVariables();
  // Keeps the names that begin with "CBK_". They are compared in the order of the store, which
  // here is the order in which the update set them.
  for (size_t i = 0; i < store.GetCount(); ++i)
    if (store.GetAt(i).m_strName.rfind("CBK_", 0) == 0) names.push_back(store.GetAt(i).m_strName);
  EXPECT_EQ((std::vector<std::string>{"CBK_Hour", "CBK_DateLong"}), names);
}

TEST_F(SystemVariablesTest, TheDateNamesFollowTheTimeLocale) {
  // Replaces the fixture's "C" for this test, and the old value comes back when it goes out of
  // scope.
  ScopedEnv german("LC_TIME", "de_DE.UTF-8");
  std::tm t = SetClock();
  t.tm_mon = 2;
  AddText(Layer(), "CBK_Month");
  CSystemVariables(dlg).UpdateDateTime(t);
  // The name must arrive with one byte for the accented letter, although the locale itself is a
  // UTF-8 one that would use two.
  const std::string month = StringOf(dlg, "CBK_Month");
  // Where the system has no German locale the names stay those of "C".
  EXPECT_TRUE(month == "M\xE4rz" || month == "March") << month;
}

TEST_F(SystemVariablesTest, VideoTexts) {
  // The hours appear from 3600 seconds on and are not padded. 36123 is 10 hours, 2 minutes and 3
  // seconds.
  EXPECT_EQ("00:59", FormatVideoTime(59));
  EXPECT_EQ("59:59", FormatVideoTime(3599));
  EXPECT_EQ("1:00:00", FormatVideoTime(3600));
  EXPECT_EQ("10:02:03", FormatVideoTime(36123));
  CPageObject video;
  auto window = std::make_unique<FakeVideo>(nullptr, "v");
  window->m_info.name = "intro";
  window->m_info.lengthSeconds = 3600;
  window->m_info.lengthFrames = 90000;
  window->m_info.positionSeconds = 59;
  window->m_info.frame = 1475;
  video.m_pVideo = std::move(window);
  // Two objects are enough to see the display. Unlike the date variables, the video variables are
  // set even when no object shows them, as CBK_VName and CBK_VTime prove below.
  AddText(Layer(), "CBK_VTotal");
  AddText(Layer(), "CBK_VFrame");
  CSystemVariables variables(dlg);
  variables.UpdateVideoInfo(video, FALSE);
  variables.UpdateVideoTime(video, FALSE);
  EXPECT_EQ("intro", StringOf(dlg, "CBK_VName"));
  EXPECT_EQ("1:00:00", StringOf(dlg, "CBK_VTotal"));
  EXPECT_EQ(3600, NumberOf(dlg, "CBK_VTotalSec"));
  EXPECT_EQ(90000, NumberOf(dlg, "CBK_VTotalFrames"));
  EXPECT_EQ("00:59", StringOf(dlg, "CBK_VTime"));
  EXPECT_EQ(1475, NumberOf(dlg, "CBK_VFrame"));
  EXPECT_EQ("1:00:00", Layer().FindObject("CBK_VTotal", false)->m_strContent);
  EXPECT_EQ("1475", Layer().FindObject("CBK_VFrame", false)->m_strContent);
  // TRUE blanks the texts with 25 spaces instead of emptying them.
  variables.UpdateVideoInfo(video, TRUE);
  variables.UpdateVideoTime(video, TRUE);
  const std::string blanks(25, ' ');
  EXPECT_EQ(blanks, StringOf(dlg, "CBK_VName"));
  EXPECT_EQ(blanks, StringOf(dlg, "CBK_VTime"));
  EXPECT_EQ(3600, NumberOf(dlg, "CBK_VTotalSec"));  // the numbers are kept
  EXPECT_EQ(1475, NumberOf(dlg, "CBK_VFrame"));
  // The object is blanked although its variable keeps 1475, so what is shown and what is stored
  // differ from here on.
  EXPECT_EQ(blanks, Layer().FindObject("CBK_VFrame", false)->m_strContent);
  // Without a video window nothing is set.
  CPageObject none;
  // A known text is put in first, so that an update which wrote anything would be noticed.
  dlg.m_evaluator.SetStringVariable("CBK_VName", "kept");
  variables.UpdateVideoInfo(none, FALSE);
  EXPECT_EQ("kept", StringOf(dlg, "CBK_VName"));
}

TEST_F(SystemVariablesTest, SongListAndErrors) {
  dlg.m_songList = {"a.mp3", "b.mp3", "c.mp3"};
  dlg.m_nSongListIndex = 1;
  AddText(Layer(), "CBK_NumInList");
  // This object lies on the current page and the other on the master layer, so both places are
  // covered.
  AddText(*dlg.m_pages.m_pCurrentPage, "CBK_Error");
  dlg.UpdateSongListVariables();
  EXPECT_EQ(1, NumberOf(dlg, "CBK_CurItemList"));
  EXPECT_EQ(3, NumberOf(dlg, "CBK_NumInList"));
  // The total length is not worked out from the list: the text is set but empty, and the seconds
  // are 0.
  EXPECT_EQ("", StringOf(dlg, "CBK_TotalList"));
  EXPECT_EQ(0, NumberOf(dlg, "CBK_TotalListSec"));
  EXPECT_EQ("3", Layer().FindObject("CBK_NumInList", false)->m_strContent);
  dlg.ReportError(-2147467259);
  // The value is set as a number and keeps its sign and all its digits, in the variable as well as
  // in the text.
  EXPECT_EQ(-2147467259.0, NumberOf(dlg, "CBK_Error"));
  EXPECT_EQ("-2147467259", dlg.m_pages.m_pCurrentPage->FindObject("CBK_Error", false)->m_strContent);
}

TEST_F(SystemVariablesTest, ActivationPublishesThePageVariables) {
  CRecordingModules modules;
  dlg.SetModules(&modules);
  dlg.m_pages.m_pCurrentPage->m_strName = "Menu";
  dlg.m_strAppFileName = "show.exe";
  // The variable keeps its fraction, but the object shows it cut to 12.
  dlg.m_evaluator.SetNumberVariable("CBK_Error", 12.7);
  AddText(Layer(), "CBK_PageName");
  AddText(Layer(), "CBK_Error");
  AddText(Layer(), "CBK_AppFileName");
  CSystemVariables(dlg).PublishPageVariables(*dlg.m_pages.m_pCurrentPage);
  EXPECT_EQ("Menu", StringOf(dlg, "CBK_PageName"));
  EXPECT_EQ("Menu", Layer().FindObject("CBK_PageName", false)->m_strContent);
  EXPECT_EQ("12", Layer().FindObject("CBK_Error", false)->m_strContent);
  EXPECT_EQ("show.exe", Layer().FindObject("CBK_AppFileName", false)->m_strContent);
  // modules is local and goes before the fixture's window does, so the window must let go of it
  // here.
  dlg.SetModules(nullptr);
}

TEST_F(SystemVariablesTest, TheCommandLineAndItsObject) {
  CRecordingModules modules;
  dlg.SetModules(&modules);
  // Without arguments element 0 holds "0" and no script runs.
  CSystemVariables(dlg).ApplyCommandLine();
  EXPECT_EQ("0", StringOf(dlg, "CmdLineParam$[0]"));
  EXPECT_TRUE(modules.calls.empty());
  // Quotes hold words together and are removed, so this line gives three parameters.
  dlg.m_args.Parse("\"/home/ann/My Show/show.zld\" -fast \"two words\"");
  CPageObject& object = AddText(Layer(), "CBK_CMDLINE");
  // The object needs a click script with at least one line to show that a script was run, and
  // "hello" makes it recognisable in the record.
  auto line = std::make_shared<CScriptLine>();
  line->m_strArg1 = "hello";
  object.m_scriptClick.AddLine(line);
  CSystemVariables(dlg).ApplyCommandLine();
  // Element 0 holds the count as text and the parameters start at 1.
  EXPECT_EQ("3", StringOf(dlg, "CmdLineParam$[0]"));
  EXPECT_EQ("/home/ann/My Show/show.zld", StringOf(dlg, "CmdLineParam$[1]"));
  EXPECT_EQ("-fast", StringOf(dlg, "CmdLineParam$[2]"));
  EXPECT_EQ("two words", StringOf(dlg, "CmdLineParam$[3]"));
  // One call in all: the first pass ran nothing, and this one ran the click script once, not once
  // for each parameter.
  ASSERT_EQ(1u, modules.calls.size());
  EXPECT_EQ("RunScript CBK_CMDLINE hello;", modules.calls[0]);
  dlg.SetModules(nullptr);
}

}  // namespace
