// Answers the print dialog that the code under test opens, as a user would: the output file typed
// into its field and Print pressed, or Cancel; an overwrite question is answered Yes.
#pragma once
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QTimer>

#include <memory>
#include <string>

class PrintDialogDriver {
 public:
  // An empty path cancels.
  explicit PrintDialogDriver(const std::string& outputPath) : m_path(QString::fromStdString(outputPath)) {
    m_timer.setInterval(10);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { Step(); });
    m_timer.start();
  }
  int DialogsSeen() const { return m_dialogs; }

 private:
  void Step() {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      if (QAbstractButton* yes = box->button(QMessageBox::Yes)) yes->click();
      return;
    }
    auto* dialog = qobject_cast<QPrintDialog*>(modal);
    if (!dialog || !dialog->isVisible() || dialog == m_last) return;
    m_last = dialog;
    ++m_dialogs;
    if (m_path.isEmpty()) {
      dialog->reject();
      return;
    }
    if (auto* printers = dialog->findChild<QComboBox*>("printers")) {
      int pdf = printers->findText("Print to File (PDF)");
      if (pdf >= 0) printers->setCurrentIndex(pdf);
    }
    if (auto* file = dialog->findChild<QLineEdit*>("filename")) file->setText(m_path);
    dialog->accept();
  }

  QString m_path;
  QTimer m_timer;
  QPrintDialog* m_last = nullptr;
  int m_dialogs = 0;
};
