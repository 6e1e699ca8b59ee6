// What the page manager asks of the window that shows its pages when the current page changes.
#pragma once

class CPage;
class CScript;

class CPageManagerHost {
 public:
  virtual ~CPageManagerHost() = default;
  // The current page may be left: its object windows close and its videos are stopped.
  virtual void ClosePageWindows(CPage& page) = 0;
  // The page will not be shown next: the device bitmap made from its background goes.
  virtual void DeleteBackgroundBitmap(CPage& page) = 0;
  // Runs a script through the interpreter, as the main window runs every script.
  virtual void RunScript(CScript& script) = 0;
};
