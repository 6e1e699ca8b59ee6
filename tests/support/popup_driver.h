// Drives a toolkit pop-up menu from inside its loop, as a user would: waits until a menu is the
// active pop-up, then acts on it once.
#pragma once
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QTimer>
#include <functional>

inline void WhenPopupShows(std::function<void(QMenu&)> act) {
  auto* poll = new QTimer;
  poll->setInterval(10);
  QObject::connect(poll, &QTimer::timeout, [poll, act] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // The menu's window is activated after it shows; a choice made before that would see the
    // activation arrive after the menu had closed.
    if (!menu || !menu->isVisible() || QGuiApplication::focusWindow() != menu->windowHandle()) return;
    poll->stop();
    poll->deleteLater();
    act(*menu);
  });
  poll->start();
}
