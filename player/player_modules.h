// The main window's modules as one object: each method goes to the class of its concern (page
// drawing, page display, page input, the script engine, the system variables, the fonts that scripts installed,
// page transitions). The application installs it on the main window with CPlayerDlg::SetModules.
#pragma once
#include <string>

#include "player/main_window_modules.h"
#include "player/main_window_script_host.h"
#include "player/page_display.h"
#include "player/page_drawing.h"
#include "player/page_input.h"
#include "player/page_scripts.h"
#include "script/interpreter/script_engine.h"

class CPlayerDlg;

class CPlayerModules : public CMainWindowModules {
 public:
  explicit CPlayerModules(CPlayerDlg& dlg);
  ~CPlayerModules() override;
  CPlayerModules(const CPlayerModules&) = delete;
  CPlayerModules& operator=(const CPlayerModules&) = delete;

  CScriptHost* ScriptHost() override;
  // The interpreter's entry: every script run of the player.
  BOOL RunScript(CScript& script) override;

  void DrawPages(CDC& dc, BOOL noBackground) override;
  void InitPlugins() override;
  void RefreshPageState() override;
  BOOL StartPageScript(UINT delayMs) override;
  void ClosePage(CPage& page) override;
  void ShowObject(CPage& page, CPageObject& object) override;
  CPageDisplayHost* PageDisplay() override;
  CPageInputHost* PageInput() override;
  bool IsTransitionRunning() override;

  CPageObject* HitTest(POINT point) override;
  CPageObject* HoverTest(UINT keys, POINT point) override;
  CPageObject* ReleaseOn(CPage& page, POINT point, int& code, std::string& text) override;
  CPageObject* FindKeyObject(CPage& page, const std::string& name, int key, int modifier1, int modifier2,
                             int anyKey) override;
  void PageTimer(CPage& page, BOOL& claimed, uintptr_t id) override;
  BOOL StepEffects(CPage& page, RECT& changed) override;
  void PageScroll(CPage& page, bool vertical, const CWnd* bar, int code) override;

  void UpdateDateTimeVariables() override;
  void ApplyCommandLine() override;
  std::string ExpandPath(const std::string& text) override;

  void RemoveInstalledFonts() override;

 private:
  CPlayerDlg& m_dlg;
  CPageDrawing m_drawing;
  CScriptEngine m_engine;
  CMainWindowScriptHost m_scriptHost;
  CPageScripts m_pageScripts;
  CPageDisplay m_pageDisplay;
  CPageInput m_pageInput;
};
