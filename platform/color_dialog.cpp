/*
 * Runs a modal colour dialog and writes the choice back only after OK, so Cancel leaves the
 * caller's colour alone. Without an owner window the dialog has no parent.
 */
#include "platform/color_dialog.h"

#include <QColorDialog>

#include "platform/window.h"
#include "platform/window_qt.h"

bool RunColorDialog(CWnd* owner, COLORREF& colour) {
  QColorDialog dialog(QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)),
                      owner && owner->IsWindow() ? WindowWidget(*owner) : nullptr);
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  if (RunModalDialog(dialog) != QDialog::Accepted) return false;
  const QColor chosen = dialog.selectedColor();
  colour = RGB(chosen.red(), chosen.green(), chosen.blue());
  return true;
}
