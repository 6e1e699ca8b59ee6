// The player's main window on a document of the test writer, with its modules, so that scripts run
// through the player's own interpreter: pages "One" and "Two", each with a Text "Label" and a
// Rectangle "Box"; the master layer holds the Texts "CBK_MsgEx" and "CBK_SelColor", page One the
// Text "CBK_ReturnVal".
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/page.h"
#include "document/page_object.h"
#include "platform/archive.h"
#include "player/player_dlg.h"
#include "platform/clipboard.h"
#include "player/player_modules.h"
#include "script/script_host.h"
#include "support/document_writer.h"
#include "support/object_record_writer.h"

// The player's window with a clipboard that a test may replace.
class CTestPlayerDlg : public CPlayerDlg {
 public:
  CClipboard& ScriptClipboard() override { return clipboard ? *clipboard : CPlayerDlg::ScriptClipboard(); }
  CClipboard* clipboard = nullptr;
};

class CSilentSink : public CScriptMessageSink {
 public:
  void ShowMessage(const std::string&) override {}
};

inline TestObject TextObject(const std::string& name, RECT rect, const std::string& content) {
  TestObject text;
  text.type = 1;
  text.name = name;
  text.rect = rect;
  text.content = content;
  return text;
}

class SystemCommandsTest : public testing::Test {
 protected:
  void SetUp() override {
    TestDocument doc = TestDocument::Simple("Systems", 300, 200, RGB(255, 255, 255));
    doc.pageManager.pages.clear();
    for (const char* name : {"One", "Two"}) {
      TestPage page;
      page.name = name;
      TestObject box;
      box.type = 2;
      box.name = "Box";
      box.rect = RECT{10, 20, 110, 70};
      std::vector<TestObject> objects{box, TextObject("Label", RECT{10, 100, 200, 130}, "")};
      if (page.name == "One") objects.push_back(TextObject("CBK_ReturnVal", RECT{150, 20, 290, 50}, ""));
      page.objectCount = static_cast<uint32_t>(objects.size());
      page.objectRecords = WriteObjectRecords(objects, doc.version);
      doc.pageManager.pages.push_back(page);
    }
    TestPage& master = doc.pageManager.masterLayer;
    master.name = "Master Layer";
    master.objectCount = 2;
    master.objectRecords = WriteObjectRecords(
        {TextObject("CBK_MsgEx", RECT{10, 150, 290, 180}, "old"),
         TextObject("CBK_SelColor", RECT{10, 180, 290, 199}, "")},
        doc.version);
    std::vector<uint8_t> bytes = WritePlainDocument(doc);
    CArchive ar(bytes.data(), bytes.size(), "");
    m_dlg.Serialize(ar);
    ASSERT_FALSE(m_dlg.m_bLoadError);
    m_dlg.SetModules(&m_modules);
    m_dlg.m_evaluator.SetOwner(m_modules.ScriptHost());
    ASSERT_TRUE(m_dlg.Create(nullptr, RECT{0, 0, 300, 200}));
  }
  void TearDown() override {
    m_dlg.DestroyWindow();
    m_dlg.SetModules(nullptr);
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
  CPageObject& OnMasterLayer(const std::string& object) {
    return *m_dlg.m_pages.m_pMasterLayer->FindObject(object, false);
  }
  // Compiles and runs a script text (lines separated by "\n").
  BOOL Run(const std::string& text) {
    CScript script;
    script.Compile(text, FALSE, m_sink);
    script.m_strName = "test";
    return m_dlg.RunScript(script);
  }
  double Number(const std::string& name) {
    double value = -999;
    m_dlg.m_evaluator.GetNumberVariable(name, value);
    return value;
  }
  std::string Text(const std::string& name) {
    std::string text = "<none>";
    m_dlg.m_evaluator.GetStringVariable(name, text);
    return text;
  }

  CTestPlayerDlg m_dlg;
  CPlayerModules m_modules{m_dlg};
  CSilentSink m_sink;
};
