// The player's main window on a document of the test writer, with its modules, so that scripts run
// through the player's own interpreter: pages "One", "Two" and "Three", each with a Rectangle "Box"
// and a hidden Rectangle "Gone"; the window's timer ticks and the pumps of waiting scripts can be
// watched.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "document/page_object.h"
#include "document/page_object_types.h"
#include "player/player_dlg.h"
#include "support/document_writer.h"
#include "support/object_record_writer.h"
#include "support/script_window_test.h"
#include "support/standalone_copy.h"

class CRecordingPlayerDlg : public CPlayerDlg {
 public:
  std::vector<uintptr_t> ticks;
  // The window's own timer handling runs as well (script timers run their scripts).
  bool handleTimers = false;
  // Called before each pump of a waiting script.
  std::function<void()> onPump;

  BOOL PumpMessages() override {
    if (onPump) onPump();
    return CPlayerDlg::PumpMessages();
  }

 protected:
  void OnTimer(uintptr_t id) override {
    ticks.push_back(id);
    if (handleTimers) CPlayerDlg::OnTimer(id);
  }
};

class ObjectCommandsTest : public ScriptWindowTest<CRecordingPlayerDlg> {
 protected:
  void SetUp() override {
    TestDocument doc = TestDocument::Simple("Objects", 300, 200, RGB(255, 255, 255));
    doc.pageManager.pages.clear();
    for (const char* name : {"One", "Two", "Three"}) {
      TestPage page;
      page.name = name;
      const TestObject box = TestObject::Named(OBJ_RECTANGLE, "Box", RECT{10, 20, 110, 70});
      TestObject gone = box;
      gone.name = "Gone";
      gone.hidden = 1;
      gone.hiddenAtStart = 1;
      page.objectCount = 2;
      page.objectRecords = WriteObjectRecords({box, gone}, doc.version);
      doc.pageManager.pages.push_back(page);
    }
    AdjustDocument(doc);
    Open(doc);
    if (HasFatalFailure()) return;
    ASSERT_EQ(m_dlg.m_pages.m_pPages.size(), 3u);
  }

  // What a test changes in the document before it is written.
  virtual void AdjustDocument(TestDocument&) {}
  // The document opened again from a file, as a document switch does.
  void Reload() {
    CTestFolder folder;
    const std::string path = folder.File("objects");
    WriteTestFile(path, m_document);
    ASSERT_TRUE(m_dlg.OpenDocument(path));
  }
  // The object of page One gets that click script and runs it, as a click does.
  BOOL Click(const std::string& object, const std::string& text) {
    CPageObject& o = On("One", object);
    o.m_scriptClick.Compile(text, FALSE, m_sink);
    o.m_scriptClick.m_strName = object;
    return m_dlg.RunScript(o.m_scriptClick);
  }
};
