// A window that writes down the messages it gets, and can run a test's code on a message.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/window.h"

struct Received {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  int depth;  // 1 for a message from the outer loop, 2 for one delivered inside a handler's pump
  bool operator==(const Received&) const = default;
};

class RecordingWindow : public CWnd {
 public:
  RecordingWindow() { Create(nullptr, RECT{0, 0, 100, 80}); }

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_TIMER || message >= WM_USER) {
      ++m_depth;
      log.push_back({message, wParam, lParam, m_depth});
      auto it = onMessage.find(message);
      if (it != onMessage.end()) it->second(wParam, lParam);
      --m_depth;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }

  std::vector<uintptr_t> TimerIds() const {
    std::vector<uintptr_t> ids;
    for (const Received& r : log)
      if (r.message == WM_TIMER) ids.push_back(r.wParam);
    return ids;
  }

  std::vector<Received> log;
  std::map<UINT, std::function<void(WPARAM, LPARAM)>> onMessage;

 private:
  int m_depth = 0;
};
