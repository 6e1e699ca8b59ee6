// What the main window leaves to the modules that draw and activate pages, run scripts, keep the
// system variables and install fonts. The module that brings them installs itself with
// CPlayerDlg::SetModules; until then the window shows the page colour (and background picture)
// and runs no script.
#pragma once
#include <string>

#include "platform/win_types.h"

class CDC;
class CPage;
class CPageDisplayHost;
class CPageObject;
class CScript;
class CScriptHost;

class CMainWindowModules {
 public:
  virtual ~CMainWindowModules() = default;

  // The script engine: the host its evaluator calls back into, and one run of a script.
  virtual CScriptHost* ScriptHost() = 0;
  virtual BOOL RunScript(CScript& script) = 0;

  // Page display: master page, current page and master layer into the composing DC (the page
  // background too unless noBackground); the plug-in objects of all pages; the activation of the
  // current page; its start script, at once or through timer 105 after delayMs (TRUE: deferred).
  virtual void DrawPages(CDC& dc, BOOL noBackground) = 0;
  virtual void InitPlugins() = 0;
  virtual void RefreshPageState() = 0;
  virtual BOOL StartPageScript(UINT delayMs) = 0;
  // The page is left for good: its object timers stop, its object windows and devices close and
  // its videos stop.
  virtual void ClosePage(CPage& page) = 0;
  virtual void ShowObject(CPage& page, CPageObject& object) = 0;
  // The window as its pages see it, for the operations of pages and objects that need it.
  virtual CPageDisplayHost* PageDisplay() = 0;
  // A page transition owns the window's pixels while it runs.
  virtual bool IsTransitionRunning() = 0;

  // System variables: the date and time variables, the command-line variables with the
  // "CBK_CMDLINE" object, and the path macros of a text.
  virtual void UpdateDateTimeVariables() = 0;
  virtual void ApplyCommandLine() = 0;
  virtual std::string ExpandPath(const std::string& text) = 0;

  // The fonts that scripts installed are removed again.
  virtual void RemoveInstalledFonts() = 0;
};
