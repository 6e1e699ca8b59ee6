// The main window as the pages see it while they are shown: the window whose timers they set,
// whose area they invalidate and whose children their special objects' windows are, and the player
// services those objects report to.
#pragma once
#include <cstdint>
#include <string>

#include "platform/win_types.h"

class CPage;
class CPageObject;
class CWnd;

class CPageDisplayHost {
 public:
  virtual ~CPageDisplayHost() = default;

  // The parent of the objects' child windows; null while there is no window.
  virtual CWnd* Window() = 0;
  virtual void SetTimer(uintptr_t id, UINT elapseMs) = 0;
  virtual void KillTimer(uintptr_t id) = 0;
  virtual void InvalidateRect(const RECT& rect, BOOL erase) = 0;
  // Repaints at once what is invalid.
  virtual void UpdateWindow() = 0;
  // The main window takes the keyboard focus (from a panorama or a video without picture).
  virtual void TakeFocus() = 0;
  virtual std::string ExpandPath(const std::string& text) = 0;
  // A number from an expression text, as scripts evaluate it.
  virtual double EvaluateNumber(const std::string& text) = 0;

  // Videos: the information and time variables, the video being played, the objects' events.
  virtual void UpdateVideoInfoVariables(CPageObject& video, BOOL blank) = 0;
  virtual void UpdateVideoTimeVariables(CPageObject& video, BOOL blank) = 0;
  virtual void SetVideoObject(CPageObject* video) = 0;
  virtual void FireObjectEvent(int kind, CPageObject& object) = 0;

  // After the current page has been activated: "CBK_PageName" and the other page variables.
  virtual void PublishPageVariables(const CPage& page) = 0;
};
