// The player's main window on a document of the test writer, with its modules, so that scripts run
// through the player's own interpreter: pages "One", "Two" and "Three", each with a Rectangle "Box"
// and a hidden Rectangle "Gone"; the window's timer ticks and the pumps of waiting scripts can be
// watched.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "document/page.h"
#include "document/page_object.h"
#include "platform/archive.h"
#include "player/player_dlg.h"
#include "player/player_modules.h"
#include "script/script_host.h"
#include "support/document_writer.h"
#include "support/object_record_writer.h"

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

class CSilentSink : public CScriptMessageSink {
 public:
  void ShowMessage(const std::string&) override {}
};

class ObjectCommandsTest : public testing::Test {
 protected:
  void SetUp() override {
    TestDocument doc = TestDocument::Simple("Objects", 300, 200, RGB(255, 255, 255));
    doc.pageManager.pages.clear();
    for (const char* name : {"One", "Two", "Three"}) {
      TestPage page;
      page.name = name;
      TestObject box;
      box.type = 2;
      box.name = "Box";
      box.rect = RECT{10, 20, 110, 70};
      TestObject gone = box;
      gone.name = "Gone";
      gone.hidden = 1;
      gone.hiddenAtStart = 1;
      page.objectCount = 2;
      page.objectRecords = WriteObjectRecords({box, gone}, doc.version);
      doc.pageManager.pages.push_back(page);
    }
    AdjustDocument(doc);
    m_document = WritePlainDocument(doc);
    const std::vector<uint8_t>& bytes = m_document;
    CArchive ar(bytes.data(), bytes.size(), "");
    m_dlg.Serialize(ar);
    ASSERT_FALSE(m_dlg.m_bLoadError);
    ASSERT_EQ(m_dlg.m_pages.m_pPages.size(), 3u);
    m_dlg.SetModules(&m_modules);
    m_dlg.m_evaluator.SetOwner(m_modules.ScriptHost());
    ASSERT_TRUE(m_dlg.Create(nullptr, RECT{0, 0, 300, 200}));
  }
  void TearDown() override {
    m_dlg.DestroyWindow();
    m_dlg.SetModules(nullptr);
  }

  // What a test changes in the document before it is written.
  virtual void AdjustDocument(TestDocument&) {}
  // The document opened again from a file, as a document switch does.
  void Reload() {
    char path[] = "/tmp/qel-objects-XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, m_document.data(), m_document.size()), static_cast<ssize_t>(m_document.size()));
    close(fd);
    const BOOL opened = m_dlg.OpenDocument(path);
    unlink(path);
    ASSERT_TRUE(opened);
  }
  CPage& PageNamed(const std::string& name) {
    for (const auto& page : m_dlg.m_pages.m_pPages)
      if (page->m_strName == name) return *page;
    ADD_FAILURE() << "no page " << name;
    return *m_dlg.m_pages.m_pPages.front();
  }
  CPageObject& On(const std::string& page, const std::string& object) {
    return *PageNamed(page).FindObject(object, false);
  }
  // Compiles and runs a script text (lines separated by "\n").
  BOOL Run(const std::string& text) {
    CScript script;
    script.Compile(text, FALSE, m_sink);
    script.m_strName = "test";
    return m_dlg.RunScript(script);
  }
  // The object of page One gets that click script and runs it, as a click does.
  BOOL Click(const std::string& object, const std::string& text) {
    CPageObject& o = On("One", object);
    o.m_scriptClick.Compile(text, FALSE, m_sink);
    o.m_scriptClick.m_strName = object;
    return m_dlg.RunScript(o.m_scriptClick);
  }
  double Number(const std::string& name) {
    double value = -999;
    m_dlg.m_evaluator.GetNumberVariable(name, value);
    return value;
  }
  std::string Current() { return m_dlg.m_pages.GetCurrentPage()->m_strName; }

  std::vector<uint8_t> m_document;
  CRecordingPlayerDlg m_dlg;
  CPlayerModules m_modules{m_dlg};
  CSilentSink m_sink;
};
