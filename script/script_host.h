// What the script engine asks of the main window. The window implements it and hands itself to
// the evaluator (SetOwner); without a host, the built-ins that need the window give 0 or "".
#pragma once
#include <cstdint>
#include <string>

#include "platform/win_types.h"

// Where the compiler and the built-ins show their messages.
class CScriptMessageSink {
 public:
  virtual ~CScriptMessageSink() = default;
  // A message box with an OK button and the application's title; returns when it is closed
  // (the wait may run other scripts).
  virtual void ShowMessage(const std::string& text) = 0;
};

class CScriptHost : public CScriptMessageSink {
 public:
  // Replaces the path macros ("<SrcDir>", "<Temp>" ...) of a text; unknown macros stay.
  virtual std::string ExpandPath(const std::string& text) = 0;

  // The main window and the screen.
  virtual POINT GetCursorClientPos() = 0;
  virtual bool IsMouseButtonDown(int button) = 0;  // 0 left, 1 right, 2 middle
  virtual RECT GetWindowRect() = 0;                // outer rectangle, screen coordinates
  virtual SIZE GetClientSize() = 0;
  virtual SIZE GetScreenSize() = 0;
  virtual SIZE GetWorkAreaSize() = 0;
  virtual bool IsMinimized() = 0;  // the backdrop window's state when the project uses one
  virtual int GetScreenColors() = 0;  // bits per pixel
  virtual bool IsWindowsNT() = 0;
  virtual void GetWindowsVersion(int& major, int& minor, int& build) = 0;
  virtual void GetMemoryStatus(uint64_t& totalBytes, uint64_t& availableBytes) = 0;
  virtual int GetProcessorMHz() = 0;
  virtual std::string GetProcessorName() = 0;

  // Objects by name, found as the window finds them for scripts. A missing object gives 0
  // (IsObjectVisible: -1).
  virtual RECT GetObjectRect(const std::string& name) = 0;
  virtual SIZE GetObjectSize(const std::string& name) = 0;
  virtual int IsObjectVisible(const std::string& name) = 0;  // 1 visible, 0 hidden, -1 missing
  // The picture of an object: its scroll offset, the size shown (the second picture when it is
  // in use and not empty), and the scroll bar thickness; 0 without a picture of positive size.
  virtual POINT GetImageScroll(const std::string& name) = 0;
  virtual SIZE GetImageSize(const std::string& name) = 0;
  virtual int GetScrollBarSize(const std::string& name) = 0;
  virtual int GetImageOpacity(const std::string& name) = 0;  // percent, Bitmap objects only
  // A flag of the object's video window: param is "fullscreen", "loop", "mute", "time" (1 for
  // media time) or "frame" (1 for frames); 0 for anything else or without a video window.
  virtual int GetVideoParam(const std::string& name, const std::string& param) = 0;

  // The song list and the script being executed.
  virtual int GetSongListCount() = 0;
  virtual std::string GetSongListItem(int index) = 0;  // 0-based, within the list
  virtual std::string GetCurrentScriptName() = 0;     // "" without a current script
};
