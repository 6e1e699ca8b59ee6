// Fakes of the objects' child windows. Each records what it is asked in a shared log as
// "<name> <operation>", and its deletion as "<name>" alone.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "document/object_windows.h"
#include "platform/window.h"

using WindowLog = std::vector<std::string>;

// Stands in for a window part: it logs the calls and keeps their last values in public members,
// which a test can read or set beforehand. Several fakes can share one log, which then shows the
// order of calls between them. The log is not owned and must outlive the fakes, as their
// destructors write to it; with a null log just the members are kept.
template <class Part>
class FakeChildWindow : public Part {
 public:
  FakeChildWindow(WindowLog* log, std::string name) : m_log(log), m_name(std::move(name)) {}
  ~FakeChildWindow() override {
    if (m_log) m_log->push_back(m_name);
  }
  BOOL IsWindow() const override { return m_bWindow; }
  // Returns the visibility from before the call, as the Win32 function does. A command other than
  // SW_HIDE counts as showing.
  BOOL ShowWindow(int command) override {
    const BOOL was = m_bVisible;
    m_bVisible = command != SW_HIDE;
    Record(command == SW_HIDE ? "hide" : "show");
    return was;
  }
  // Takes over the region passed in. The origin is kept in m_clipOrigin but is not part of the log
  // text, and redraw is ignored.
  int SetClipRegion(CRgn region, int x, int y, BOOL redraw) override {
    m_clip = std::move(region);
    m_clipOrigin = {x, y};
    Record("clip");
    return m_clip.Kind();
  }
  BOOL MoveWindow(const RECT& rect) override {
    m_place = rect;
    // Logs the edges, not a size: a 100 by 50 window at (10, 20) named "a" gives "a place 10 20
    // 110 70".
    Record("place " + std::to_string(rect.left) + " " + std::to_string(rect.top) + " " +
           std::to_string(rect.right) + " " + std::to_string(rect.bottom));
    return TRUE;
  }

  // The calls here leave this alone, so a test clears it itself to play a window that is gone.
  bool m_bWindow = true;
  BOOL m_bVisible = FALSE;
  CRgn m_clip;
  POINT m_clipOrigin{};
  RECT m_place{};

 protected:
  // Is const so that const overrides can log too; the vector behind the pointer can still change.
  void Record(const std::string& what) const {
    if (m_log) m_log->push_back(m_name + " " + what);
  }

 private:
  WindowLog* m_log;
  std::string m_name;
};

class FakeHostedProgram : public FakeChildWindow<CHostedProgramPart> {
 public:
  using FakeChildWindow::FakeChildWindow;
  // Logs the request but leaves m_bWindow set, so the program seems to be running still until the
  // test clears it. That lets a test reach the step after a close that had no effect.
  void CloseApp() override { Record("close"); }
  void Terminate() override { Record("terminate"); }
};

class FakeBrowser : public FakeChildWindow<CBrowserPart> {
 public:
  using FakeChildWindow::FakeChildWindow;
  void Navigate(const std::string& url) override { Record("navigate " + url); }
};

class FakeFlash : public FakeChildWindow<CFlashPart> {
 public:
  using FakeChildWindow::FakeChildWindow;
  void LoadMovie(int layer, const std::string& path) override {
    Record("load " + std::to_string(layer) + " " + path);
  }
  void ApplySettings(const FlashSettings& settings) override {
    // The log gets just the word "settings", so a test checks the values here.
    m_settings = settings;
    Record("settings");
  }
  void SetPlaying(BOOL playing) override { Record("playing " + std::to_string(playing)); }
  FlashSettings m_settings;
};

class FakeListView : public FakeChildWindow<CListViewPart> {
 public:
  using FakeChildWindow::FakeChildWindow;
};

class FakePanorama : public FakeChildWindow<CPanoramaPart> {
 public:
  using FakeChildWindow::FakeChildWindow;
  void LoadPicture(const std::string& path, int angle, int amplitude) override {
    Record("picture " + path + " " + std::to_string(angle) + " " + std::to_string(amplitude));
  }
};

// A video window that keeps a state as the real one does for the calls the pages make; the
// transport calls only record and move the state.
class FakeVideo : public FakeChildWindow<CVideoPart> {
 public:
  using FakeChildWindow::FakeChildWindow;
  // Keeps m_bGraph as it is, so HasGraph can still return TRUE after a close.
  void Close() override {
    Record("close");
    m_nState = 6;
  }
  CPageDisplayHost* GetOwner() const override { return m_pOwner; }
  int GetState() const override { return m_nState; }
  BOOL HasGraph() const override { return m_bGraph; }
  BOOL HasMediaControl() const override { return m_bGraph; }
  BOOL IsAudioOnly() const override { return m_bAudioOnly; }
  // Differs from ShowWindow: it logs "show show" or "show hide" and leaves m_bVisible unchanged.
  void Show(int command) override { Record(command == SW_HIDE ? "show hide" : "show show"); }
  // Logs first, so a failed attempt is seen too. With m_bOpens false, the graph, state and
  // rectangle stay as they were. On success the top left corner is kept: a 320 by 240 video at
  // (10, 20) ends at (330, 260).
  bool Open(const std::string& path, BOOL grabStill) override {
    Record("open " + path + " " + std::to_string(grabStill));
    if (!m_bOpens) return false;
    m_bGraph = TRUE;
    m_nState = 5;
    // The window takes the video's own size, as opening sizes it.
    m_rect.right = m_rect.left + m_videoSize.cx;
    m_rect.bottom = m_rect.top + m_videoSize.cy;
    return true;
  }
  void Play() override {
    Record("play");
    m_nState = 2;
  }
  // A null text toggles: state 1 becomes 2, and any other state becomes 1. A text that is not
  // empty sets 1, and an empty one sets 2, whatever the state was.
  void Pause(const char* text) override {
    Record(text ? std::string("pause \"") + text + "\"" : "pause toggle");
    if (!text)
      m_nState = m_nState == 1 ? 2 : 1;
    else
      m_nState = *text ? 1 : 2;
  }
  void Stop() override {
    Record("stop");
    // State 5, set by Open, survives a stop, so a video that was opened but not played does not
    // move to 0.
    if (m_nState != 5) m_nState = 0;
  }
  // Moves no position; a test that needs one sets m_info itself.
  void Seek(int value, BOOL relative, BOOL frameStep) override {
    Record("seek " + std::to_string(value) + " " + std::to_string(relative) + " " + std::to_string(frameStep));
  }
  void SetRate(double rate) override { m_dRate = rate; }
  // Adds to the rate without limits, so 1.0 and a delta of 0.5 give 1.5. Rate changes are not
  // logged and are read back through GetRate.
  void ChangeRate(double delta) override { m_dRate += delta; }
  double GetRate() override { return m_dRate; }
  // Only logs the size; m_rect changes through Open and SetRect.
  void SetSize(int width, int height) override {
    Record("size " + std::to_string(width) + " " + std::to_string(height));
  }
  SIZE GetVideoSize() const override { return m_videoSize; }
  void SetFullScreen(BOOL on) override {
    Record("full screen " + std::to_string(on));
    m_bFullScreen = on;
  }
  void SetMute(BOOL on) override {
    Record("mute " + std::to_string(on));
    m_bMute = on;
  }
  void SetLoop(BOOL on) override { m_bLoop = on; }
  void SetTimeFormat(BOOL frames) override {
    Record("frames " + std::to_string(frames));
    // Once called, the format is Frame or MediaTime and does not go back to the initial None.
    m_timeFormat = frames ? VideoTimeFormat::Frame : VideoTimeFormat::MediaTime;
  }
  BOOL GetFullScreen() const override { return m_bFullScreen; }
  BOOL GetMute() const override { return m_bMute; }
  BOOL GetLoop() const override { return m_bLoop; }
  VideoTimeFormat GetTimeFormat() const override { return m_timeFormat; }
  RECT GetRect() const override { return m_rect; }
  void SetRect(const RECT& rect) override { m_rect = rect; }
  // Null stands for no shape. Otherwise the pointer is to the fake's own member and is valid no
  // longer than the fake.
  const CRgn* GetShape() const override { return m_shape.IsCreated() ? &m_shape : nullptr; }
  bool GetInfo(VideoTimeInfo& info) override {
    // Filled in even when the result is false, so a caller must check the result and not the
    // contents. GetPosition answers from the same m_info.
    info = m_info;
    return m_bHasInfo;
  }
  bool GetPosition(VideoTimeInfo& info) override {
    info = m_info;
    return m_bHasInfo;
  }

  CPageDisplayHost* m_pOwner = nullptr;
  // Starts at 4; Open sets 5, Play 2, Pause 1 or 2, Stop 0 and Close 6. The calls do not check the
  // state they come from, apart from Stop and the pause toggle.
  int m_nState = 4;
  BOOL m_bGraph = FALSE;
  BOOL m_bAudioOnly = FALSE;
  bool m_bOpens = true;
  double m_dRate = 1.0;
  BOOL m_bLoop = FALSE;
  BOOL m_bFullScreen = FALSE;
  BOOL m_bMute = FALSE;
  VideoTimeFormat m_timeFormat = VideoTimeFormat::None;
  SIZE m_videoSize{};
  RECT m_rect{};
  CRgn m_shape;
  VideoTimeInfo m_info;
  bool m_bHasInfo = true;
};
