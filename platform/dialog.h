// The class library's dialog: a top-level window run modally. DoModal makes the window, calls
// OnInitDialog, shows it and runs a nested loop until EndDialog; the close box reaches OnCancel,
// whose default ends the dialog with IDCANCEL. A dialog without an owner, such as the
// main window, leaves the program's other windows usable.
#pragma once
#include "platform/window.h"

class CDialog : public CWnd {
 public:
  CDialog() = default;

  // The value given to EndDialog; -1 when a quit message ended the loop first.
  virtual intptr_t DoModal();
  // Ends the modal loop once control returns to it; the window then goes.
  void EndDialog(int result);

  virtual BOOL OnInitDialog() { return TRUE; }
  virtual void OnOK() { EndDialog(1); }      // IDOK
  virtual void OnCancel() { EndDialog(2); }  // IDCANCEL
  // The dialog manager's keys: Escape cancels, Enter is OK.
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  void OnClose() override { OnCancel(); }

 private:
  bool m_running = false;
  bool m_ended = false;
  int m_result = -1;
};
