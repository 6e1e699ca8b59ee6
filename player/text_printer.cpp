/*
 * Prints text by splitting it into pages and drawing them on a target. Print lets the user choose
 * the printer, prepares the font and hands a target to PrintPages, which calls LayoutLines both to
 * find where pages start and to draw them. Sharing one routine keeps measured and drawn pages
 * identical. m_aPageStart remembers the start index of each page found so far; these hold for one
 * text, font and page size, so Print resets them when its job is over.
 */
#include "player/text_printer.h"

#include <algorithm>
#include <cstdio>

#include "platform/app_message.h"
#include "platform/ascii_case.h"
#include "platform/print_dialog.h"
#include "platform/text_codec.h"
#include "player/dc_text_print_target.h"

namespace {

constexpr int kLastPage = 65535;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

}  // namespace

// A page of 4000 by 6000 has margins of 100 and 150, which gives left 150, top 150, right 3900 and
// bottom 5850.
RECT CTextPrinter::PageRect(int pageWidth, int pageHeight) {
  double mx = pageWidth * 0.025, my = pageHeight * 0.025;
  return RECT{LONG(mx * 1.5), LONG(my), LONG(pageWidth - mx), LONG(pageHeight - my)};
}

unsigned CTextPrinter::LayoutLines(CTextPrintTarget& target, unsigned start, const RECT& rect, bool draw) {
  const std::string& text = m_strText;
  const size_t length = text.size();
  // The lower limit of 1 makes every line move y down, and the same limit on the average width
  // prevents a division by zero.
  const int lineHeight = std::max(1, target.LineHeight());
  const int tab = target.TabExtent() * m_nTabStops / 32;
  const int width = rect.right - rect.left;
  const int average = std::max(1, target.AveCharWidth());
  size_t i = start;
  int y = rect.top;
  while (i < length && y + lineHeight <= rect.bottom) {
    // Only a carriage return ends a paragraph. A line feed on its own is treated as a blank within
    // the line.
    size_t paragraphEnd = text.find('\r', i);
    if (paragraphEnd == std::string::npos) paragraphEnd = length;
    if (i == paragraphEnd) {
      y += lineHeight;  // an empty paragraph
    }
    while (i < paragraphEnd && y + lineHeight <= rect.bottom) {
      // The longest beginning that fits: a guess from the average width, then one character at a
      // time. At least one character goes on every line, however narrow the page.
      const std::string_view line = std::string_view(text).substr(i, paragraphEnd - i);
      // With a width of 3000 and an average of 50 the guess is 60 characters. The line is never
      // empty here, so the clamp's upper limit is at least 1.
      size_t n = std::clamp<size_t>(size_t(std::max(width, 0) / average), 1, line.size());
      // If the guess could grow, the result is known to fit and the shrinking loop is skipped.
      bool grew = false;
      while (n < line.size() && target.TabbedWidth(line.substr(0, n + 1), tab) <= width) ++n, grew = true;
      while (!grew && n > 1 && target.TabbedWidth(line.substr(0, n), tab) > width) --n;
      size_t cut = i + n;
      if (cut < paragraphEnd) {
        // Starts at the first character that did not fit, since a blank there means that
        // everything before it can stay. With "hello world" and n = 8 the search stops at 5, so
        // "hello" is drawn and "world" starts the next line. Without a blank after i the word is
        // cut at n.
        for (size_t j = cut; j > i; --j) {
          if (IsBlank(text[j])) {
            cut = j;
            break;
          }
        }
      }
      RECT band{rect.left, y, rect.right, y + lineHeight};
      // Skipping the drawing changes neither y nor i, so the returned index is the same whether or
      // not anything is drawn.
      if (draw && target.IsVisible(band)) target.DrawTabbed(rect.left, y, std::string_view(text).substr(i, cut - i), tab);
      y += lineHeight;
      i = cut;
      while (i < paragraphEnd && IsBlank(text[i])) ++i;
    }
    // This also runs when the page is full, so the next page does not begin with the paragraph's
    // end. In "a\r\n\r\nb" the second CR LF counts as an empty paragraph; in "a\r\rb" the two
    // returns count as one end.
    if (i == paragraphEnd && i < length) {
      // The paragraph's end: carriage returns, then at most one line feed.
      while (i < length && text[i] == '\r') ++i;
      if (i < length && text[i] == '\n') ++i;
    }
  }
  return unsigned(i);
}

BOOL CTextPrinter::PrintPages(CTextPrintTarget& target, int first, int last) {
  first = std::clamp(first, 1, kLastPage);
  last = std::clamp(last, 1, kLastPage);
  // A first page of 5 and a last page of 3 print 5, 4, 3.
  const int step = first <= last ? 1 : -1;
  const int pageWidth = target.PageWidth(), pageHeight = target.PageHeight();
  const RECT rect = PageRect(pageWidth, pageHeight);
  const double my = pageHeight * 0.025;
  for (int page = first;; page += step) {
    // Pages before it are laid out without drawing until its start is known.
    while (int(m_aPageStart.size()) < page && m_aPageStart.back() < m_strText.size()) {
      unsigned next = LayoutLines(target, m_aPageStart.back(), rect, false);
      // A page that takes nothing (a line higher than the page) ends the text.
      m_aPageStart.push_back(next > m_aPageStart.back() ? next : unsigned(m_strText.size()));
    }
    // An empty text stops here at once: no page is started and the result is still TRUE.
    if (int(m_aPageStart.size()) < page || m_aPageStart[size_t(page - 1)] >= m_strText.size()) break;
    if (!target.StartPage()) return FALSE;
    unsigned start = m_aPageStart[size_t(page - 1)];
    unsigned next = LayoutLines(target, start, rect, true);
    // The drawing pass has just found where the next page starts, so printing forwards needs no
    // separate measuring. The size test avoids adding a start that is already known.
    if (int(m_aPageStart.size()) == page) m_aPageStart.push_back(next > start ? next : unsigned(m_strText.size()));
    char number[16];
    std::snprintf(number, sizeof number, "%d", page);
    // The number sits a quarter of the way into the bottom margin, centred only by its starting
    // point.
    target.DrawPageNumber(pageWidth / 2, int(rect.bottom + my * 0.25), number);
    if (!target.EndPage()) return FALSE;
    if (page == last) break;
  }
  return TRUE;
}

void CTextPrinter::Print(const CFont* font) {
  CPrintDialog dialog(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIESANDCOLLATE | PD_NOSELECTION);
  dialog.m_pd.nMinPage = dialog.m_pd.nFromPage = 1;
  dialog.m_pd.nMaxPage = dialog.m_pd.nToPage = kLastPage;
  // Printing to a file asks for the file in the dialog's own output field.
  if (dialog.DoModal() != IDOK) return;
  std::unique_ptr<CPrinterDC> dc = dialog.CreatePrinterDC();
  if (!dc || !dc->IsValid()) return;

  CFont printerFont;
  bool own = true;
  if (font && !EqualsIgnoringAsciiCase(font->LogFont().lfFaceName, CFont().LogFont().lfFaceName)) {
    LOGFONT lf = font->LogFont();
    CScreenDC screen;
    int screenX = screen.IsValid() ? screen.GetDeviceCaps(LOGPIXELSX) : 96;
    int screenY = screen.IsValid() ? screen.GetDeviceCaps(LOGPIXELSY) : 96;
    // Scales the font from screen to printer resolution: a height of -16 at 96 dots per inch
    // becomes -100 at 600. The 64-bit product avoids overflow, and the sign is kept.
    lf.lfHeight = LONG(int64_t(lf.lfHeight) * dc->GetDeviceCaps(LOGPIXELSY) / screenY);
    lf.lfWidth = LONG(int64_t(lf.lfWidth) * dc->GetDeviceCaps(LOGPIXELSX) / screenX);
    // If the font cannot be created, own stays true and the printer's own font is used.
    own = !printerFont.CreateFontIndirect(&lf);
  }

  if (dc->StartDoc("Qel Player") <= 0) {
    AfxMessageBox("Could not start print job.");
    return;
  }
  CDcTextPrintTarget target(*dc, own ? nullptr : &printerFont);
  if (PrintPages(target, dialog.GetFromPage(), dialog.GetToPage())) dc->EndDoc();
  else dc->AbortDoc();
  // The next job may have another printer or font, so its pages have to be measured afresh.
  m_aPageStart.assign(1, 0);
}
