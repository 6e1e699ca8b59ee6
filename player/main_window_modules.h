// What the main window leaves to the modules that draw and activate pages, run scripts, keep the
// system variables and install fonts. The module that brings them installs itself with
// CPlayerDlg::SetModules; until then the window shows the page colour (and background picture)
// and runs no script.
#pragma once
#include <cstdint>
#include <string>

#include "platform/win_types.h"

class CDC;
class CWnd;
class CPage;
class CPageDisplayHost;
class CPageInputHost;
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

  // Page input: the object under a press (master layer, page, master page) and under the pointer;
  // a page's answer to a release (the object, its action code and text); a page's key object for
  // a key name, its code, the first two modifiers held and the any-key value.
  virtual CPageObject* HitTest(POINT point) = 0;
  virtual CPageObject* HoverTest(UINT keys, POINT point) = 0;
  virtual CPageObject* ReleaseOn(CPage& page, POINT point, int& code, std::string& text) = 0;
  virtual CPageObject* FindKeyObject(CPage& page, const std::string& name, int key, int modifier1, int modifier2,
                                     int anyKey) = 0;
  // The window as its pages' mouse and keyboard operations see it (the keys and focus of the text
  // input fields go through it); null while no page input is installed.
  virtual CPageInputHost* PageInput() { return nullptr; }
  // Page timers: a timer id the window does not finish goes to each of the three pages, which share
  // the claimed flag; the current page's effect objects step, adding what changed to changed.
  virtual void PageTimer(CPage& page, BOOL& claimed, uintptr_t id) = 0;
  virtual BOOL StepEffects(CPage& page, RECT& changed) = 0;
  // A picture's scroll bar was used: the page hands the code to the objects of that bar.
  virtual void PageScroll(CPage& page, bool vertical, const CWnd* bar, int code) = 0;

  // System variables: the date and time variables, the command-line variables with the
  // "CBK_CMDLINE" object, and the path macros of a text.
  virtual void UpdateDateTimeVariables() = 0;
  virtual void ApplyCommandLine() = 0;
  virtual std::string ExpandPath(const std::string& text) = 0;

  // The fonts that scripts installed are removed again.
  virtual void RemoveInstalledFonts() = 0;
};
