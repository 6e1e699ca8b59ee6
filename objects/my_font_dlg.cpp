/*
 * Runs the font dialog on m_lf, passing along whether the caller gave a font to start from.
 */
#include "objects/my_font_dlg.h"

#include "platform/font_dialog.h"
#include "platform/message_box.h"

CMyFontDlg::CMyFontDlg(const LOGFONT* initial, CWnd* parent)
    : m_bInitial(initial != nullptr), m_pParent(parent) {
  if (initial) m_lf = *initial;
}

intptr_t CMyFontDlg::DoModal() { return RunFontDialog(m_pParent, m_lf, m_bInitial) ? IDOK : IDCANCEL; }
