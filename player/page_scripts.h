// The current page's start script and the state a page switch leaves: the start script runs at
// once, or through timer 105 once the window is visible when it holds a command that needs the
// window shown; the page's activation follows every switch.
#pragma once
#include "platform/win_types.h"

class CPlayerDlg;

constexpr uintptr_t kStartScriptTimer = 105;

// The current page's start script now, under the page's name.
void RunPageStartScript(CPlayerDlg& dlg);

class CPageScripts {
 public:
  explicit CPageScripts(CPlayerDlg& dlg) : m_dlg(dlg) {}

  // TRUE when the start script was deferred to timer 105 (after delayMs).
  BOOL StartPageScript(UINT delayMs);
  void RefreshPageState();

 private:
  CPlayerDlg& m_dlg;
};
