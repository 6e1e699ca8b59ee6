// The child windows of the windowed object types (video, hosted program, browser, Flash, list
// view, panorama) as the pages make, show, clip and release them. Each type's module derives its
// window from these classes and installs its factory at start-up; while a type has no factory no
// window is made for its objects, and they stay empty on the page.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/drawing/region.h"
#include "platform/win_types.h"

class CPageDisplayHost;
class CPageObject;
class CWnd;

// What every child window of an object does for its page. Deleting the part releases the window
// (a browser is closed and a list view destroyed first).
class CChildWindowPart {
 public:
  virtual ~CChildWindowPart() = default;
  virtual BOOL IsWindow() const = 0;
  virtual BOOL ShowWindow(int command) = 0;
  // The window keeps only this region of itself (in its own coordinates), taking it over; a region
  // equal to the one it has is dropped, so that setting it on every paint does not repaint again.
  // x and y are the object's left and top.
  virtual int SetClipRegion(CRgn region, int x, int y, BOOL redraw) = 0;
  // Moves and sizes the window to its object's rectangle (in the main window's client area),
  // without activating it or changing its place in the stacking order.
  virtual BOOL MoveWindow(const RECT& rect) = 0;
};

// The window of a hosted program (type 24), made and launched for its object.
class CHostedProgramPart : public CChildWindowPart {
 public:
  virtual void CloseApp() = 0;   // the polite close
  virtual void Terminate() = 0;  // ends the program
};

// A Browser object's window (type 25).
class CBrowserPart : public CChildWindowPart {
 public:
  virtual void Navigate(const std::string& url) = 0;
};

// What a Flash movie is handed once it is loaded.
struct FlashSettings {
  int background = -1;  // a COLORREF, or -1 for the movie's own
  BOOL goToFrame = FALSE;
  int frame = 0;
  BOOL hideMenu = FALSE;
  BOOL loop = FALSE;
  BOOL menu = FALSE;
  int quality = 0;
};

// A Flash object's window (type 27).
class CFlashPart : public CChildWindowPart {
 public:
  virtual void LoadMovie(int layer, const std::string& path) = 0;
  virtual void ApplySettings(const FlashSettings& settings) = 0;
  virtual void SetPlaying(BOOL playing) = 0;
};

// A list view object's window (type 29).
class CListViewPart : public CChildWindowPart {};

// The panorama window of the current page (type 18), held by the page manager.
class CPanoramaPart : public CChildWindowPart {
 public:
  virtual void LoadPicture(const std::string& path, int angle, int amplitude) = 0;
};

// What the video window tells the video variables.
struct VideoTimeInfo {
  std::string name;  // the file's title, without folder and extension
  int lengthSeconds = 0;
  int positionSeconds = 0;
  uint64_t lengthFrames = 0;
  uint64_t frame = 0;
};

// The seeking time format of a video window; none until a file is opened.
enum class VideoTimeFormat { None, MediaTime, Frame };

// The video window of a Video object (type 12): states 0 stopped at the start, 1 paused, 2
// playing, 3 at the end, 4 nothing opened yet, 5 opened with the first frame cued, 6 being closed.
class CVideoPart : public CChildWindowPart {
 public:
  // State 6: the window is about to be deleted.
  virtual void Close() = 0;
  // The main window it was made for: its errors, events, variables and timer 502.
  virtual CPageDisplayHost* GetOwner() const = 0;
  virtual int GetState() const = 0;
  // The filter graph of an opened file exists.
  virtual BOOL HasGraph() const = 0;
  // The media control of an opened video exists.
  virtual BOOL HasMediaControl() const = 0;
  virtual BOOL IsAudioOnly() const = 0;
  // Shows after waiting for the graph to settle; an audio file is always hidden.
  virtual void Show(int command) = 0;
  // True when the file was opened.
  virtual bool Open(const std::string& path, BOOL grabStill) = 0;
  virtual void Play() = 0;
  // Null toggles; "" runs; any other text pauses.
  virtual void Pause(const char* text) = 0;
  virtual void Stop() = 0;
  virtual void Seek(int value, BOOL relative, BOOL frameStep) = 0;
  virtual void SetRate(double rate) = 0;
  virtual void ChangeRate(double delta) = 0;
  virtual double GetRate() = 0;
  virtual void SetSize(int width, int height) = 0;
  // The video's own size.
  virtual SIZE GetVideoSize() const = 0;
  virtual void SetFullScreen(BOOL on) = 0;
  virtual void SetMute(BOOL on) = 0;
  virtual void SetLoop(BOOL on) = 0;
  // Frames when set, media time when clear.
  virtual void SetTimeFormat(BOOL frames) = 0;
  virtual BOOL GetFullScreen() const = 0;
  virtual BOOL GetMute() const = 0;
  virtual BOOL GetLoop() const = 0;
  virtual VideoTimeFormat GetTimeFormat() const = 0;
  // The window's rectangle in the main window's client area.
  virtual RECT GetRect() const = 0;
  virtual void SetRect(const RECT& rect) = 0;
  // The window's shape made from the object's mask; null when it has none.
  virtual const CRgn* GetShape() const = 0;
  virtual bool GetInfo(VideoTimeInfo& info) = 0;
  virtual bool GetPosition(VideoTimeInfo& info) = 0;
};

struct VideoWindowSettings {
  RECT rect{};
  BOOL mute = FALSE;
  BOOL loop = FALSE;
  double rate = 1.0;
  int endAction = 4;
};

struct BrowserSettings {
  RECT rect{};
  COLORREF colour1 = 0;
  COLORREF colour2 = 0;
  BOOL flags[4] = {};
};

struct ListViewSettings {
  RECT rect{};
  BOOL border = FALSE;
  BOOL noScrollBar = FALSE;
  BOOL singleSelection = TRUE;
  BOOL clientEdge = FALSE;
  BOOL modalFrame = FALSE;
  BOOL staticEdge = FALSE;
  COLORREF back = 0;
  COLORREF text = 0;
  BOOL hideTimes = FALSE;
  BOOL hideNumbers = FALSE;
  BOOL dropFiles = FALSE;
  BOOL idTags = FALSE;
  BOOL mpegAccurate = FALSE;
  BOOL useObjectFont = FALSE;
};

struct PanoramaSettings {
  RECT rect{};
  std::string hotspot;
  int hotspotX = 0;
  int hotspotWidth = 0;
};

// Each factory makes the window as a child of the main window (the host's Window()), or answers
// null when it cannot be made.
using VideoWindowFactory = std::unique_ptr<CVideoPart> (*)(CPageObject& object, CPageDisplayHost& owner,
                                                             const VideoWindowSettings& settings);
// Made and launched with what the object holds (its program, parameters and options).
using HostedProgramFactory = std::unique_ptr<CHostedProgramPart> (*)(CPageObject& object, CPageDisplayHost& owner);
// Made hidden; the page navigates and shows it.
using BrowserFactory = std::unique_ptr<CBrowserPart> (*)(const BrowserSettings& settings, CPageDisplayHost& owner);
// Made hidden for the movie; the page shows it, loads the movie and hands over its settings.
using FlashFactory = std::unique_ptr<CFlashPart> (*)(const RECT& rect, const std::string& movie,
                                                     CPageDisplayHost& owner);
// object: the list's owner, whose font it takes when the settings ask for it.
using ListViewFactory = std::unique_ptr<CListViewPart> (*)(const ListViewSettings& settings, CPageObject& object,
                                                           CPageDisplayHost& owner);
using PanoramaFactory = std::unique_ptr<CPanoramaPart> (*)(const PanoramaSettings& settings, CPageDisplayHost& owner);

struct ObjectWindowFactories {
  VideoWindowFactory video = nullptr;
  HostedProgramFactory hostedProgram = nullptr;
  BrowserFactory browser = nullptr;
  FlashFactory flash = nullptr;
  ListViewFactory listView = nullptr;
  PanoramaFactory panorama = nullptr;
};

// The factories in use; every one is null until its module sets it.
ObjectWindowFactories& ObjectWindows();
