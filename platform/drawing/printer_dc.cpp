// Printer DCs: a page surface, or a print job drawn through the toolkit's printer.
#include <QPageLayout>

#include "platform/drawing/dc.h"
#include "platform/drawing/dc_impl.h"
#include "platform/drawing/printer_job.h"

namespace {

constexpr int kPrinterRasterCaps = RC_BITBLT | RC_BITMAP64 | RC_DI_BITMAP | RC_DIBTODEV | RC_STRETCHBLT | RC_STRETCHDIB;
constexpr int kScreenDpi = 96;

}  // namespace

CPrinterDC::CPrinterDC(int width, int height, int dotsPerInch) {
  auto page = MakeSurface(width, height, false);
  // Without a surface the constructor stops before touching m_impl, so none of the printer
  // settings below are applied.
  if (!page) return;
  page->image.fill(qRgb(255, 255, 255));
  m_impl->kind = DcKind::Printer;
  m_impl->page = std::move(page);
  m_impl->technology = DT_RASPRINTER;
  m_impl->rasterCaps = kPrinterRasterCaps;
  m_impl->dpiX = m_impl->dpiY = dotsPerInch > 0 ? dotsPerInch : 96;
}

CPrinterDC::CPrinterDC(std::shared_ptr<PrinterJob> job) {
  if (!job || !job->printer) return;
  QPrinter& printer = *job->printer;
  DcImpl& d = *m_impl;
  d.kind = DcKind::Printer;
  d.technology = DT_RASPRINTER;
  d.rasterCaps = kPrinterRasterCaps;
  d.dpiX = printer.logicalDpiX();
  d.dpiY = printer.logicalDpiY();
  d.jobPage = printer.pageLayout().paintRectPixels(printer.resolution()).size();
  d.job = std::move(job);
  // The system font as large on paper as it is on the screen.
  LOGFONT lf = CFont().LogFont();
  // The product is taken in 64 bits before dividing, and the sign of the height survives: -12 at
  // 600 dpi becomes -12 * 600 / 96 = -75.
  lf.lfHeight = LONG(int64_t(lf.lfHeight) * d.dpiY / kScreenDpi);
  lf.lfWidth = LONG(int64_t(lf.lfWidth) * d.dpiX / kScreenDpi);
  CFont own;
  own.CreateFontIndirect(&lf);
  d.st.font = own;
}

CPrinterDC::~CPrinterDC() {
  // A document still open at destruction is dropped, not finished.
  if (m_bInDoc) AbortDoc();
}

int CPrinterDC::StartDoc(const std::string& docName) {
  DcImpl& d = *m_impl;
  if (!IsValid() || m_bInDoc) return -1;
  if (d.job) {
    d.job->printer->setDocName(QString::fromStdString(docName));
    // The painter must begin before m_bInDoc is set; on failure the DC stays outside a document
    // and StartDoc may be called again.
    if (!d.job->painter.begin(d.job->printer.get())) return -1;  // the output cannot be opened
    d.painter = &d.job->painter;
  }
  m_bInDoc = true;
  m_nPages = 0;
  return 1;
}

int CPrinterDC::StartPage() {
  DcImpl& d = *m_impl;
  if (!m_bInDoc || m_bInPage) return -1;
  // Beginning the painter already provides the first page, so newPage is asked for only once
  // m_nPages, the count of ended pages, is above zero.
  if (d.job && m_nPages > 0 && !d.job->printer->newPage()) return -1;
  // One image serves every page of a page surface, so what the previous page drew is erased here.
  if (d.page) d.page->image.fill(qRgb(255, 255, 255));
  m_bInPage = true;
  return 1;
}

int CPrinterDC::EndPage() {
  if (!m_bInPage) return -1;
  m_bInPage = false;
  ++m_nPages;
  return 1;
}

int CPrinterDC::EndDoc() {
  DcImpl& d = *m_impl;
  if (!m_bInDoc) return -1;
  // A page left open is ended first so that it is counted in m_nPages.
  if (m_bInPage) EndPage();
  m_bInDoc = false;
  if (d.job) {
    // d.painter points into the job and is cleared before the painter ends, so the DC no longer
    // refers to an inactive painter.
    d.painter = nullptr;
    if (!d.job->painter.end()) return -1;
  }
  return 1;
}

int CPrinterDC::AbortDoc() {
  DcImpl& d = *m_impl;
  if (!m_bInDoc) return -1;
  m_bInDoc = m_bInPage = false;
  if (d.job) {
    d.painter = nullptr;
    // The printer is told to abort while the painter is still active; ending the painter first
    // would complete the job.
    d.job->printer->abort();
    d.job->painter.end();
  }
  return 1;
}

void PaintJobImage(QPainter& painter, const QRect& target, const QImage& image) {
  painter.save();
  // Without smoothing, scaled pixels keep their source colours; save and restore keep this hint
  // from affecting later drawing.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(target, image);
  painter.restore();
}
