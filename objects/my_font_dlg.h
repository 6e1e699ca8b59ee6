// The font dialog of the script command "FontPicker": the common font dialog without its colour
// choice.
#pragma once
#include "platform/drawing/gdi_types.h"
#include "platform/win_types.h"

class CWnd;

class CMyFontDlg {
 public:
  // Screen fonts with their effects (underline, strike-out); initial: the font to start at (null:
  // the dialog's own choice).
  CMyFontDlg(const LOGFONT* initial, CWnd* parent);
  virtual ~CMyFontDlg() = default;

  // IDOK with the choice in m_lf, or IDCANCEL.
  intptr_t DoModal();
  const LOGFONT& GetLogFont() const { return m_lf; }

  LOGFONT m_lf;

 private:
  bool m_bInitial;
  CWnd* m_pParent;
};
