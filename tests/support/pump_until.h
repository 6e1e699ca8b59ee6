// Waiting in a test for something that the window's messages and timers bring about: the loop
// runs until the condition holds or the deadline passes, never a fixed time.
#pragma once
#include <functional>

#include "platform/message_loop.h"

inline bool PumpMessagesUntil(const std::function<bool()>& condition, DWORD timeoutMs = 20000) {
  const DWORD start = GetTickCount();
  while (!condition() && GetTickCount() - start < timeoutMs) {
    PumpWaitingMessages();
    WaitForMessages(20);
  }
  return condition();
}
