// From LOGFONT to the Qt face that draws it, with GDI's font heights.
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>

#include "platform/drawing/drawing_qt.h"
#include "platform/text_codec.h"

namespace {

const char* const kDefaultFace = "Liberation Sans";
constexpr int kDefaultCharHeight = 12;  // lfHeight 0

// Raising this number makes every cached realisation stale at once, without a list of the live
// fonts: RealiseFont compares it with the number stored in each.
unsigned g_fontSetGeneration = 0;

}  // namespace

QString ResolveFace(const char* faceName) {
  QString face = QString::fromStdString(AnsiToUtf8(faceName)).trimmed();
  // The aliases are tried before the installed families, so "Arial" gives Liberation Sans even
  // where a face called Arial is installed.
  static const std::pair<const char*, const char*> kAliases[] = {
      {"Arial", "Liberation Sans"},         {"Times New Roman", "Liberation Serif"},
      {"Courier New", "Liberation Mono"},   {"MS Sans Serif", "Liberation Sans"},
      {"Microsoft Sans Serif", "Liberation Sans"}, {"System", "Liberation Sans"}};
  for (auto [windows, here] : kAliases)
    if (face.compare(QLatin1String(windows), Qt::CaseInsensitive) == 0) return QString::fromLatin1(here);
  if (!face.isEmpty()) {
    for (const QString& family : QFontDatabase::families())
      if (family.compare(face, Qt::CaseInsensitive) == 0) return family;
  }
  return QString::fromLatin1(kDefaultFace);
}

void ForgetRealisedFonts() { ++g_fontSetGeneration; }

// The result is cached in the FontData that copies of the CFont share. The reference points into
// that cache: it lasts as long as the data does, and realising again after ForgetRealisedFonts
// overwrites what it refers to.
const FontRealisation& RealiseFont(const CFont& cfont) {
  FontData& data = *cfont.Data();
  if (data.realised && data.realised->generation == g_fontSetGeneration) return *data.realised;
  const LOGFONT& lf = data.logFont;
  QFont font(ResolveFace(lf.lfFaceName));
  font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
  font.setKerning(false);
  int weight = lf.lfWeight <= 0 ? 400 : std::min<int>(lf.lfWeight, 1000);
  font.setWeight(QFont::Weight(weight));
  font.setItalic(lf.lfItalic != 0);
  font.setUnderline(lf.lfUnderline != 0);
  font.setStrikeOut(lf.lfStrikeOut != 0);

  // Negative heights are the character (em) height, positive ones the cell height.
  LONG height = lf.lfHeight == 0 ? -kDefaultCharHeight : lf.lfHeight;
  int pixelSize;
  if (height < 0) {
    pixelSize = height < -0x7FFF ? 0x7FFF : int(-height);
  } else {
    // Qt is given the em size, not the cell height, so the cell is measured at 256 pixels and
    // scaled. With a cell of 294 there, a height of 16 gives 16 * 256 / 294, rounded to 14.
    QFont probe = font;
    probe.setPixelSize(256);
    QFontMetricsF m(probe);
    double cell = m.ascent() + m.descent();
    double h = std::min<double>(height, 0x7FFF);
    pixelSize = std::max(1, qRound(h * 256.0 / (cell > 0 ? cell : 256.0)));
  }
  font.setPixelSize(pixelSize);

  FontRealisation r;
  QFontMetricsF m(font);
  if (lf.lfWidth > 0) {  // a requested average width stretches the face
    double natural = m.horizontalAdvance(QLatin1Char('x'));
    if (natural > 0) {
      // Stretch is a percentage: width 8 over a natural 6.5 gives 123. The metrics are then read
      // again, as m still describes the unstretched face.
      font.setStretch(std::clamp(qRound(lf.lfWidth * 100.0 / natural), 1, 4000));
      m = QFontMetricsF(font);
    }
  }
  r.ascent = qRound(m.ascent());
  r.descent = qRound(m.descent());
  // For a cell height the descent takes up the rounding, so the two add up to the height asked
  // for: 16 with an ascent of 13 leaves 3. An ascent above the height leaves 0.
  if (height > 0) r.descent = std::max(0, int(std::min<LONG>(height, 0x7FFF)) - r.ascent);
  r.internalLeading = std::max(0, r.ascent + r.descent - pixelSize);
  r.externalLeading = std::max(0, qRound(m.leading()));
  r.aveCharWidth = qRound(m.horizontalAdvance(QLatin1Char('x')));
  r.maxCharWidth = qRound(m.maxWidth());
  r.font = font;
  r.generation = g_fontSetGeneration;
  data.realised = std::move(r);
  return *data.realised;
}
