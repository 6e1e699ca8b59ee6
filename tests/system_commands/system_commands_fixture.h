// Scripts on the player's window over a document of pages "One" and "Two", each with a Text "Label" and a
// Rectangle "Box"; the master layer holds the Texts "CBK_MsgEx" and "CBK_SelColor", page One the
// Text "CBK_ReturnVal".
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/page_object_types.h"
#include "platform/clipboard.h"
#include "player/player_dlg.h"
#include "support/object_record_writer.h"
#include "support/script_window_test.h"

// The player's window with a clipboard that a test may replace.
class CTestPlayerDlg : public CPlayerDlg {
 public:
  CClipboard& ScriptClipboard() override { return clipboard ? *clipboard : CPlayerDlg::ScriptClipboard(); }
  CClipboard* clipboard = nullptr;
};

class SystemCommandsTest : public ScriptWindowTest<CTestPlayerDlg> {
 protected:
  void SetUp() override {
    TestDocument doc = TestDocument::Simple("Systems", 300, 200, RGB(255, 255, 255));
    doc.pageManager.pages.clear();
    for (const char* name : {"One", "Two"}) {
      TestPage page;
      page.name = name;
      std::vector<TestObject> objects{TestObject::Named(OBJ_RECTANGLE, "Box", RECT{10, 20, 110, 70}),
                                      TestObject::Named(OBJ_TEXT, "Label", RECT{10, 100, 200, 130})};
      if (page.name == "One") objects.push_back(TestObject::Named(OBJ_TEXT, "CBK_ReturnVal", RECT{150, 20, 290, 50}));
      page.objectCount = static_cast<uint32_t>(objects.size());
      page.objectRecords = WriteObjectRecords(objects, doc.version);
      doc.pageManager.pages.push_back(page);
    }
    TestPage& master = doc.pageManager.masterLayer;
    master.name = "Master Layer";
    master.objectCount = 2;
    master.objectRecords = WriteObjectRecords(
        {TestObject::Named(OBJ_TEXT, "CBK_MsgEx", RECT{10, 150, 290, 180}, "old"),
         TestObject::Named(OBJ_TEXT, "CBK_SelColor", RECT{10, 180, 290, 199})},
        doc.version);
    Open(doc);
  }

  CPageObject& OnMasterLayer(const std::string& object) {
    return *m_dlg.m_pages.m_pMasterLayer->FindObject(object, false);
  }
};
