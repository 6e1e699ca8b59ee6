// The player's main window on a document of the test writer, with its modules, so that scripts run
// through the player's own interpreter. Dlg is the window a test needs (one that records what it
// is asked, or one with a service replaced). A fixture derives from it and opens its document.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/page.h"
#include "document/page_object.h"
#include "platform/archive.h"
#include "player/player_dlg.h"
#include "player/player_modules.h"
#include "script/script_host.h"
#include "support/document_writer.h"
#include "support/silent_sink.h"

template <typename Dlg = CPlayerDlg>
class ScriptWindowTest : public testing::Test {
 protected:
  // Reads the document into the window and makes the window at rect; m_document keeps the bytes.
  void Open(const TestDocument& doc, RECT rect = RECT{0, 0, 300, 200}) {
    m_document = WritePlainDocument(doc);
    CArchive ar(m_document.data(), m_document.size(), "");
    m_dlg.Serialize(ar);
    ASSERT_FALSE(m_dlg.m_bLoadError);
    m_dlg.SetModules(&m_modules);
    m_dlg.m_evaluator.SetOwner(m_modules.ScriptHost());
    ASSERT_TRUE(m_dlg.Create(nullptr, rect));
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
  // Compiles and runs a script text (lines separated by "\n").
  BOOL Run(const std::string& text) {
    CScript script;
    script.Compile(text, FALSE, m_sink);
    script.m_strName = "test";
    return m_dlg.RunScript(script);
  }
  // A numeric variable's value, -999 when there is none.
  double Number(const std::string& name) {
    double value = -999;
    m_dlg.m_evaluator.GetNumberVariable(name, value);
    return value;
  }
  // A string variable's text, "<none>" when there is none.
  std::string Text(const std::string& name) {
    std::string text = "<none>";
    m_dlg.m_evaluator.GetStringVariable(name, text);
    return text;
  }
  std::string Current() { return m_dlg.m_pages.GetCurrentPage()->m_strName; }

  std::vector<uint8_t> m_document;
  Dlg m_dlg;
  CPlayerModules m_modules{m_dlg};
  CSilentSink m_sink;
};
