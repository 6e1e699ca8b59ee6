// The main window as its pages' mouse, keyboard and editing operations see it, and the main
// window's page input: the page manager's press and hover dispatch, a page's release and its key
// objects. Showing, fading, videos and object windows go to the page display's own operations.
#pragma once
#include <string>

#include "document/page_input_host.h"
#include "platform/win_types.h"

class CPageDisplayHost;
class CPlayerDlg;

class CPageInput : public CPageInputHost {
 public:
  CPageInput(CPlayerDlg& dlg, CPageDisplayHost& display) : m_dlg(dlg), m_display(display) {}

  // The master layer, the page and the master page in turn (hover scripts run).
  CPageObject* HitTest(POINT point);
  CPageObject* HoverTest(UINT keys, POINT point);
  CPageObject* ReleaseOn(CPage& page, POINT point, int& code, std::string& text);
  CPageObject* FindKeyObject(CPage& page, const std::string& name, int key, int modifier1, int modifier2,
                             int anyKey);

  void InvalidateRect(const RECT& rect, BOOL erase) override;
  void SetTimer(uintptr_t id, UINT elapseMs) override;
  void TakeFocus() override;
  void ShowObject(CPage& page, CPageObject& object, BOOL hide, CPageManager* manager) override;
  void StartFade(CPage& page, CPageObject& object, double opacity) override;
  BOOL VideoCommand(CPageObject& object, int command, int value, double* number) override;
  void MoveObjectWindow(CPageObject& object) override;
  BOOL RunScript(CScript& script) override;
  int LaunchFile(const std::string& file, const std::string& parameters, int mode) override;
  void SetNumberVariable(const std::string& name, double value) override;
  CPageObject* FindObjectByName(const std::string& name) override;
  CEditFieldHost& EditFieldHost() override;
  void SetInputObject(CPageObject* object) override;
  void ForgetObject(CPageObject& object) override;

 private:
  CPlayerDlg& m_dlg;
  CPageDisplayHost& m_display;
};
