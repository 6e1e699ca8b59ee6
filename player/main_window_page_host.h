// What the page manager asks of the main window when the current page changes: the exit scripts
// run through the interpreter; the page's windows and its background bitmap are the page display's.
#pragma once
#include "document/page_manager_host.h"

class CPlayerDlg;

class CMainWindowPageHost : public CPageManagerHost {
 public:
  explicit CMainWindowPageHost(CPlayerDlg& dlg) : m_dlg(dlg) {}

  void ClosePageWindows(CPage& page) override;
  void DeleteBackgroundBitmap(CPage& page) override;
  void RunScript(CScript& script) override;

 private:
  CPlayerDlg& m_dlg;
};
