// Text output, measuring and laying out.
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

#include "platform/drawing/dc.h"
#include "platform/drawing/dc_impl.h"
#include "platform/drawing/printer_job.h"
#include "platform/text_codec.h"

namespace {

// The cast gives null when no application object exists and also for a plain QCoreApplication.
// Qt's fonts and metrics need the GUI kind, so the public methods below test this before they
// touch a font.
bool HaveGui() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

// Text is measured for the device it goes to: a print job's printer, or the screen.
QPaintDevice* PaintDevice(const DcImpl& d) {
  // An open painter decides first; a job without one still measures for its printer.
  if (d.painter) return d.painter->device();
  return d.job ? d.job->printer.get() : nullptr;
}

// QChar and char16_t are both 16 bits wide, which the cast relies on. QString copies the units, so
// u may end with the function.
QString ToQString(const std::string& ansi) {
  std::u16string u = AnsiToUtf16(ansi);
  return QString(reinterpret_cast<const QChar*>(u.data()), qsizetype(u.size()));
}

// Draws one run of text with its top-left corner at device (x, y).
class TextPainter {
 public:
  // The font and the DcImpl are held by reference and must outlive the painter; the metrics are
  // built once for the target device and serve every width asked for below.
  TextPainter(DcImpl& d, const FontRealisation& font, const QRegion& clip)
      : m_d(d), m_font(font), m_clip(clip), m_metrics(font.font, PaintDevice(d)) {}

  int Width(const QString& s) const { return s.isEmpty() ? 0 : m_metrics.horizontalAdvance(s); }
  int Height() const { return m_font.ascent + m_font.descent; }

  void Draw(int x, int y, const QString& s) {
    if (m_d.painter) {
      DrawOnPrinter(x, y, s);
      return;
    }
    QImage* image = m_d.Target();
    if (!image || s.isEmpty()) return;
    int w = Width(s);
    if (m_d.st.bkMode == OPAQUE) {
      // The background cell is the advance width by ascent plus descent and has to go down before
      // the glyphs, which it would otherwise cover.
      PixelWriter(*image, m_clip).Fill(QRect(x, y, w, Height()), m_d.StoredPixel(m_d.st.bkColor));
    }
    QPainter p(image);
    // With smoothing off, glyph edges are not blended with the background into in-between colours.
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setClipRegion(m_clip);
    p.setFont(m_font.font);
    p.setPen(QColor(m_d.StoredPixel(m_d.st.textColor)));
    // drawText takes the baseline while callers pass the top: y = 10 with an ascent of 12 draws at
    // 22.
    p.drawText(QPoint(x, y + m_font.ascent), s);
  }

  // A print job's text stays text: the printer's painter draws it.
  void DrawOnPrinter(int x, int y, const QString& s) {
    if (s.isEmpty()) return;
    QPainter& p = *m_d.painter;
    // The painter belongs to the job and is shared by later output, so its clip, font and pen are
    // put back by restore.
    p.save();
    p.setClipRegion(m_clip);
    if (m_d.st.bkMode == OPAQUE) p.fillRect(QRect(x, y, Width(s), Height()), QColor(PixelFromColorRef(m_d.st.bkColor)));
    p.setFont(m_font.font);
    p.setPen(QColor(PixelFromColorRef(m_d.st.textColor)));
    p.drawText(QPoint(x, y + m_font.ascent), s);
    p.restore();
  }

  // The mnemonic underline below the character at index of a run drawn at (x, y).
  void Underline(int x, int y, const QString& s, int index) {
    QImage* image = m_d.Target();
    if (!image || index < 0 || index >= s.size()) return;
    // The left edge is the width of the text before the character: index 2 in "Save" starts after
    // "Sa".
    int x0 = x + Width(s.left(index));
    int w = m_metrics.horizontalAdvance(s.at(index));
    int thickness = std::max(1, m_metrics.lineWidth());
    // At least one pixel below the baseline, and at least one thick, even for fonts whose metrics
    // round to 0.
    int top = y + m_font.ascent + std::max(1, m_metrics.underlinePos());
    PixelWriter(*image, m_clip).Fill(QRect(x0, top, w, thickness), m_d.StoredPixel(m_d.st.textColor));
  }

 private:
  DcImpl& m_d;
  const FontRealisation& m_font;
  QRegion m_clip;
  QFontMetrics m_metrics;
};

struct Line {
  QString text;
  int underline = -1;  // index of the underlined character in text
};

// "&x" underlines x and "&&" is one "&"; the last marked character is the one underlined.
QString StripPrefixes(const QString& s, int* underline) {
  // "&File && E&xit" becomes "File & Exit": the mark on F sets 0, then the one on x replaces it
  // with 8.
  QString out;
  *underline = -1;
  for (qsizetype i = 0; i < s.size(); ++i) {
    if (s[i] == QLatin1Char('&') && i + 1 < s.size()) {
      // Steps over the marker, so the character after it is copied below whatever it is; a second
      // "&" is thereby kept once.
      ++i;
      // The character is not appended yet, so the present length of out is the index it will get.
      if (s[i] != QLatin1Char('&')) *underline = int(out.size());
    } else if (s[i] == QLatin1Char('&')) {
      continue;  // a trailing "&" marks nothing
    }
    out += s[i];
  }
  return out;
}

// Wraps one paragraph at blanks; a word wider than the width stays whole on its own line.
void WrapParagraph(const QString& para, int offset, int width, const TextPainter& tp, std::vector<std::pair<int, int>>& out) {
  // Positions in para are local; offset turns them into positions in the whole stripped text,
  // which is what the caller cuts lines from.
  qsizetype start = 0, n = para.size();
  while (start < n) {
    qsizetype end = n;
    // Takes the whole rest when it fits. Otherwise, with characters 1 wide and a width of 5, "aa
    // bb cc" has blanks at 2 and 5, both fit, and the line ends at 5; the next starts at 6, giving
    // (0,5) and (6,2).
    if (tp.Width(para.mid(start)) > width) {
      qsizetype lastFit = -1, firstBlank = -1;
      for (qsizetype i = start + 1; i < n; ++i) {
        // Only the first blank of a group is a place to break, so the width tested excludes the
        // blanks that would be trimmed anyway.
        if (para[i] != QLatin1Char(' ') || para[i - 1] == QLatin1Char(' ')) continue;
        if (firstBlank < 0) firstBlank = i;
        if (tp.Width(para.mid(start, i - start)) <= width) lastFit = i;
        else break;
      }
      // Without a fitting break the line runs to the first blank, or to the end if there is none.
      // Breaks are looked for from start + 1, so end is always past start and the loop moves on.
      end = lastFit > 0 ? lastFit : (firstBlank > 0 ? firstBlank : n);
    }
    // Blanks at a break belong to neither line: they are cut from this one's end and skipped
    // before the next.
    qsizetype trimmed = end;
    while (trimmed > start && para[trimmed - 1] == QLatin1Char(' ')) --trimmed;
    out.emplace_back(offset + int(start), int(trimmed - start));
    start = end;
    while (start < n && para[start] == QLatin1Char(' ')) ++start;
  }
  // An empty paragraph still takes up one line, which keeps blank lines in the text visible.
  if (n == 0) out.emplace_back(offset, 0);
}

}  // namespace

BOOL CDC::TextOut(int x, int y, const std::string& text) { return ExtTextOut(x, y, 0, nullptr, text); }

BOOL CDC::ExtTextOut(int x, int y, UINT options, const RECT* rect, const std::string& text) {
  DcImpl& d = *m_impl;
  if (!d.CanDraw() || !HaveGui()) return FALSE;
  const FontRealisation& font = RealiseFont(d.st.font);
  QRegion clip = d.DeviceClip();
  if ((options & ETO_CLIPPED) && rect) {
    // The rectangle is logical while the clip is in device pixels, so both corners are converted
    // first.
    POINT tl = d.ToDevice({rect->left, rect->top}), br = d.ToDevice({rect->right, rect->bottom});
    clip = clip.intersected(QRect(tl.x, tl.y, br.x - tl.x, br.y - tl.y));
  }
  TextPainter tp(d, font, clip);
  QString s = ToQString(text);
  POINT p = d.ToDevice({x, y});
  int w = tp.Width(s);
  // Each alignment is a field, not a single bit: TA_CENTER (6) contains the bit of TA_RIGHT (2),
  // and TA_BASELINE (24) that of TA_BOTTOM (8). Hence the masked value is compared whole.
  UINT h = d.st.textAlign & 6, v = d.st.textAlign & 24;
  // Draw wants the top-left corner, so the reference point is moved there: with x = 100 and a
  // width of 40, centred text starts at 80 and right-aligned text at 60.
  if (h == TA_CENTER) p.x -= w / 2;
  else if (h == TA_RIGHT) p.x -= w;
  if (v == TA_BASELINE) p.y -= font.ascent;
  else if (v == TA_BOTTOM) p.y -= tp.Height();
  tp.Draw(p.x, p.y, s);
  return TRUE;
}

SIZE CDC::GetTextExtent(const std::string& text) const {
  // Empty text measures 0 in height too, not one line.
  if (text.empty() || !HaveGui() || !IsValid()) return {0, 0};
  const FontRealisation& font = RealiseFont(m_impl->st.font);
  return {QFontMetrics(font.font, PaintDevice(*m_impl)).horizontalAdvance(ToQString(text)), font.ascent + font.descent};
}

BOOL CDC::GetTextMetrics(TEXTMETRIC* tm) const {
  if (!tm || !HaveGui() || !IsValid()) return FALSE;
  const FontRealisation& f = RealiseFont(m_impl->st.font);
  *tm = TEXTMETRIC{};
  // The structure was reset just before, so members not set here keep their initial values.
  tm->tmAscent = f.ascent;
  tm->tmDescent = f.descent;
  tm->tmHeight = f.ascent + f.descent;
  tm->tmInternalLeading = f.internalLeading;
  tm->tmExternalLeading = f.externalLeading;
  tm->tmAveCharWidth = f.aveCharWidth;
  tm->tmMaxCharWidth = f.maxCharWidth;
  tm->tmWeight = f.font.weight();
  return TRUE;
}

// Strips the prefixes, cuts the text into (start, length) pairs, then places and draws each pair.
// The underline index and the pairs must refer to the same string, so any step that changes the
// text has to adjust the index as well.
int CDC::DrawText(const std::string& text, RECT* rect, UINT format) {
  DcImpl& d = *m_impl;
  if (!rect || !HaveGui() || !IsValid()) return 0;
  const FontRealisation& font = RealiseFont(d.st.font);
  RECT r = *rect;
  POINT tl = d.ToDevice({r.left, r.top}), br = d.ToDevice({r.right, r.bottom});
  QRegion clip = d.DeviceClip();
  if (!(format & DT_NOCLIP)) clip = clip.intersected(QRect(tl.x, tl.y, br.x - tl.x, br.y - tl.y));
  TextPainter tp(d, font, clip);

  QString all = ToQString(text);
  int underline = -1;
  if (!(format & DT_NOPREFIX)) all = StripPrefixes(all, &underline);

  // Lines as (start, length) in the stripped text.
  std::vector<std::pair<int, int>> lines;
  if (format & DT_SINGLELINE) {
    QString single;
    int removedBefore = 0;
    for (qsizetype i = 0; i < all.size(); ++i) {
      if (all[i] == QLatin1Char('\r') || all[i] == QLatin1Char('\n')) {
        // Breaks are dropped without a blank in their place, so the marked character moves left by
        // the number of breaks before it: in "a\nbc" index 3 becomes 2 in "abc".
        if (i < underline) ++removedBefore;
      } else {
        single += all[i];
      }
    }
    if (underline >= 0) underline -= removedBefore;
    all = single;
    lines.emplace_back(0, int(all.size()));
  } else {
    qsizetype start = 0;
    while (true) {
      qsizetype end = start;
      while (end < all.size() && all[end] != QLatin1Char('\r') && all[end] != QLatin1Char('\n')) ++end;
      QString para = all.mid(start, end - start);
      if (format & DT_WORDBREAK) WrapParagraph(para, int(start), r.right - r.left, tp, lines);
      else lines.emplace_back(int(start), int(para.size()));
      // Tested after the line is stored, so empty text gives one empty line, and so does a break
      // at the very end.
      if (end >= all.size()) break;
      // CR LF counts as one break: "a\r\nb" gives lines at 0 and 3.
      start = end + ((all[end] == QLatin1Char('\r') && end + 1 < all.size() && all[end + 1] == QLatin1Char('\n')) ? 2 : 1);
    }
  }

  const int lineHeight = tp.Height();
  int y = tl.y;
  // Vertical placement applies to single lines only, and DT_VCENTER wins over DT_BOTTOM. A
  // rectangle from 100 to 130 with a line height of 16 gives 107.
  if ((format & DT_SINGLELINE) && (format & DT_VCENTER)) y = tl.y + ((br.y - tl.y) - lineHeight) / 2;
  else if ((format & DT_SINGLELINE) && (format & DT_BOTTOM)) y = br.y - lineHeight;
  const int firstY = y;
  for (auto [start, length] : lines) {
    QString s = all.mid(start, length);
    int w = tp.Width(s);
    int x = tl.x;
    if (format & DT_CENTER) x = tl.x + ((br.x - tl.x) - w) / 2;
    else if (format & DT_RIGHT) x = br.x - w;
    tp.Draw(x, y, s);
    // The index -1 matches no line, since every start is 0 or more. The index passed on is
    // relative to the line.
    if (underline >= start && underline < start + length) tp.Underline(x, y, s, underline - start);
    y += lineHeight;
  }
  // Measured from the top of the rectangle to below the last line, so the offset of a centred or
  // bottom line is included: 7 + 16 = 23 in the case above.
  return (firstY - tl.y) + int(lines.size()) * lineHeight;
}

namespace {

// Lays out text with tabs; draw, when given, is called for each run with its x offset.
template <typename Draw>
int TabbedWidth(const QString& s, int nTabs, const int* tabs, int startX, int origin, int aveCharWidth,
                const QFontMetrics& m, Draw draw) {
  // The distance between stops. It is always positive, which the division below needs.
  int tab = (nTabs > 0 && tabs && tabs[0] > 0) ? tabs[0] : 8 * std::max(1, aveCharWidth);
  int x = startX;
  qsizetype start = 0;
  while (true) {
    qsizetype end = s.indexOf(QLatin1Char('\t'), start);
    QString run = s.mid(start, end < 0 ? -1 : end - start);
    if (!run.isEmpty()) {
      draw(x, run);
      x += m.horizontalAdvance(run);
    }
    if (end < 0) break;
    int rel = x - origin;
    // The next stop strictly to the right: with origin 0 and stops every 64, x = 30 goes to 64 and
    // x = 64 goes to 128.
    x = origin + (rel / tab + 1) * tab;
    start = end + 1;
  }
  return x - startX;
}

// Width in the low word, height in the high: 300 by 16 is 0x0010012C. Each keeps just its low 16
// bits.
DWORD PackSize(int w, int h) { return DWORD(w & 0xFFFF) | (DWORD(h & 0xFFFF) << 16); }

}  // namespace

LONG CDC::TabbedTextOut(int x, int y, const std::string& text, int nTabs, const int* tabs, int origin) {
  DcImpl& d = *m_impl;
  if (!d.CanDraw() || !HaveGui()) return 0;
  const FontRealisation& font = RealiseFont(d.st.font);
  TextPainter tp(d, font, d.DeviceClip());
  POINT p = d.ToDevice({x, y});
  // Runs are laid out from the logical x, and the shift is added only when drawing: x = 10 at
  // device 25 gives 15.
  int shift = p.x - x;  // tab stops are logical
  QFontMetrics m(font.font, PaintDevice(d));
  int w = TabbedWidth(ToQString(text), nTabs, tabs, x, origin, font.aveCharWidth, m,
                      [&](int rx, const QString& run) { tp.Draw(rx + shift, p.y, run); });
  return LONG(PackSize(w, tp.Height()));
}

DWORD CDC::GetTabbedTextExtent(const std::string& text, int nTabs, const int* tabs) const {
  if (text.empty() || !HaveGui() || !IsValid()) return 0;
  const FontRealisation& font = RealiseFont(m_impl->st.font);
  QFontMetrics m(font.font, PaintDevice(*m_impl));
  // Same layout as the drawing, with a callback that does nothing; text and stops both start at 0.
  int w = TabbedWidth(ToQString(text), nTabs, tabs, 0, 0, font.aveCharWidth, m, [](int, const QString&) {});
  return PackSize(w, font.ascent + font.descent);
}
