// Page navigation and the main window: FirstPage, LastPage, NextPage, PrevPage, Page, Exit,
// Minimize and Restore.
#include <string>

#include "platform/window.h"
#include "script/interpreter/command_branches.h"
#include "script/interpreter/script_run.h"
#include "script/script_line.h"

namespace {

constexpr const char* kLastChosenFile = "<File>";

// No pointer position follows these switches, so no hover test either.
void GoToPageByCode(CScriptRun& run, int code) { run.Window().GoToPage(0, -1, -1, code, ""); }

void FirstPage(CScriptRun& run) { GoToPageByCode(run, 0); }
void LastPage(CScriptRun& run) { GoToPageByCode(run, 1); }
void PrevPage(CScriptRun& run) { GoToPageByCode(run, 2); }
void NextPage(CScriptRun& run) { GoToPageByCode(run, 3); }

// Its own switch: the main window takes the keyboard, every script timer stops, also those of
// master objects that the other page switches leave running. A name that no page has activates the current page again, without its
// start script.
void Page(CScriptRun& run) {
  if (run.Line().m_strArg1.empty()) return;
  CScriptWindow& w = run.Window();
  w.AbortAllWaits();
  w.TakeKeyboardFocus();
  CWnd& wnd = w.ScriptWnd();
  wnd.KillTimer(kPendingActionTimer);
  wnd.KillTimer(kScriptTimer);
  for (uintptr_t id = kFirstScriptTimer; id <= kLastScriptTimer; ++id) wnd.KillTimer(id);
  w.m_nPendingAction = kPendingNothing;
  // "<File>" names the page after the last path chosen in a file dialog.
  const std::string name = run.m_strArg1 == kLastChosenFile ? w.ExpandPath(kLastChosenFile) : run.m_strArg1;
  const BOOL found = w.m_pages.GoToPageByName(name, true);
  w.RefreshPageState();
  wnd.Invalidate(TRUE);
  if (found) w.StartPageScript(1);
}

// The script of a "CBK_EXIT" object does not run.
void Exit(CScriptRun& run) { run.Window().OnOK(); }

void Minimize(CScriptRun& run) { run.Window().ScriptWnd().ShowWindow(SW_MINIMIZE); }
void Restore(CScriptRun& run) { run.Window().ScriptWnd().ShowWindow(SW_RESTORE); }

const CCommandGroup kPageCommands({
    {7, FirstPage},
    {8, LastPage},
    {9, NextPage},
    {10, PrevPage},
    {11, Page},
    {12, Exit},
    {19, Minimize},
    {241, Restore},
});

}  // namespace
