// The main window's page display: what the pages ask of the window while they are shown, and
// what the page manager asks of it when the current page changes.
#pragma once
#include <string>

#include "document/page_display_host.h"
#include "document/page_manager_host.h"

class CPlayerDlg;

class CPageDisplay : public CPageDisplayHost, public CPageManagerHost {
 public:
  explicit CPageDisplay(CPlayerDlg& dlg) : m_dlg(dlg) {}

  // The current page becomes ready to show, with its page variables.
  void ActivateCurrentPage();
  // The page is left for good: its object timers stop, its windows and devices close, its videos
  // stop and its background bitmap goes.
  void ClosePage(CPage& page);
  // Shows an object of that page (hidden objects too).
  void ShowObject(CPage& page, CPageObject& object);

  CWnd* Window() override;
  void SetTimer(uintptr_t id, UINT elapseMs) override;
  void KillTimer(uintptr_t id) override;
  void InvalidateRect(const RECT& rect, BOOL erase) override;
  void UpdateWindow() override;
  void TakeFocus() override;
  std::string ExpandPath(const std::string& text) override;
  double EvaluateNumber(const std::string& text) override;
  void UpdateVideoInfoVariables(CPageObject& video, BOOL blank) override;
  void UpdateVideoTimeVariables(CPageObject& video, BOOL blank) override;
  void SetVideoObject(CPageObject* video) override;
  void FireObjectEvent(int kind, CPageObject& object) override;
  void PublishPageVariables(const CPage& page) override;

  void ClosePageWindows(CPage& page) override;
  void DeleteBackgroundBitmap(CPage& page) override;
  void RunScript(CScript& script) override;

 private:
  CPlayerDlg& m_dlg;
};
