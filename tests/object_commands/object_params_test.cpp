// SetObjectParam: scripts, colours, border, fonts and flags by keyword, on objects of each type
// that takes them; and SetProjectParam on the pages and the backdrop.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/page_object_types.h"
#include "object_commands_fixture.h"
#include "player/backdrop.h"
#include "support/message_log.h"

namespace {

class ObjectParams : public ObjectCommandsTest {
 protected:
  // Page One holds a fresh object of each kind that takes parameters.
  void FreshObjects() {
    CPage& one = PageNamed("One");
    // This destroys the objects the page was opened with, so a reference from On() must be fetched
    // again after each call.
    one.m_objects.clear();
    const std::pair<const char*, int> kinds[] = {{"Box", OBJ_RECTANGLE}, {"T", OBJ_TEXT},      {"B", OBJ_TEXT_BUTTON},
                                                 {"I", OBJ_INPUT},       {"P", OBJ_PARAGRAPH}, {"S", OBJ_SCRIPT}};
    for (auto [name, type] : kinds) {
      one.m_objects.push_back(std::make_unique<CPageObject>());
      CPageObject& o = *one.m_objects.back();
      o.m_strName = name;
      o.m_nType = type;
      o.m_rect = RECT{10, 20, 110, 70};
      // Zero is the "untouched" value of the colour rows: where a row expects 0, the keyword must
      // not have reached that field.
      o.m_clrColor1 = o.m_clrColor2 = o.m_clrColor3 = 0;
      o.m_bDragScroll = 0;
      // The height and weight work in the same way: rows that expect -13 or 400 say that the font
      // was left alone. A negative lfHeight is the character height in pixels.
      o.m_logFont.lfHeight = -13;
      o.m_logFont.lfWeight = 400;
      std::strcpy(o.m_logFont.lfFaceName, "Arial");
    }
  }
};

using Field = std::function<long(const CPageObject&)>;

// A COLORREF keeps red in its lowest byte, so the parameter "1,2,3" reads back as 0x030201.
long Colour1(const CPageObject& o) { return long(o.m_clrColor1); }
long Colour2(const CPageObject& o) { return long(o.m_clrColor2); }
long Colour3(const CPageObject& o) { return long(o.m_clrColor3); }
// Counts compiled lines: 0 means that the keyword was not taken and no script was stored.
long ClickLines(const CPageObject& o) { return long(o.m_scriptClick.m_pLines.size()); }
long Height(const CPageObject& o) { return o.m_logFont.lfHeight; }

// The same keyword reaches different fields by type: the text colour is m_clrColor1 on a Text but
// m_clrColor2 on a text button, and the background is m_clrColor2 on an Input. Colour parts keep
// their low byte instead of being clamped: 257,-1,3 gives 1,255,3. Points become pixels at 96 per
// inch, rounded: 11 x 96 / 72 = 14.67 gives -15, and 20 gives -27. A face name is cut to 31
// characters, as LOGFONT has room for 32 with the final null.
TEST_F(ObjectParams, SetObjectParamAsATable) {
  struct Case {
    const char* object;
    const char* param;
    Field field;
    long expected;
  } cases[] = {
      {"Box", "MOUSEUPSCRIPT=Hide(\"Gone\")", ClickLines, 1},
      {"Box", "MOUSEUPSCRIPT=Hide(\"Gone\")", [](const CPageObject& o) { return long(o.m_bClickable); }, 1},
      {"Box", "MOUSEDOWNSCRIPT=x=1", [](const CPageObject& o) { return long(o.m_scriptMouseDown.m_pLines.size()); }, 1},
      {"Box", "mouseupscript=x=1", ClickLines, 0},  // keywords are capitals
      {"Box", "SCRIPT=x=1", ClickLines, 0},         // only Script objects take "SCRIPT"
      {"S", "SCRIPT=x=1", ClickLines, 1},
      {"S", "SCRIPT=x=1", [](const CPageObject& o) { return long(o.m_bClickable); }, 0},
      {"S", "MOUSEUPSCRIPT=x=1", ClickLines, 0},
      {"T", "MOUSEUPSCRIPT=s$", ClickLines, 2},  // the value resolved: a variable carries a script
      {"Box", "BGCOLOR=0,255,0", Colour1, 0x00FF00},
      {"Box", "BGCOLOR =0,255,0", Colour2, 0x00FF00},  // the "=" not right after: the border
      {"Box", "BGCOLOR =0,255,0", Colour1, 0},
      {"Box", "BGCOLOR=CBK_SelColor", Colour1, 0x1E140A},
      {"Box", "BGCOLOR=257,-1,x=3", Colour1, 0x03FF01},  // low bytes; assignment mode
      {"Box", "BGCOLOR=", Colour1, 0},                    // no part: nothing
      {"Box", "TEXTCOLOR=1,2,3", Colour1, 0},             // a Rectangle has no text colour
      {"T", "TEXTCOLOR=1,2,3", Colour1, 0x030201},
      {"B", "TEXTCOLOR=1,2,3", Colour2, 0x030201},
      {"B", "BGCOLOR=1,2,3", Colour1, 0x030201},
      {"I", "BGCOLOR=1,2,3", Colour2, 0x030201},
      {"I", "BORDERCOLOR=1,2,3", Colour3, 0x030201},
      {"Box", "BORDERCOLOR=1,2,3", Colour2, 0x030201},
      {"Box", "bgcolor=1,2,3", Colour1, 0},
      {"Box", "BORDERTYPE=sunken", [](const CPageObject& o) { return long(o.m_nParam1); }, 2},
      {"Box", "BORDERTYPE= None", [](const CPageObject& o) { return long(o.m_nParam1); }, 3},
      {"Box", "BORDERTYPE=fancy", [](const CPageObject& o) { return long(o.m_nParam1); }, 0},
      {"T", "BORDERTYPE=SUNKEN", [](const CPageObject& o) { return long(o.m_nParam1); }, 0},
      {"I", "BG=TRUE", [](const CPageObject& o) { return long(o.m_nOption2); }, 1},
      {"I", "BG=yes", [](const CPageObject& o) { return long(o.m_nOption2); }, 0},
      {"I", "PASSWORD=1,0", [](const CPageObject& o) { return long(o.m_bDragScroll); }, 1},
      {"Box", "PASSWORD=1", [](const CPageObject& o) { return long(o.m_bDragScroll); }, 0},
      {"T", "FONTALL=Arial|BOLD|12|0|UNDERLINE", [](const CPageObject& o) { return long(o.m_logFont.lfWeight); }, 700},
      {"T", "FONTALL=Arial|BOLD|12|0|UNDERLINE", Height, -16},
      {"T", "FONTALL=Arial|BOLD|12|0|UNDERLINE", [](const CPageObject& o) { return long(o.m_logFont.lfUnderline); }, 1},
      {"T", "FONTSIZE=11", Height, -15},
      {"T", "FONTSIZE=points", Height, -27},  // a numeric variable of that name
      {"T", "FONTSIZE=1e300", Height, 1},     // out of range: no undefined behaviour
      {"T", "FONTSIZE=", Height, -13},
      {"Box", "FONTSIZE=20", Height, -13},
      {"T", "FONTSTYLE=BOLDITALIC", [](const CPageObject& o) { return long(o.m_logFont.lfItalic); }, 1},
      {"T", "FONTSTYLE=bold", [](const CPageObject& o) { return long(o.m_logFont.lfWeight); }, 400},
      {"T", "FONTEFFECT=strikeout", [](const CPageObject& o) { return long(o.m_logFont.lfStrikeOut); }, 1},
      {"T", "FONTSCRIPT=161", [](const CPageObject& o) { return long(o.m_logFont.lfCharSet); }, 161},
      {"T", "FONTNAME=0123456789012345678901234567890123456789",
       [](const CPageObject& o) { return long(std::strlen(o.m_logFont.lfFaceName)); }, 31},
      {"I", "FONTALL=cbk_font", Height, -13},
      {"I", "FONTALL=cbk_font", [](const CPageObject& o) { return long(o.m_logFont.lfFaceName[0]); }, 'C'},
      {"B", "FONTNAME=Arial", [](const CPageObject& o) { return long(o.m_nParam1); }, 1},
      {"B", "FONT=", [](const CPageObject& o) { return long(o.m_nParam1); }, 1},
      {"Box", "", Colour1, 0},
      {"Nothing::Box", "BGCOLOR=1,2,3", Colour1, 0},
  };
  m_dlg.m_evaluator.SetStringVariable("CBK_SelColor", "10,20,30");
  // The rows ask for "cbk_font", so the variable has to be found whatever its letter case.
  m_dlg.m_evaluator.SetStringVariable("CBK_Font", "Courier|REGULAR|10||NONE|");
  m_dlg.m_evaluator.SetStringVariable("s$", "x=1\ny=2");
  m_dlg.m_evaluator.SetNumberVariable("points", 20);
  for (const Case& c : cases) {
    FreshObjects();
    // The parameter is pasted in without escaping, so the row with Hide("Gone") has quotes inside
    // a quoted argument.
    Run(std::string("SetObjectParam(\"") + c.object + "\",\"" + c.param + "\")");
    const std::string name = c.object;
    // Strips a page prefix and always reads page One: for "Nothing::Box" this is the Box that must
    // stay unchanged, since no page has that name.
    EXPECT_EQ(c.field(On("One", name.substr(name.find("::") == std::string::npos ? 0 : name.find("::") + 2))),
              c.expected)
        << c.object << " " << c.param;
  }
}

// The number after the colon is cut to an integer before it is compared with zero, so 0.5 silences
// the message just as 0 does, while 2 does not. The empty number counts as -1 and therefore
// reports.
TEST_F(ObjectParams, CompileErrorsAreReportedUnlessAZeroSaysOtherwise) {
  struct Case {
    const char* param;
    size_t messages;
  } cases[] = {
      {"MOUSEUPSCRIPT=If (1) Then", 1},
      {"MOUSEUPSCRIPT:0=If (1) Then", 0},
      {"MOUSEUPSCRIPT:0.5=If (1) Then", 0},
      {"MOUSEUPSCRIPT:2=If (1) Then", 1},
      {"MOUSEUPSCRIPT:=If (1) Then", 1},  // empty: -1
  };
  CMessageLogCapture log;
  for (const Case& c : cases) {
    FreshObjects();
    // Cleared right before the run, so the count belongs to this row's script alone.
    log.Clear();
    Run(std::string("SetObjectParam(\"Box\",\"") + c.param + "\")");
    EXPECT_EQ(log.Texts().size(), c.messages) << c.param;
    // The faulty script is stored with its one line either way; the number decides only about the
    // message.
    EXPECT_EQ(On("One", "Box").m_scriptClick.m_pLines.size(), 1u) << c.param;
  }
}

// The click script that recompiles itself ends after that line; its new lines run next time.
TEST_F(ObjectParams, AScriptThatRecompilesItselfStopsAfterThatLine) {
  // The running script is replaced by its own first line. Its second line must not run, neither
  // from the old text nor from the new, so "after" still reads as a variable that was never set,
  // which is -999.
  Click("Box", "SetObjectParam(\"Box\",\"MOUSEUPSCRIPT:0=y=5\")\nafter=1");
  EXPECT_EQ(Number("after"), -999);
  // Runs the field as it now stands; Click would compile a text of its own over the new script.
  m_dlg.RunScript(On("One", "Box").m_scriptClick);
  EXPECT_EQ(Number("y"), 5);
}

class ProjectParams : public ObjectCommandsTest {
 protected:
  // The backdrop has to be in the document before it is opened. Its colour differs from those the
  // tests set, so a command without effect shows.
  void AdjustDocument(TestDocument& doc) override {
    doc.backdrop = 1;
    doc.backdropColour = RGB(9, 9, 9);
  }
  CPage& Master() { return *m_dlg.m_pages.m_pMasterPage; }
  // The cast to a reference throws if the window is of another type, and the pointer must not be
  // null, so a test checks it first.
  CBackdropDlg& Backdrop() { return dynamic_cast<CBackdrop&>(*m_dlg.m_pBackdropWnd).m_dlg; }
};

// Targets and keywords must be in capitals, while values such as "tile" may be in any case. Two
// rows close the string and add a second command, to test a change of state: after TILE, STRETCH
// leaves m_bTile set and Normal clears it. FROMMASTER does nothing on the master page itself.
TEST_F(ProjectParams, PagesAsATable) {
  struct Case {
    const char* target;
    const char* param;
    std::function<long(CPage& one, CPage& master)> field;
    long expected;
  } cases[] = {
      {"PAGEBG", "COLOR=1,2,3", [](CPage& p, CPage&) { return long(p.m_clrBackground); }, 0x030201},
      {"MASTERPAGEBG", "COLOR=CBK_SelColor", [](CPage&, CPage& m) { return long(m.m_clrBackground); }, 0x1E140A},
      {"pagebg", "COLOR=1,2,3", [](CPage& p, CPage&) { return long(p.m_clrBackground); }, 0xFFFFFF},
      {"PAGEBG", "color=1,2,3", [](CPage& p, CPage&) { return long(p.m_clrBackground); }, 0xFFFFFF},
      {"PAGEBG", "DISPLAY=tile", [](CPage& p, CPage&) { return long(p.m_bTile); }, 1},
      {"MASTERPAGEBG", "DISPLAY=TILE", [](CPage&, CPage& m) { return long(m.m_bTile); }, 1},
      {"PAGEBG", "DISPLAY=TILE\")\nSetProjectParam(\"PAGEBG\",\"DISPLAY=STRETCH", [](CPage& p, CPage&) { return long(p.m_bTile); }, 1},
      {"PAGEBG", "DISPLAY=TILE\")\nSetProjectParam(\"PAGEBG\",\"DISPLAY=Normal", [](CPage& p, CPage&) { return long(p.m_bTile); }, 0},
      {"PAGEBG", "FROMMASTER=TRUE", [](CPage& p, CPage&) { return long(p.m_bMasterBackground); }, 1},
      {"MASTERPAGEBG", "FROMMASTER=TRUE", [](CPage&, CPage& m) { return long(m.m_bMasterBackground); }, 0},
      {"PAGEBG", "IMAGE= ", [](CPage& p, CPage&) { return long(p.m_bHasBackground); }, 0},
  };
  m_dlg.m_evaluator.SetStringVariable("CBK_SelColor", "10,20,30");
  for (const Case& c : cases) {
    CPage& one = PageNamed("One");
    for (CPage* page : {&one, &Master()}) {
      page->m_clrBackground = 0xFFFFFF;
      page->m_bTile = FALSE;
      page->m_bMasterBackground = FALSE;
      // Starts as TRUE so that the row with a blank IMAGE can show that it takes the background
      // away.
      page->m_bHasBackground = TRUE;
    }
    Run(std::string("SetProjectParam(\"") + c.target + "\",\"" + c.param + "\")");
    EXPECT_EQ(c.field(one, Master()), c.expected) << c.target << " " << c.param;
  }
}

// Any other target is the backdrop window; the page and master page stay as they are.
TEST_F(ProjectParams, TheBackdrop) {
  // Has to stop the test here, because Backdrop() dereferences this pointer.
  ASSERT_TRUE(m_dlg.m_pBackdropWnd);
  Run("SetProjectParam(\"FULLSCREENBG\",\"COLOR=1,2,3\")");
  EXPECT_EQ(Backdrop().m_clrBack, 0x030201u);
  Run("SetProjectParam(\"Backdrop\",\"COLOR=4,5,6\")");
  EXPECT_EQ(Backdrop().m_clrBack, 0x060504u);
  for (auto [mode, value] : {std::pair{"STRETCH", 2}, {"tile", 1}, {"NORMAL", 0}, {"sideways", 0}}) {
    Run(std::string("SetProjectParam(\"FULLSCREENBG\",\"DISPLAY=") + mode + "\")");
    EXPECT_EQ(Backdrop().m_nPictureMode, value) << mode;
  }
  // The backdrop has no master page to follow; the command must not fall through to the current
  // page, whose white and flag are checked next.
  Run("SetProjectParam(\"FULLSCREENBG\",\"FROMMASTER=1\")");
  EXPECT_EQ(PageNamed("One").m_clrBackground, 0xFFFFFFu);
  EXPECT_FALSE(PageNamed("One").m_bMasterBackground);
}

}  // namespace
