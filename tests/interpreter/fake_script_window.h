// A main window stand-in for interpreter tests: a real (offscreen) window for timers and repaints,
// one page with named objects, recorded message boxes and pumps, and the interpreter itself.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/message_box.h"
#include "platform/message_loop.h"
#include "platform/window.h"
#include "script/interpreter/script_engine.h"
#include "script/interpreter/script_window.h"
#include "script/script_host.h"

// Script text goes through Compile into the real engine, which calls back into these overrides.
// They record what they were asked, and a test steers the run from duringPump and onTick, which
// are called in the middle of a pump or a tick.
class FakeScriptWindow : public CWnd, public CScriptWindow, public CScriptMessageSink {
 public:
  FakeScriptWindow() : CScriptWindow(""), m_engine(*this) {
    Create(nullptr, RECT{0, 0, 200, 100});
    m_pages.m_pPages.push_back(std::make_unique<CPage>());
    m_pages.m_pPages.back()->m_strName = "Start";
    // A plain pointer to a page that m_pPages owns.
    m_pages.m_pCurrentPage = m_pages.m_pPages.back().get();
  }
  // Destroyed here, while the members that OnPaint and OnTimer write to still exist.
  ~FakeScriptWindow() override { DestroyWindow(); }

  // The reference stays valid when more objects are added, since the page holds them by
  // unique_ptr.
  CPageObject& AddObject(const std::string& name, const std::string& clickScript = "") {
    CPage& page = *m_pages.m_pCurrentPage;
    page.m_objects.push_back(std::make_unique<CPageObject>());
    CPageObject& object = *page.m_objects.back();
    object.m_strName = name;
    object.m_scriptClick.Compile(clickScript, FALSE, *this);
    return object;
  }
  // Compiles and runs a script text (lines separated by "\n").
  BOOL Run(const std::string& text) {
    CScript script;
    script.Compile(text, FALSE, *this);
    script.m_strName = "test";
    return RunScript(script);
  }
  double Number(const std::string& name) {
    double value = 0;
    // -999 tells an unset variable from one that is 0.
    return m_evaluator.GetNumberVariable(name, value) ? value : -999;
  }

  CWnd& ScriptWnd() override { return *this; }
  int ScriptMessageBox(const std::string& text, UINT type) override {
    messages.push_back(text);
    // The mask removes icon and default-button flags before the comparison.
    return (type & MB_TYPEMASK) == MB_YESNO ? yesNoAnswer : IDOK;
  }
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  CPageObject* FindObjectByName(const std::string& name, bool) override {
    return m_pages.m_pCurrentPage ? m_pages.m_pCurrentPage->FindObject(name, false) : nullptr;
  }
  std::string ResolveArgument(const std::string& text) const override {
    std::string value;
    // A "$" counts only after the first character: "code$" is looked up, "$" is not. An unknown
    // variable gives back the text itself.
    return text.find('$', 1) != std::string::npos && m_evaluator.GetStringVariable(text, value) ? value : text;
  }
  BOOL RunScript(CScript& script) override { return m_engine.RunScript(script); }
  BOOL PumpMessages() override {
    // Counted before the hook runs, so the first pump sees 1.
    ++pumps;
    if (duringPump) duringPump();
    return PumpWaitingMessages();
  }
  void StopAllScripts() override {
    AbortWaits();
    m_pCurrentScript = nullptr;
    // Stays set until RefreshPageState clears it.
    m_bAbortScripts = 1;
  }
  // Ends waits and notes the name, but the current page stays, so its objects can still be found
  // afterwards.
  void GoToPage(UINT, int, int, int, const std::string& name) override {
    AbortWaits();
    calls.push_back("GoToPage " + name);
  }
  BOOL StartPageScript(UINT) override { return FALSE; }
  void RefreshPageState() override { m_bAbortScripts = 0; }
  void OnOK() override { calls.push_back("OnOK"); }
  void ShowObject(CPage&, CPageObject& object, BOOL hide) override { object.m_bHidden = hide; }

  std::vector<std::string> messages;
  std::vector<std::string> calls;
  std::vector<uintptr_t> ticks;
  std::function<void()> duringPump;
  std::function<void(uintptr_t)> onTick;
  int pumps = 0;
  int paints = 0;
  int yesNoAnswer = IDYES;
  CScriptEngine m_engine;

 protected:
  void OnPaint() override { ++paints; }
  void OnTimer(uintptr_t id) override {
    ticks.push_back(id);
    if (onTick) onTick(id);
  }
};
