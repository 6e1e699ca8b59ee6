// Later modules of the main window as a test sees them: every call is written down.
#pragma once
#include <string>
#include <vector>

#include "document/page.h"
#include "platform/drawing/dc.h"
#include "player/main_window_modules.h"
#include "script/script.h"

class CRecordingModules : public CMainWindowModules {
 public:
  CScriptHost* ScriptHost() override { return nullptr; }
  BOOL RunScript(CScript& script) override {
    std::string args;
    for (const auto& line : script.m_pLines) args += line->m_strArg1 + ";";
    calls.push_back("RunScript " + script.m_strName + " " + args);
    return TRUE;
  }
  void DrawPages(CDC& dc, BOOL noBackground) override {
    calls.push_back(noBackground ? "DrawPages without background" : "DrawPages");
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
  void UpdateDateTimeVariables() override { calls.push_back("UpdateDateTimeVariables"); }
  void ApplyCommandLine() override { calls.push_back("ApplyCommandLine"); }
  std::string ExpandPath(const std::string& text) override { return text; }
  void RemoveInstalledFonts() override { calls.push_back("RemoveInstalledFonts"); }

  std::vector<std::string> calls;
  RECT drawn{};  // what DrawPages paints blue
  bool transitionRunning = false;
};
