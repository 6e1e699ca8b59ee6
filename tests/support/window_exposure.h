// Waits for a test window to be on screen. Only for test programs that link the toolkit (the
// platform* folders): a window that was never exposed takes no real input and shows nothing.
#pragma once
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include "platform/message_loop.h"
#include "platform/window.h"
#include "platform/window_qt.h"
#include "support/pump_until.h"

inline void ShowAndWaitForExposure(CWnd& wnd) {
  wnd.ShowWindow(SW_SHOW);
  QWindow* handle = WindowWidget(wnd)->windowHandle();
  ASSERT_TRUE(handle);
  ASSERT_TRUE(PumpMessagesUntil([&] { return handle->isExposed(); }));
  PumpWaitingMessages();  // the first paint
}
