/*
 * Answers the two screen indices live from Qt's primary screen and the other known ones with fixed
 * pixel sizes. A 0 can thus mean an unknown index or a missing screen.
 */
#include "platform/system_metrics.h"

#include <QGuiApplication>
#include <QScreen>

int GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXSCREEN:
    case SM_CYSCREEN: {
      QScreen* screen = qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
      if (!screen) return 0;
      return index == SM_CXSCREEN ? screen->geometry().width() : screen->geometry().height();
    }
    case SM_CYMENU: return 19;
    case SM_CXEDGE:
    case SM_CYEDGE: return 2;
    case SM_CXFRAME:
    case SM_CYFRAME: return 4;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL: return 17;
    default: return 0;
  }
}
