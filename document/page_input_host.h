// The main window as a page's mouse, keyboard and editing operations see it: its area, its timers
// and focus, and the player services those operations hand on to (showing, fading, videos,
// scripts, launching, variables, the lookup of objects by name, the text input fields).
#pragma once
#include <cstdint>
#include <string>

#include "platform/win_types.h"

class CEditFieldHost;
class CPage;
class CPageManager;
class CPageObject;
class CScript;

class CPageInputHost {
 public:
  virtual ~CPageInputHost() = default;

  virtual void InvalidateRect(const RECT& rect, BOOL erase) = 0;
  virtual void SetTimer(uintptr_t id, UINT elapseMs) = 0;
  // The main window takes the keyboard focus.
  virtual void TakeFocus() = 0;

  // Shows or hides an object of the page, without set-at-start; manager may be null.
  virtual void ShowObject(CPage& page, CPageObject& object, BOOL hide, CPageManager* manager) = 0;
  // Fades the object out from that opacity.
  virtual void StartFade(CPage& page, CPageObject& object, double opacity) = 0;
  // A video command: value is what commands 12 to 16 take (16: 1 one frame forward, 0 back);
  // number what 7 takes and 9 gives back. TRUE when it reached a video window.
  virtual BOOL VideoCommand(CPageObject& object, int command, int value, double* number) = 0;
  // The window of a Video, Flash, hosted program, Browser or list view object follows the
  // object's rectangle, without activation or a change of order.
  virtual void MoveObjectWindow(CPageObject& object) = 0;

  virtual BOOL RunScript(CScript& script) = 0;
  virtual int LaunchFile(const std::string& file, const std::string& parameters, int mode) = 0;
  virtual void SetNumberVariable(const std::string& name, double value) = 0;
  // The one lookup of objects by the names scripts give.
  virtual CPageObject* FindObjectByName(const std::string& name) = 0;

  // What the text input fields are given as their window.
  virtual CEditFieldHost& EditFieldHost() = 0;
  // The main window's Input being typed into (null: none).
  virtual void SetInputObject(CPageObject* object) = 0;
  // The object is about to be deleted: the window drops what points to it (its input and video
  // objects).
  virtual void ForgetObject(CPageObject& object) = 0;
};
