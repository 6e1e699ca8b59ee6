/*
 * Prints text through a printer DC whose font it borrows: the constructor keeps the DC's own font,
 * and the destructor selects it again. The DC must outlive this object.
 */
#include "player/dc_text_print_target.h"

CDcTextPrintTarget::CDcTextPrintTarget(CPrinterDC& dc, const CFont* font) : m_dc(dc) {
  // Selecting returns the font that was there before, so a selection is made even without a
  // printing font, just to learn the DC's own.
  m_ownFont = m_dc.SelectObject(font ? *font : CFont());
  if (!font) m_dc.SelectObject(m_ownFont);  // the DC's own font prints
  m_dc.SetBkMode(TRANSPARENT);
}

CDcTextPrintTarget::~CDcTextPrintTarget() { m_dc.SelectObject(m_ownFont); }

int CDcTextPrintTarget::LineHeight() {
  TEXTMETRIC tm{};
  return m_dc.GetTextMetrics(&tm) ? tm.tmHeight + tm.tmExternalLeading : 0;
}

int CDcTextPrintTarget::AveCharWidth() {
  TEXTMETRIC tm{};
  return m_dc.GetTextMetrics(&tm) ? tm.tmAveCharWidth : 0;
}

// The low word of the extent is the width, the high word the height.
int CDcTextPrintTarget::TabExtent() { return int(m_dc.GetTabbedTextExtent("\t", 0, nullptr) & 0xFFFF); }

int CDcTextPrintTarget::TabbedWidth(std::string_view text, int tab) {
  return int(m_dc.GetTabbedTextExtent(std::string(text), 1, &tab) & 0xFFFF);
}

// The tab origin is x, so tab stops count from the start of the line.
void CDcTextPrintTarget::DrawTabbed(int x, int y, std::string_view text, int tab) {
  m_dc.TabbedTextOut(x, y, std::string(text), 1, &tab, x);
}

void CDcTextPrintTarget::DrawPageNumber(int x, int y, const std::string& number) {
  CFont printing = m_dc.SelectObject(m_ownFont);
  m_dc.TextOut(x, y, number);
  m_dc.SelectObject(printing);
}
