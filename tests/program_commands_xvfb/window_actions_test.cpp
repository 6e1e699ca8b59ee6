// SysCommand on the main window, a real window of the test's X server (no window manager, so no
// frame): its size, its place (which wins over a placement the window deferred), centring and the
// keep-above state.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/message_loop.h"
#include "platform/window.h"
#include "player/player_dlg.h"
#include "support/document_writer.h"
#include "support/message_log.h"
#include "support/pump_until.h"
#include "support/script_window_test.h"

namespace {

class WindowActions : public ScriptWindowTest<> {
 protected:
  void SetUp() override {
    Open(TestDocument::Simple("Actions", 300, 200, RGB(0, 128, 0)));
    if (HasFatalFailure()) return;
    m_dlg.SetWindowPos(nullptr, 100, 80, 300, 200, SWP_NOZORDER);
    m_dlg.ShowWindow(SW_SHOW);
    ASSERT_TRUE(PumpMessagesUntil([&] { return m_dlg.IsWindowVisible(); }));
  }
  RECT Outer() {
    RECT r;
    m_dlg.GetWindowRect(&r);
    return r;
  }
  RECT Client() {
    RECT r;
    m_dlg.GetClientRect(&r);
    return r;
  }
  bool At(int x, int y) { return Outer().left == x && Outer().top == y; }

  CMessageLogCapture m_log;
};

TEST_F(WindowActions, ResizeSetsTheClientSizeAndBelowOneKeepsTheOuterSize) {
  const RECT before = Outer();
  Run("SysCommand(\"resizewindow\",\"0,300\")");
  ASSERT_TRUE(PumpMessagesUntil([&] { return Client().Height() == 300; }));
  EXPECT_EQ(Outer().Width(), before.Width());
  EXPECT_EQ(Client().Width(), 300);

  m_dlg.m_evaluator.SetNumberVariable("w", 110);
  Run("SysCommand(\"ResizeWindow\",\"w*2,-5\")");
  ASSERT_TRUE(PumpMessagesUntil([&] { return Client().Width() == 220; }));
  EXPECT_EQ(Client().Height(), 300);
  // The window kept its place.
  EXPECT_EQ(Outer().left, before.left);
  EXPECT_EQ(Outer().top, before.top);
}

TEST_F(WindowActions, MoveWinsOverThePlacementTheWindowDeferred) {
  // Without the command, the deferred placement moves the window when its message comes.
  m_dlg.m_pPendingWindowPos = std::make_unique<CWindowPosRequest>(
      CWindowPosRequest{nullptr, 500, 400, 0, 0, SWP_NOSIZE | SWP_NOZORDER});
  m_dlg.PostMessage(WM_APPLY_WINDOW_POS);
  ASSERT_TRUE(PumpMessagesUntil([&] { return At(500, 400); }));

  m_dlg.m_pPendingWindowPos = std::make_unique<CWindowPosRequest>(
      CWindowPosRequest{nullptr, 500, 400, 0, 0, SWP_NOSIZE | SWP_NOZORDER});
  m_dlg.PostMessage(WM_APPLY_WINDOW_POS);
  Run("SysCommand(\"MoveWindow\",\"40,50\")");
  EXPECT_FALSE(m_dlg.m_pPendingWindowPos);
  ASSERT_TRUE(PumpMessagesUntil([&] { return At(40, 50); }));
  // The posted message found nothing left to apply.
  for (int i = 0; i < 20; ++i) PumpWaitingMessages();
  EXPECT_TRUE(At(40, 50));
  EXPECT_EQ(Client().Width(), 300);
  EXPECT_EQ(Client().Height(), 200);
}

TEST_F(WindowActions, CentreAndKeepAbove) {
  m_dlg.m_pPendingWindowPos = std::make_unique<CWindowPosRequest>(
      CWindowPosRequest{nullptr, 500, 400, 0, 0, SWP_NOSIZE | SWP_NOZORDER});
  Run("SysCommand(\"centerwindow\",\"\")");
  EXPECT_FALSE(m_dlg.m_pPendingWindowPos);
  ASSERT_TRUE(PumpMessagesUntil([&] { return At((1024 - 300) / 2, (768 - 200) / 2); }));

  Run("SysCommand(\"AlwaysOnTop\",\"\")");
  EXPECT_TRUE(m_dlg.GetExStyle() & WS_EX_TOPMOST);
  Run("SysCommand(\"notalwaysontop\",\"\")");
  EXPECT_FALSE(m_dlg.GetExStyle() & WS_EX_TOPMOST);
  // Neither moved the window.
  EXPECT_TRUE(At((1024 - 300) / 2, (768 - 200) / 2));
  EXPECT_TRUE(m_log.Texts().empty());
}

}  // namespace
