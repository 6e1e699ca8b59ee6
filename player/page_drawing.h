// The main window's page drawing: the page manager composes master page, page and master layer
// into the window's composing DC, each object by its own routine.
#pragma once
#include "platform/win_types.h"

class CDC;
class CPlayerDlg;

class CPageDrawing {
 public:
  explicit CPageDrawing(CPlayerDlg& dlg) : m_dlg(dlg) {}
  void DrawPages(CDC& dc, BOOL noBackground);

 private:
  CPlayerDlg& m_dlg;
};
