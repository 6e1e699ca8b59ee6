// The text printer's target on a printer DC: the printing font selected, a transparent background.
#pragma once
#include "platform/drawing/dc.h"
#include "player/text_print_target.h"

class CDcTextPrintTarget : public CTextPrintTarget {
 public:
  // font null prints in the DC's own font.
  CDcTextPrintTarget(CPrinterDC& dc, const CFont* font);
  ~CDcTextPrintTarget() override;

  int PageWidth() override { return m_dc.GetDeviceCaps(HORZRES); }
  int PageHeight() override { return m_dc.GetDeviceCaps(VERTRES); }
  int LineHeight() override;
  int AveCharWidth() override;
  int TabExtent() override;
  int TabbedWidth(std::string_view text, int tab) override;
  void DrawTabbed(int x, int y, std::string_view text, int tab) override;
  BOOL IsVisible(const RECT& rect) override { return m_dc.RectVisible(rect); }
  void DrawPageNumber(int x, int y, const std::string& number) override;
  BOOL StartPage() override { return m_dc.StartPage() > 0; }
  BOOL EndPage() override { return m_dc.EndPage() > 0; }

 private:
  CPrinterDC& m_dc;
  CFont m_ownFont;
};
