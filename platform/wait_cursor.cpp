/*
 * Pushes a wait cursor on Qt's stack of override cursors and pops it on destruction, so nested
 * objects keep the hourglass until the last one ends.
 */
#include "platform/wait_cursor.h"

#include <QCursor>
#include <QGuiApplication>

CWaitCursor::CWaitCursor() {
  if (qGuiApp) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

CWaitCursor::~CWaitCursor() {
  if (qGuiApp) QGuiApplication::restoreOverrideCursor();
}
