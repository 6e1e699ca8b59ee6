// What the tests on the test's X server look at: the screen once everything under way is done.
#pragma once
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include "platform/message_loop.h"
#include "xvfb_environment.h"

// Lets the server and the toolkit finish what is under way: a round trip through a second client.
inline void Settle() {
  for (int i = 0; i < 3; ++i) {
    RunOnTestDisplay({"xdotool", "getmouselocation"});
    for (int j = 0; j < 20; ++j) PumpWaitingMessages();
  }
}

// A pixel of the whole screen, 0xRRGGBB.
inline QRgb ScreenPixel(int x, int y) {
  QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
  return screen.pixel(x, y) & 0xFFFFFF;
}
