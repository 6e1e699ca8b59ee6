/*
 * Runs the toolkit's print dialog on a QPrinter and translates between its settings and the m_pd
 * fields. The constructor prepares the printer, the caller may then fill in the page limits, and
 * DoModal shows the dialog and writes the choice back. CreatePrinterDC then hands the same printer
 * job on to a device context.
 */
#include "platform/print_dialog.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/drawing/printer_job.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "platform/window_qt.h"

struct CPrintDialog::Impl {
  // Shared with the device contexts made from it, so the printer can outlive the dialog object.
  std::shared_ptr<PrinterJob> job = std::make_shared<PrinterJob>();
  bool accepted = false;
};

CPrintDialog::CPrintDialog(BOOL, DWORD flags, CWnd* parent) : m_impl(std::make_unique<Impl>()), m_pParent(parent) {
  m_pd.Flags = flags;
  m_impl->job->printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  QPrinter& printer = *m_impl->job->printer;
  printer.setFullPage(true);
  printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
}

CPrintDialog::~CPrintDialog() = default;

intptr_t CPrintDialog::DoModal() {
  QPrinter& printer = *m_impl->job->printer;
  QWidget* parent = m_pParent && m_pParent->IsWindow() ? WindowWidget(*m_pParent) : nullptr;
  QPrintDialog dialog(&printer, parent);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, !(m_pd.Flags & PD_NOSELECTION));
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, !(m_pd.Flags & PD_NOPAGENUMS));
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  // With nMaxPage left at 0 the caller has named no limits, and the dialog keeps its own.
  if (m_pd.nMaxPage > 0) {
    dialog.setMinMax(m_pd.nMinPage, m_pd.nMaxPage);
    dialog.setFromTo(m_pd.nFromPage, m_pd.nToPage);
  }
  if (RunModalDialog(dialog) != QDialog::Accepted) return IDCANCEL;
  m_impl->accepted = true;
  // The result bits are cleared first, so that what the caller passed in or an earlier run left
  // does not pass for this choice.
  m_pd.Flags &= ~(PD_PAGENUMS | PD_SELECTION | PD_PRINTTOFILE);
  if (!printer.outputFileName().isEmpty()) m_pd.Flags |= PD_PRINTTOFILE;
  if (dialog.printRange() == QAbstractPrintDialog::PageRange) {
    m_pd.Flags |= PD_PAGENUMS;
    m_pd.nFromPage = WORD(dialog.fromPage());
    m_pd.nToPage = WORD(dialog.toPage());
  } else {
    // Without a chosen range the pages still hold usable numbers: limits 1 and 12 give from 1 to
    // 12.
    m_pd.nFromPage = m_pd.nMinPage;
    m_pd.nToPage = m_pd.nMaxPage;
  }
  return IDOK;
}

BOOL CPrintDialog::PrintToFile() const { return (m_pd.Flags & PD_PRINTTOFILE) ? TRUE : FALSE; }

std::unique_ptr<CPrinterDC> CPrintDialog::CreatePrinterDC() {
  if (!m_impl->accepted) return nullptr;
  return std::make_unique<CPrinterDC>(m_impl->job);
}
