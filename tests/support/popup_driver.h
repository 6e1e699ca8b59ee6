// Drives a toolkit pop-up menu from inside its loop, as a user would: waits until a menu is the
// active pop-up, then acts on it once.
#pragma once
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <functional>

#include "support/act_when.h"

inline void WhenPopupShows(std::function<void(QMenu&)> act) {
  auto shown = [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); };
  // The menu's window is activated after it shows; a choice made before that would see the
  // activation arrive after the menu had closed.
  auto ready = [shown] {
    QMenu* menu = shown();
    return menu && menu->isVisible() && QGuiApplication::focusWindow() == menu->windowHandle();
  };
  ActWhen(ready, [shown, act] { act(*shown()); });
}
