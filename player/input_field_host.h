// The main window as its text input fields and their focus window see it.
#pragma once
#include "document/object_parts.h"
#include "objects/input_focus_wnd.h"

class CPlayerDlg;

class CInputFieldHost : public CEditFieldHost, public CInputFocusOwner {
 public:
  explicit CInputFieldHost(CPlayerDlg& dlg) : m_dlg(dlg) {}

  CWnd& Window() override;
  void SetHotKey(BOOL registerKey, int id, UINT modifiers, UINT key) override;
  void OnInputFieldChanged(CPageObject& object) override;

  BOOL FocusNextInput() override;
  void EndTextInput() override;
  BYTE OnInputChar(UINT ch, BOOL commit) override;

 private:
  CPlayerDlg& m_dlg;
};
