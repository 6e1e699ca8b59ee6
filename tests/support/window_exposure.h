// Waits for a test window to be on screen. Only for test programs that link the toolkit (the
// platform* folders): a window that was never exposed takes no real input and shows nothing.
#pragma once
#include <chrono>
#include <thread>

#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include "platform/message_loop.h"
#include "platform/window.h"
#include "platform/window_qt.h"

inline void ShowAndWaitForExposure(CWnd& wnd) {
  wnd.ShowWindow(SW_SHOW);
  QWindow* handle = WindowWidget(wnd)->windowHandle();
  ASSERT_TRUE(handle);
  for (int i = 0; i < 2000 && !handle->isExposed(); ++i) {
    PumpWaitingMessages();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(handle->isExposed());
  PumpWaitingMessages();  // the first paint
}
