// Acts once, from inside whatever loop is running (a modal dialog's, a menu's), as soon as a
// condition holds: tests drive windows this way, as a user would, without a fixed delay.
#pragma once
#include <QObject>
#include <QTimer>
#include <functional>

// The poll ends with parent, when one is given, if it has not acted by then.
inline void ActWhen(std::function<bool()> ready, std::function<void()> act, QObject* parent = nullptr) {
  auto* poll = new QTimer(parent);
  poll->setInterval(10);
  QObject::connect(poll, &QTimer::timeout, [poll, ready, act] {
    if (!ready()) return;
    poll->stop();
    poll->deleteLater();
    act();
  });
  poll->start();
}
