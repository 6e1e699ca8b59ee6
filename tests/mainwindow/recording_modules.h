// Later modules of the main window as a test sees them: every call is written down.
#pragma once
#include <string>
#include <vector>

#include "document/page.h"
#include "platform/drawing/dc.h"
#include "player/main_window_modules.h"
#include "script/script.h"

// Stands in for the modules behind the main window, so a test can check what the window asks of
// them and in which order. Calls that act append one line of text to a shared list, while
// questions about objects, transitions and releases are answered from public fields the test sets
// beforehand. Some questions, such as the hit and hover tests, leave no entry, so the list cannot
// prove they were asked. Tests compare the entries as whole strings, so a changed word or space
// breaks them.
class CRecordingModules : public CMainWindowModules {
 public:
  CScriptHost* ScriptHost() override { return nullptr; }
  BOOL RunScript(CScript& script) override {
    // Each command adds its first argument and ";": one command gives "RunScript CBK_EXIT
    // goodbye;", and a script without commands ends in a blank, as in "RunScript Page 1 ".
    std::string args;
    for (const auto& line : script.m_pLines) args += line->m_strArg1 + ";";
    calls.push_back("RunScript " + script.m_strName + " " + args);
    return TRUE;
  }
  void DrawPages(CDC& dc, BOOL noBackground) override {
    calls.push_back(noBackground ? "DrawPages without background" : "DrawPages");
    // The page modules draw the page's background, as the real ones do; here it is one colour.
    if (!noBackground && background != CLR_INVALID) dc.FillSolidRect(backgroundRect, background);
    // Painted last, so it covers the background where the two overlap, and also when the
    // background is left out.
    if (!drawn.IsEmpty()) dc.FillSolidRect(drawn, RGB(0, 0, 255));
  }
  void InitPlugins() override { calls.push_back("InitPlugins"); }
  void RefreshPageState() override { calls.push_back("RefreshPageState"); }
  BOOL StartPageScript(UINT delayMs) override {
    calls.push_back("StartPageScript " + std::to_string(delayMs));
    return FALSE;
  }
  void ClosePage(CPage& page) override { calls.push_back("ClosePage " + page.m_strName); }
  void ShowObject(CPage& page, CPageObject& object) override {
    calls.push_back("ShowObject " + page.m_strName + "::" + object.m_strName);
  }
  CPageDisplayHost* PageDisplay() override { return nullptr; }
  bool IsTransitionRunning() override { return transitionRunning; }
  CPageObject* HitTest(POINT) override { return pressed; }
  CPageObject* HoverTest(UINT, POINT) override { return hovered; }
  // Pages are compared by address. Any page but the chosen one gets code 0, an empty text and
  // null, so the caller's old values never survive.
  CPageObject* ReleaseOn(CPage& page, POINT, int& code, std::string& text) override {
    calls.push_back("ReleaseOn " + page.m_strName);
    code = release.page == &page ? release.code : 0;
    text = release.page == &page ? release.text : "";
    return release.page == &page ? release.object : nullptr;
  }
  // Only the name decides, in exact case: "A" finds the page's first object called "Key A". The
  // key and modifiers are just recorded.
  CPageObject* FindKeyObject(CPage& page, const std::string& name, int key, int modifier1, int modifier2,
                             int anyKey) override {
    calls.push_back("FindKeyObject " + page.m_strName + " " + name + " " + std::to_string(key) + " " +
                    std::to_string(modifier1) + " " + std::to_string(modifier2) + " " + std::to_string(anyKey));
    for (const auto& object : page.m_objects)
      if (object->m_strName == "Key " + name) return object.get();
    return nullptr;
  }
  // The claim is recorded but never changed, so the caller's value passes through.
  void PageTimer(CPage& page, BOOL& claimed, uintptr_t id) override {
    calls.push_back("PageTimer " + page.m_strName + " " + std::to_string(id) + (claimed ? " claimed" : ""));
  }
  BOOL StepEffects(CPage& page, RECT&) override {
    calls.push_back("StepEffects " + page.m_strName);
    return FALSE;
  }
  void PageScroll(CPage& page, bool vertical, const CWnd*, int code) override {
    calls.push_back(std::string(vertical ? "VScroll " : "HScroll ") + page.m_strName + " " + std::to_string(code));
  }
  void UpdateDateTimeVariables() override { calls.push_back("UpdateDateTimeVariables"); }
  void ApplyCommandLine() override { calls.push_back("ApplyCommandLine"); }
  std::string ExpandPath(const std::string& text) override { return text; }
  void RemoveInstalledFonts() override { calls.push_back("RemoveInstalledFonts"); }

  std::vector<std::string> calls;
  RECT drawn{};  // what DrawPages paints blue
  // The background DrawPages paints first, unless told to leave it out (none when CLR_INVALID).
  COLORREF background = CLR_INVALID;
  // Empty by default, so a background colour shows only once this is set too.
  RECT backgroundRect{};
  bool transitionRunning = false;
  // What the pages answer: the object pressed and hovered, and one page's release.
  CPageObject* pressed = nullptr;
  CPageObject* hovered = nullptr;
  struct Release {
    // Null matches no page, so every release finds nothing until a test sets it.
    CPage* page = nullptr;
    CPageObject* object = nullptr;
    int code = 0;
    std::string text;
  } release;
};
