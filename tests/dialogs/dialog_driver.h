// Drives the toolkit's modal dialogs from inside their loop, as a user would: waits until the
// dialog of the kind is the active modal window, then acts on it.
#pragma once
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <functional>

#include "support/act_when.h"

template <typename Dialog>
void WhenDialogShows(std::function<void(Dialog&)> act) {
  auto shown = [] { return qobject_cast<Dialog*>(QApplication::activeModalWidget()); };
  ActWhen([shown] { return shown() && shown()->isVisible(); }, [shown, act] { act(*shown()); });
}

// Types the text into the file dialog's name field and accepts, as Return does.
inline void TypeAndAccept(QFileDialog& dialog, const QString& text) {
  auto* edit = dialog.findChild<QLineEdit*>("fileNameEdit");
  if (edit) edit->setText(text);
  QMetaObject::invokeMethod(&dialog, "accept", Qt::QueuedConnection);
}
