/*
 * Turns a LOGFONT into a QFont, runs the toolkit's dialog with it and turns the choice back into a
 * LOGFONT. FontOf does the way in, RunFontDialog the rest. The caller's lf is written only at the
 * end, so a false result leaves it as it was.
 */
#include "platform/font_dialog.h"

#include <QFontDialog>
#include <cstring>

#include "platform/drawing/drawing_qt.h"
#include "platform/text_codec.h"
#include "platform/window.h"
#include "platform/window_qt.h"

namespace {

constexpr int kPixelsPerInch = 96;

QFont FontOf(const LOGFONT& lf) {
  QFont font(ResolveFace(lf.lfFaceName));
  LONG height = lf.lfHeight < 0 ? -lf.lfHeight : lf.lfHeight;
  // Pixels to points: 16 gives 12. A height of 0 keeps the default size.
  if (height > 0) font.setPointSizeF(height * 72.0 / kPixelsPerInch);
  font.setWeight(lf.lfWeight >= 700 ? QFont::Bold : QFont::Normal);
  font.setItalic(lf.lfItalic != 0);
  font.setUnderline(lf.lfUnderline != 0);
  font.setStrikeOut(lf.lfStrikeOut != 0);
  return font;
}

}  // namespace

bool RunFontDialog(CWnd* owner, LOGFONT& lf, bool initial) {
  QFontDialog dialog(owner && owner->IsWindow() ? WindowWidget(*owner) : nullptr);
  dialog.setOption(QFontDialog::DontUseNativeDialog);
  if (initial) dialog.setCurrentFont(FontOf(lf));
  if (RunModalDialog(dialog) != QDialog::Accepted) return false;
  const QFont chosen = dialog.selectedFont();
  const QString family = chosen.family();
  const std::string face = Utf16ToAnsi(family.toStdU16String());
  // A character outside the code page does not survive the way there and back; >= leaves room for
  // the closing zero.
  if (QString::fromStdU16String(AnsiToUtf16(face)) != family || face.size() >= sizeof lf.lfFaceName)
    return false;
  LOGFONT out;
  std::memcpy(out.lfFaceName, face.c_str(), face.size() + 1);
  const double points = chosen.pointSizeF() > 0 ? chosen.pointSizeF() : chosen.pixelSize() * 72.0 / kPixelsPerInch;
  // Rounds to the nearest pixel: 10 points are 13.33 pixels, stored as -13.
  out.lfHeight = -static_cast<LONG>(points * kPixelsPerInch / 72.0 + 0.5);
  out.lfWeight = chosen.weight() >= QFont::Bold ? 700 : 400;
  out.lfItalic = chosen.italic();
  out.lfUnderline = chosen.underline();
  out.lfStrikeOut = chosen.strikeOut();
  lf = out;
  return true;
}
