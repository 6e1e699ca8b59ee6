// The printer as the text printer lays out and draws on it: the print job's DC, or a fake.
#pragma once
#include <string>
#include <string_view>

#include "platform/win_types.h"

class CTextPrintTarget {
 public:
  virtual ~CTextPrintTarget() = default;
  // HORZRES and VERTRES.
  virtual int PageWidth() = 0;
  virtual int PageHeight() = 0;
  // Of the printing font: its height plus external leading, and its average character width.
  virtual int LineHeight() = 0;
  virtual int AveCharWidth() = 0;
  // The extent of a single tab without tab stops.
  virtual int TabExtent() = 0;
  // Width of a text with tab stops every tab units, and the text drawn so at (x, y).
  virtual int TabbedWidth(std::string_view text, int tab) = 0;
  virtual void DrawTabbed(int x, int y, std::string_view text, int tab) = 0;
  virtual BOOL IsVisible(const RECT& rect) = 0;
  // In the printer's own font.
  virtual void DrawPageNumber(int x, int y, const std::string& number) = 0;
  virtual BOOL StartPage() = 0;
  virtual BOOL EndPage() = 0;
};
