// The main window with the real interpreter, pages built in the test, and pages that answer input
// as the test says (the objects pressed, released, hovered and named by keys); message boxes are
// logged, time runs on the manual clock.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/key_state.h"
#include "platform/message_loop.h"
#include "player/player_dlg.h"
#include "player/player_modules.h"
#include "support/message_log.h"
#include "support/silent_sink.h"

// Puts a real CPlayerDlg in front of answers chosen by the test, so dispatched input reaches a
// given object whatever its point. WindowEvents attaches the modules before it creates the window,
// adds three pages and makes the first current. A test then adds objects with compiled scripts,
// sets the answers, dispatches input or advances the clock, and reads the variables the scripts
// left. Key lookups and page timers are logged in the order they arrive.
class CAnsweringModules : public CPlayerModules {
 public:
  explicit CAnsweringModules(CPlayerDlg& dlg) : CPlayerModules(dlg) {}
  CPageObject* HitTest(POINT) override { return pressed; }
  CPageObject* HoverTest(UINT, POINT) override { return hovered; }
  // Answers for releasePage alone; for another page it resets code and text and returns null.
  CPageObject* ReleaseOn(CPage& page, POINT, int& code, std::string& text) override {
    code = releasePage == &page ? releaseCode : 0;
    text = releasePage == &page ? releaseText : "";
    return releasePage == &page ? released : nullptr;
  }
  // The name is logged before the search, so a lookup that finds nothing is seen too. "Q" finds
  // the object named "Key Q".
  CPageObject* FindKeyObject(CPage& page, const std::string& name, int, int, int, int) override {
    keyNames.push_back(name);
    for (const auto& object : page.m_objects)
      if (object->m_strName == "Key " + name) return object.get();
    return nullptr;
  }
  void PageTimer(CPage& page, BOOL&, uintptr_t id) override {
    pageTimers.push_back(page.m_strName + " " + std::to_string(id));
  }

  CPageObject* pressed = nullptr;
  CPageObject* hovered = nullptr;
  CPage* releasePage = nullptr;
  CPageObject* released = nullptr;
  int releaseCode = 0;
  std::string releaseText;
  std::vector<std::string> keyNames;
  std::vector<std::string> pageTimers;
};

class WindowEvents : public testing::Test {
 protected:
  WindowEvents() {
    UseManualClock(true);
    dlg.SetModules(&modules);
    dlg.Create(nullptr, RECT{0, 0, 320, 200});
    AddPage("One");
    AddPage("Two");
    AddPage("My Page");
    dlg.m_pages.m_pCurrentPage = dlg.m_pages.m_pPages.front().get();
  }
  // The window goes while its modules are still attached; they are detached before the members are
  // destroyed, because modules dies before dlg.
  ~WindowEvents() override {
    dlg.DestroyWindow();
    dlg.SetModules(nullptr);
    UseManualClock(false);
  }
  CPage& AddPage(const std::string& name) {
    dlg.m_pages.m_pPages.push_back(std::make_unique<CPage>());
    CPage& page = *dlg.m_pages.m_pPages.back();
    page.m_strName = name;
    return page;
  }
  CPage& Page(size_t index) { return *dlg.m_pages.m_pPages[index]; }
  // The reference outlives later additions, as the page holds pointers, but not a clearing of
  // m_objects.
  CPageObject& Add(CPage& page, const std::string& name, const std::string& clickScript = "") {
    page.m_objects.push_back(std::make_unique<CPageObject>());
    CPageObject& object = *page.m_objects.back();
    object.m_strName = name;
    Compile(object.m_scriptClick, clickScript);
    return object;
  }
  void Compile(CScript& script, const std::string& text) {
    CSilentSink sink;
    script.Compile(text, FALSE, sink);
  }
  // Gives -999 for a variable that is not set, which the tests read as "the script did not run".
  double Number(const std::string& name) {
    double value = 0;
    return dlg.m_evaluator.GetNumberVariable(name, value) ? value : -999;
  }
  std::string Current() { return dlg.m_pages.GetCurrentPage() ? dlg.m_pages.GetCurrentPage()->m_strName : ""; }
  // Delivers what is due after ms.
  void Advance(DWORD ms) {
    // Moving the clock runs no handler by itself; the pump delivers the timers now due.
    AdvanceManualClock(ms);
    PumpWaitingMessages();
  }

  CMessageLogCapture log;
  CPlayerDlg dlg;
  CAnsweringModules modules{dlg};
};
