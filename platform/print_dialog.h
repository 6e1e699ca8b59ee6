// The class library's print dialog over the toolkit's own (not the desktop's native) dialog, run
// modally in the layer's loop. Without a printer queue its one choice is printing to a PDF file,
// whose output field asks for the file. The PDF sheet is A4 without margins of its own.
#pragma once
#include <memory>

#include "platform/drawing/dc.h"
#include "platform/win_types.h"

class CWnd;

constexpr DWORD PD_ALLPAGES = 0x00000000;
constexpr DWORD PD_SELECTION = 0x00000001;
constexpr DWORD PD_PAGENUMS = 0x00000002;
constexpr DWORD PD_NOSELECTION = 0x00000004;
constexpr DWORD PD_NOPAGENUMS = 0x00000008;
constexpr DWORD PD_PRINTTOFILE = 0x00000020;
constexpr DWORD PD_USEDEVMODECOPIESANDCOLLATE = 0x00040000;
constexpr DWORD PD_HIDEPRINTTOFILE = 0x00100000;

struct PRINTDLG {
  DWORD Flags = 0;
  WORD nFromPage = 0;
  WORD nToPage = 0;
  WORD nMinPage = 0;
  WORD nMaxPage = 0;
};

class CPrintDialog {
 public:
  explicit CPrintDialog(BOOL printSetupOnly, DWORD flags = PD_ALLPAGES | PD_USEDEVMODECOPIESANDCOLLATE |
                                                              PD_NOPAGENUMS | PD_HIDEPRINTTOFILE | PD_NOSELECTION,
                        CWnd* parent = nullptr);
  ~CPrintDialog();
  CPrintDialog(const CPrintDialog&) = delete;
  CPrintDialog& operator=(const CPrintDialog&) = delete;

  // IDOK or IDCANCEL. Afterwards m_pd holds the range chosen: Flags with PD_PAGENUMS and the pages
  // when a range was chosen, the whole range of nMinPage to nMaxPage otherwise.
  intptr_t DoModal();
  int GetFromPage() const { return m_pd.nFromPage; }
  int GetToPage() const { return m_pd.nToPage; }
  BOOL PrintToFile() const;
  // The chosen printer's DC, once the dialog was accepted; null before.
  std::unique_ptr<CPrinterDC> CreatePrinterDC();

  PRINTDLG m_pd;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
  CWnd* m_pParent;
};
