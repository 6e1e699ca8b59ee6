/*
 * Lays out text in a box, draws the page of lines that fits and adds a scroll bar when there are
 * more. SetText splits the text into words, and Draw wraps them into m_lines when that list is
 * empty, so setting text or changing the size clears it. Draw also stores the page size, and
 * DrawBar the line total and thumb rectangle; PageUp, PageDown and LineAt work from these stored
 * values and so follow the last drawing.
 */
#include "objects/text_scroller.h"

#include <algorithm>
#include <utility>

#include "platform/drawing/dc.h"

namespace {

constexpr int kMargin = 2;
constexpr COLORREF kStripColor = 0xE0E0E0;
constexpr COLORREF kPressedPageColor = 0xC6C6C6;

// Sizes are unsigned 16-bit values.
int BoxSize(int v) { return std::clamp(v, 0, 0xFFFF); }

}  // namespace

void CTextScroller::SetText(const std::string& text) {
  m_words.clear();
  m_lines.clear();
  m_strText = text;
  // Tabs and carriage returns become blanks, and a blank after white space is dropped. Words keep
  // their trailing blank, and a line feed stays in its word: "one\r\ntwo" gives "one " and
  // "\ntwo".
  std::string normal;
  char before = 0;
  for (char c : text) {
    const char was = before;
    before = c;
    if (c == '\t' || c == '\r') c = ' ';
    if (c == ' ' && (was == ' ' || was == '\t' || was == '\r' || was == '\n')) continue;
    normal += c;
  }
  size_t start = 0;
  for (size_t blank; (blank = normal.find(' ', start)) != std::string::npos; start = blank + 1)
    m_words.push_back(normal.substr(start, blank + 1 - start));
  m_words.push_back(normal.substr(start));
}

void CTextScroller::SetOrigin(int x, int y) {
  m_nX = x;
  m_nY = y;
}

void CTextScroller::SetWidth(int width) {
  width = BoxSize(width);
  // Lines depend on the width, so a change empties them and the next Draw wraps again.
  if (width != m_nWidth) m_lines.clear();
  m_nWidth = width;
}

void CTextScroller::SetHeight(int height) {
  height = BoxSize(height);
  if (height != m_nHeight) m_lines.clear();
  m_nHeight = height;
}

SIZE CTextScroller::Measure(CDC& dc, const std::string& text) { return dc.GetTextExtent(text); }

void CTextScroller::DrawLine(CDC& dc, int x, int y, const std::string& line) { dc.TextOut(x, y, line); }

// Puts out a text as lines that fit the width: cut before its first character that goes past the
// width, again and again; a character wider than the box alone is dropped with the rest.
void CTextScroller::BreakWord(CDC& dc, std::string text, int width) {
  if (text.empty()) return;
  // The line feed has done its work by starting this line and is not drawn.
  if (text[0] == '\n') text.erase(0, 1);
  while (!text.empty()) {
    if (width <= m_nWidth) {
      m_lines.push_back(std::move(text));
      return;
    }
    // Finds the shortest prefix that is too wide. In a box 50 wide with characters of 20, the
    // widths 20, 40 and 60 stop at n = 3, and the first two characters become a line.
    size_t n = 1;
    while (n <= text.size() && Measure(dc, text.substr(0, n)).cx <= m_nWidth) ++n;
    if (n > text.size()) {  // no prefix is too wide
      m_lines.push_back(std::move(text));
      return;
    }
    if (n == 1) return;  // not even one character fits
    m_lines.push_back(text.substr(0, n - 1));
    text.erase(0, n - 1);
    width = Measure(dc, text).cx;
  }
}

void CTextScroller::Wrap(CDC& dc) {
  std::string line;
  int width = kMargin;
  for (const std::string& word : m_words) {
    const int wordWidth = Measure(dc, word).cx;
    // A word that does not fit, or that holds a line feed, first sends out the line gathered so
    // far. BreakWord ignores an empty line, so a first word that is too wide adds no blank one.
    if (width + wordWidth > m_nWidth || word.find('\n') != std::string::npos) {
      BreakWord(dc, std::move(line), width);
      line.clear();
      width = kMargin;
    }
    line += word;
    width += wordWidth;
  }
  if (!line.empty()) BreakWord(dc, std::move(line), width);
}

void CTextScroller::Draw(CDC& dc, int style) {
  const int lineHeight = Measure(dc, "Wy").cy;
  // Counts whole lines only: a height of 50 with lines of 16 gives 3.
  const int pageLines = lineHeight > 0 ? m_nHeight / lineHeight : 0;
  if (m_lines.empty()) Wrap(dc);
  const int count = static_cast<int>(m_lines.size());
  // With 10 lines and a page of 4, the first line is at most 6. The outer max keeps it at 0 when
  // the text is shorter than a page. The page size used here is the one stored by the previous
  // Draw.
  m_nFirstLine = std::max(0, std::min(m_nFirstLine, count - m_nPageLines));
  if (lineHeight > 0) {
    for (int i = m_nFirstLine, y = 0; i < count && y + lineHeight <= m_nHeight; ++i, y += lineHeight) {
      const std::string& line = m_lines[size_t(i)];
      int x = m_nX + kMargin;
      if (m_nAlign == 1) x = (m_nWidth - Measure(dc, line).cx) / 2 + m_nX + kMargin;
      if (m_nAlign == 2) x = m_nWidth + m_nX - Measure(dc, line).cx - kMargin;
      DrawLine(dc, x, m_nY + y, line);
    }
  }
  m_bHasBar = FALSE;
  m_nPageLines = pageLines;
  if (pageLines < count) DrawBar(dc, style, pageLines);
}

void CTextScroller::DrawBar(CDC& dc, int style, int pageLines) {
  // The bar lies to the right of the text width, so showing it does not change the wrapping.
  const int left = m_nX + m_nWidth, right = left + kBarWidth;
  const int top = m_nY, bottom = m_nY + m_nHeight;
  const RECT up{left, top, right, top + kBarWidth};
  const RECT down{left, bottom - kBarWidth, right, bottom};
  const double track = m_nHeight - 2 * kBarWidth;
  // At least 1, because the track is divided by it here.
  m_nTotalLines = std::max<int>(1, static_cast<int>(m_lines.size()));
  const double perLine = track / m_nTotalLines;
  const int thumbHeight = std::max(6, static_cast<int>(perLine * pageLines));
  RECT thumb{left, static_cast<int>(top + kBarWidth + perLine * m_nFirstLine), right, 0};
  thumb.bottom = thumb.top + thumbHeight;
  if (thumb.top > thumb.bottom) std::swap(thumb.top, thumb.bottom);
  // Keeps the thumb between the arrows, which the minimum height could otherwise push it past.
  thumb.top = std::max<LONG>(thumb.top, up.bottom);
  thumb.bottom = std::min<LONG>(thumb.bottom, down.top);

  dc.FillSolidRect({left, top, right, bottom}, kStripColor);
  // The pressed areas also cover the arrows' places, so they are filled before the arrows and the
  // thumb are drawn.
  if (m_bPageUpPressed) dc.FillSolidRect({left, top, right, thumb.top}, kPressedPageColor);
  if (m_bPageDownPressed) dc.FillSolidRect({left, thumb.bottom, right, bottom}, kPressedPageColor);
  auto arrow = [&](BOOL pressed) -> UINT {
    if (style == 1) return DFCS_FLAT | (pressed ? DFCS_PUSHED : 0);
    return pressed ? DFCS_FLAT | DFCS_PUSHED : 0;
  };
  dc.DrawFrameControl(up, DFC_SCROLL, DFCS_SCROLLUP | arrow(m_bUpPressed));
  dc.DrawFrameControl(down, DFC_SCROLL, DFCS_SCROLLDOWN | arrow(m_bDownPressed));
  UINT thumbState = DFCS_BUTTONPUSH;
  if (style == 1) thumbState |= DFCS_FLAT | (m_bThumbPressed ? DFCS_MONO : 0);
  dc.DrawFrameControl(thumb, DFC_BUTTON, thumbState);
  m_rcThumb = thumb;
  m_bHasBar = TRUE;
}

void CTextScroller::PageUp() { m_nFirstLine = std::max(0, m_nFirstLine - m_nPageLines); }

// Stops where the last page is full.
void CTextScroller::PageDown() { m_nFirstLine = std::min(m_nFirstLine + m_nPageLines, m_nTotalLines - m_nPageLines); }

int CTextScroller::LineAt(int y) {
  const int track = m_nHeight - 2 * kBarWidth;
  if (track <= 0) return 0;
  const double perLine = double(track) / std::max(1, m_nTotalLines);
  return std::max(0, static_cast<int>((y - kBarWidth) / perLine));
}

void InstallTextScrollerFactory() {
  SetTextScrollerFactory([]() -> std::unique_ptr<CTextScrollerPart> { return std::make_unique<CTextScroller>(); });
}
