#include "platform/system_metrics.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

int ScreenSize(bool width) {
  QScreen* screen = qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
  if (!screen) return 0;
  return width ? screen->geometry().width() : screen->geometry().height();
}

}  // namespace

int GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXSCREEN: return ScreenSize(true);
    case SM_CYSCREEN: return ScreenSize(false);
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
