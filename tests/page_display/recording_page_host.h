// The main window as a page sees it, written down: the timers it holds, every kill, what was
// invalidated, and the calls of the video and page variables.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "document/page.h"
#include "document/page_display_host.h"

// Stores a page's requests in public members for a test to compare, and gives fixed answers to its
// questions. A kill also removes the id from timers, so timers holds what would still be running,
// while kills keeps every request in order, even for ids never set. Timers, invalidated rectangles
// and the video object stay out of calls, so their order relative to the calls cannot be read.
class RecordingPageHost : public CPageDisplayHost {
 public:
  CWnd* Window() override { return nullptr; }
  void SetTimer(uintptr_t id, UINT elapseMs) override { timers[id] = elapseMs; }
  void KillTimer(uintptr_t id) override {
    timers.erase(id);
    kills.push_back(id);
  }
  void InvalidateRect(const RECT& rect, BOOL) override { invalidated.push_back(rect); }
  void UpdateWindow() override { calls.push_back("update"); }
  void TakeFocus() override { calls.push_back("focus"); }
  std::string ExpandPath(const std::string& text) override { return "expanded " + text; }
  double EvaluateNumber(const std::string& text) override {
    calls.push_back("evaluate " + text);
    // "w" acts as a variable worth 30 and empty text counts as 0; other text has to begin with a
    // number, or std::stod throws.
    return text == "w" ? 30 : std::stod(text.empty() ? "0" : text);
  }
  void UpdateVideoInfoVariables(CPageObject& video, BOOL blank) override {
    calls.push_back("video info " + video.m_strName + (blank ? " blank" : ""));
  }
  void UpdateVideoTimeVariables(CPageObject& video, BOOL blank) override {
    calls.push_back("video time " + video.m_strName + (blank ? " blank" : ""));
  }
  void SetVideoObject(CPageObject* video) override { videoObject = video; }
  void FireObjectEvent(int kind, CPageObject& object) override {
    calls.push_back("event " + std::to_string(kind) + " " + object.m_strName);
  }
  void PublishPageVariables(const CPage& page) override { calls.push_back("page variables " + page.m_strName); }

  std::map<uintptr_t, UINT> timers;
  std::vector<uintptr_t> kills;
  std::vector<RECT> invalidated;
  std::vector<std::string> calls;
  CPageObject* videoObject = nullptr;
};
