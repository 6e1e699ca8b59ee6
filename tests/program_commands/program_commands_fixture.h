// The player's main window with its modules on a document of the test writer, so that scripts run
// through the player's own interpreter and timers: page "One" with a Rectangle "Box" holding a
// text, a Text object "CBK_ReturnVal" and an exit script that counts its runs in "exits"; page
// "Two". Messages go to the log. The print dialogs are not opened: what would be printed is
// recorded. A new instance of the player would be this test program, so those launches are
// recorded too (the X test starts real copies).
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/page_object.h"
#include "document/page_object_types.h"
#include "platform/drawing/gdi_objects.h"
#include "platform/message_loop.h"
#include "player/player_dlg.h"
#include "support/document_writer.h"
#include "support/message_log.h"
#include "support/object_record_writer.h"
#include "support/pump_until.h"
#include "support/script_record_writer.h"
#include "support/script_window_test.h"
#include "support/standalone_copy.h"

struct RecordedPrint {
  std::string text;         // PrintText
  bool withFont = false;
  LOGFONT font{};
  int percent = 0;          // PrintPage and PrintRect
  RECT part{};
};

struct RecordedLaunch {
  std::string file;
  std::string parameters;
};

class CProgramsPlayerDlg : public CPlayerDlg {
 public:
  void PrintText(const std::string& text, const CFont* font) override {
    RecordedPrint print;
    print.text = text;
    print.withFont = font != nullptr;
    if (font) print.font = font->LogFont();
    prints.push_back(print);
  }
  void PrintPage(int percent, int left, int top, int right, int bottom) override {
    RecordedPrint print;
    print.percent = percent;
    print.part = RECT{left, top, right, bottom};
    prints.push_back(print);
  }
  int LaunchFile(const std::string& file, const std::string& parameters, int mode) override {
    if (mode != 5) return CPlayerDlg::LaunchFile(file, parameters, mode);
    newInstances.push_back({file, parameters});
    return 7;
  }
  BOOL IsTtsEngineInstalled() override { return speechEngine ? CPlayerDlg::IsTtsEngineInstalled() : FALSE; }

  std::vector<RecordedPrint> prints;
  std::vector<RecordedLaunch> newInstances;
  bool speechEngine = true;
};

class ProgramCommandsTest : public ScriptWindowTest<CProgramsPlayerDlg> {
 protected:
  void SetUp() override {
    TestDocument doc = TestDocument::Simple("Programs", 300, 200, RGB(255, 255, 255));
    doc.pageManager.pages.clear();
    TestPage one;
    one.name = "One";
    one.closeScript = {StoredAssignment("exits=exits+1")};
    TestObject box = TestObject::Named(OBJ_RECTANGLE, "Box", RECT{10, 20, 110, 70}, "Hello there");
    box.font.faceName = "Courier New";
    box.font.height = -20;
    TestObject result = box;
    result.type = 1;
    result.name = "CBK_ReturnVal";
    result.rect = RECT{150, 20, 250, 50};
    result.content = "";
    one.objectCount = 2;
    one.objectRecords = WriteObjectRecords({box, result}, doc.version);
    TestPage two;
    two.name = "Two";
    doc.pageManager.pages = {one, two};
    Open(doc);
    if (HasFatalFailure()) return;
    // Start scripts run only in a shown window.
    m_dlg.ShowWindow(SW_SHOW);
  }

  CPageObject* Object(const std::string& name) { return m_dlg.m_pages.GetCurrentPage()->FindObject(name, false); }
  bool HasNumber(const std::string& name) {
    double value = 0;
    return m_dlg.m_evaluator.GetNumberVariable(name, value);
  }

  CMessageLogCapture m_log;
  CTestFolder m_folder;
};
