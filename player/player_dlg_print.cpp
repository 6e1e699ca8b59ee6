// Printing the page as the window shows it, whole or a part of it.
#include "imaging/img_bridge.h"
#include "imaging/img_lib.h"
#include "platform/print_dialog.h"
#include "platform/app_message.h"
#include "player/player_dlg.h"

// Draws the page into an off-screen bitmap, turns that into an RGB buffer and scales it onto the
// printer. PrintPage settles the size and the printer first, then has CaptureClient fill
// m_pPrintImage; from there on each way out empties the buffer again. A capture that fails leaves
// the buffer empty, which is how PrintPage notices it.
void CPlayerDlg::CaptureClient() {
  m_pPrintImage.Reset();
  RECT client;
  GetClientRect(&client);
  CScreenDC screen;
  CDC memory;
  CBitmap bitmap;
  if (!memory.CreateCompatibleDC(&screen) || !bitmap.CreateCompatibleBitmap(&screen, client.Width(), client.Height()))
    return;
  CBitmap previous = memory.SelectObject(bitmap);
  DrawPage(memory);
  memory.SelectObject(previous);
  UINT width = 0, height = 0;
  m_pPrintImage = ImgHbitmapToRgb(bitmap, &width, &height, nullptr);
}

void CPlayerDlg::PrintPage(int percent, int left, int top, int right, int bottom) {
  // Four zeros mean the whole client area. Right and bottom are edges, not sizes: 10, 20, 110, 70
  // is a part of 100 by 50.
  const bool part = left != 0 || top != 0 || right != 0 || bottom != 0;
  RECT client;
  GetClientRect(&client);
  // Nothing to print, nothing to divide by: no dialog and no page.
  const int width = part ? right - left : client.Width();
  const int height = part ? bottom - top : client.Height();
  if (width <= 0 || height <= 0) return;

  CPrintDialog dialog(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIESANDCOLLATE | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE |
                                 PD_NOSELECTION,
                      this);
  if (dialog.DoModal() != IDOK) return;
  std::unique_ptr<CPrinterDC> dc = dialog.CreatePrinterDC();
  if (!dc || dc->StartDoc("Qel Player") <= 0) return;

  const int horzRes = dc->GetDeviceCaps(HORZRES), vertRes = dc->GetDeviceCaps(VERTRES);
  dc->SetMapMode(MM_ANISOTROPIC);
  const double zoom = percent * 0.01;
  if (horzRes == 0 || vertRes == 0) {
    AfxMessageBox("Printer driver problem....");
    dc->AbortDoc();
    return;
  }
  CaptureClient();
  if (m_pPrintImage.IsEmpty() || dc->StartPage() <= 0) {
    m_pPrintImage.Reset();
    dc->AbortDoc();
    return;
  }
  if (part) {
    // A negative edge would become a huge UINT, so it is raised to 0 before the cast.
    CRgbBuffer crop = ImgCropRgb(m_pPrintImage.Bytes(), m_pPrintImage.Width(), m_pPrintImage.Height(), UINT(std::max(left, 0)),
                                 UINT(std::max(top, 0)), UINT(std::max(right, 0)), UINT(std::max(bottom, 0)));
    m_pPrintImage = std::move(crop);
  }
  BOOL printed = FALSE;
  if (!m_pPrintImage.IsEmpty()) {
    const int printedWidth = int(horzRes * zoom);
    // The height keeps the proportions of the printed area. At 50 percent on 4800 dots, an area of
    // 800 by 600 prints 2400 by 1800, starting at x 1200. The product is taken in 64 bits because
    // it can exceed an int.
    const int printedHeight = int(int64_t(printedWidth) * height / width);
    const int x = zoom == 1.0 ? 0 : int((1.0 - zoom) * horzRes * 0.5);
    printed = ImgDrawRgb(dc.get(), m_pPrintImage.Bytes(), m_pPrintImage.Width(), m_pPrintImage.Height(), x, 0,
                         printedWidth, printedHeight);
  }
  m_pPrintImage.Reset();
  if (printed && dc->EndPage() > 0) dc->EndDoc();
  else dc->AbortDoc();
}
