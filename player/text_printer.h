// Prints a text object's text: pages laid out with word wrap and tabs inside margins of 2.5 % of
// the page (the left one 3.75 %), each numbered at its foot.
#pragma once
#include <string>
#include <vector>

#include "platform/drawing/gdi_objects.h"
#include "player/text_print_target.h"

class CTextPrinter {
 public:
  void SetText(const std::string& text) { m_strText = text; }
  // The print dialog, then the pages chosen on the printer chosen; font null prints in the
  // printer's own font, as does a font of the system font's face.
  void Print(const CFont* font);

  // Pages first to last (each held at 1 ... 65535; backwards when first is above last) until the
  // text ends; FALSE when a page could not be started or ended.
  BOOL PrintPages(CTextPrintTarget& target, int first, int last);
  // One page's lines from the page's start index inside rect, drawn when draw is set; the index
  // reached, which starts the next page.
  unsigned LayoutLines(CTextPrintTarget& target, unsigned start, const RECT& rect, bool draw);
  // The page's layout rectangle within the margins.
  static RECT PageRect(int pageWidth, int pageHeight);

  const std::vector<unsigned>& PageStarts() const { return m_aPageStart; }

 private:
  std::vector<unsigned> m_aPageStart{0};
  std::string m_strText;
  int m_nTabStops = 32;
};
