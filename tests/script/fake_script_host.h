// A main window stand-in for script tests: fixed answers, recorded messages, and a hook that runs
// while a message box would be open.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "script/script_host.h"

// Tests fill the public fields before running a script and read the recorded ones afterwards.
// Objects are known by name: "Box" has a size, a position and an image, "Movie" has one video
// parameter, and other names get the zero or -1 answers.
class FakeScriptHost : public CScriptHost {
 public:
  // The message is stored before the hook runs, so the hook can already see it. The hook runs
  // inside the caller's call, as a modal box would.
  void ShowMessage(const std::string& text) override {
    messages.push_back(text);
    if (whileMessageShown) whileMessageShown();
  }
  std::string ExpandPath(const std::string& text) override {
    std::string out = text;
    // Each search restarts at the beginning, so a macro must not be empty and its value must not
    // contain the macro itself, or the loop would not end.
    for (const auto& [macro, value] : macros)
      for (size_t at; (at = out.find(macro)) != std::string::npos;) out.replace(at, macro.size(), value);
    return out;
  }
  POINT GetCursorClientPos() override { return {12, 34}; }
  bool IsMouseButtonDown(int button) override { return button == 1; }
  RECT GetWindowRect() override { return {100, 50, 900, 650}; }
  SIZE GetClientSize() override { return {792, 570}; }
  SIZE GetScreenSize() override { return {1920, 1080}; }
  SIZE GetWorkAreaSize() override { return {1920, 1040}; }
  bool IsMinimized() override { return false; }
  int GetScreenColors() override { return 32; }
  bool IsWindowsNT() override { return true; }
  void GetWindowsVersion(int& major, int& minor, int& build) override {
    major = windowsMajor;
    minor = 1;
    build = windowsBuild;
  }
  // The odd bytes show how callers round: the available amount is one byte short of 1001 megabytes
  // and gives 1000 when cut.
  void GetMemoryStatus(uint64_t& total, uint64_t& available) override {
    total = 4096ull * 1048576 + 5;
    available = 1000ull * 1048576 + 1048575;
  }
  int GetProcessorMHz() override { return 2400; }
  std::string GetProcessorName() override { return "Test CPU"; }
  RECT GetObjectRect(const std::string& name) override {
    return name == "Box" ? RECT{10, 20, 110, 70} : RECT{};
  }
  SIZE GetObjectSize(const std::string& name) override {
    return name == "Box" ? SIZE{100, 50} : SIZE{};
  }
  // Here -1 stands for an unknown object, which differs from a hidden one.
  int IsObjectVisible(const std::string& name) override { return name == "Box" ? 1 : -1; }
  POINT GetImageScroll(const std::string& name) override {
    return name == "Box" ? POINT{5, 6} : POINT{};
  }
  SIZE GetImageSize(const std::string& name) override {
    return name == "Box" ? SIZE{640, 480} : SIZE{};
  }
  int GetScrollBarSize(const std::string& name) override { return name == "Box" ? 17 : 0; }
  int GetImageOpacity(const std::string& name) override { return name == "Box" ? 75 : 0; }
  int GetVideoParam(const std::string& name, const std::string& param) override {
    // Recorded for unknown names too.
    lastVideoParam = param;
    return name == "Movie" && param == "loop" ? 1 : 0;
  }
  int GetSongListCount() override { return static_cast<int>(songs.size()); }
  // Counts from 0 and throws outside the list, so callers must check the range first.
  std::string GetSongListItem(int index) override { return songs.at(static_cast<size_t>(index)); }
  std::string GetCurrentScriptName() override { return currentScript; }

  std::vector<std::string> messages;
  std::function<void()> whileMessageShown;
  std::map<std::string, std::string> macros;
  std::vector<std::string> songs;
  std::string currentScript;
  std::string lastVideoParam;
  int windowsMajor = 5;
  int windowsBuild = 2600;
};
