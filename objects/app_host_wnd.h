// The window of a hosted program object: it starts another program (or the default browser for
// an address), finds that program's window and makes it a child of a host window on the page,
// cropped so that only its client area shows in the object's rectangle.
#pragma once
#include <sys/types.h>

#include <memory>
#include <string>

#include "platform/drawing/region.h"
#include "platform/program_window.h"
#include "platform/window.h"

// What the object hands the host (path macros expanded).
struct HostedProgramSettings {
  std::string program;    // a command, "BROWSER", or an address
  std::string parameter;  // for "BROWSER": the address
  RECT rect{};            // the object's rectangle in the parent's client area
  int waitMs = 0;         // extra time before the window is looked for
  BOOL menuBar = FALSE;   // the program's menu bar is cropped away
  BOOL cutCorner = FALSE;
  BOOL systemFrame = FALSE;
  int cropTop = 0;
  int cropBottom = 0;
  BOOL inset = FALSE;     // the host is 2 pixels smaller on every side
  std::string include;    // only a window whose title holds this is taken
  BOOL startHidden = FALSE;
  std::string exclude;    // windows whose title holds this are passed over
};

class CAppHostWnd : public CWnd {
 public:
  static constexpr int kInputIdleWaitMs = 10000;
  static constexpr int kBrowserWaitMs = 1000;
  static constexpr int kCloseWaitMs = 1000;

  CAppHostWnd() = default;
  ~CAppHostWnd() override;

  // Starts the program and adopts its window: TRUE when a window was adopted. An adopted window
  // that still exists is put back in its place instead (FALSE).
  BOOL Launch(const HostedProgramSettings& settings, CWnd* parent);
  // Once only: the host, a hidden child of the parent.
  BOOL CreateHost(const RECT& rect, CWnd* parent);
  // Ends the program: the adopted one, or one that never showed a window (a browser excepted, which
  // may serve other windows).
  void Terminate();
  // Asks the adopted window to close and waits up to a second for the program; TRUE when it ended.
  BOOL CloseApp();
  // The object moved or changed its size: the host follows (inset kept), the adopted window with
  // it, and a later launch uses the new rectangle.
  BOOL Place(const RECT& rect);
  // The host keeps only the region (less the cut corner); an equal region is dropped.
  int SetClipRegion(CRgn region, int x, int y, BOOL redraw);
  // Dispatches the player's messages for ms; a quit message ends the wait and stays posted.
  // FALSE when the host was deleted meanwhile.
  BOOL WaitWithMessages(int ms);

  ProgramWindowId AdoptedWindow() const { return m_hwndApp; }
  pid_t ProcessId() const { return m_pid; }
  const RECT& AppPlacement() const { return m_rcApp; }
  const RECT& Corner() const { return m_rcCorner; }

 protected:
  void OnPaint() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnDestroy() override;
  void OnLButtonDown(UINT flags, POINT point) override;

 private:
  RECT HostRect() const;
  bool AdoptedWindowExists();
  // Until the program's window is there or the program has ended, at most ms.
  void WaitForWindow(int ms);
  bool ProcessRunning();
  void EndProcess();

  ProgramWindowId m_hwndApp = 0;
  BYTE m_bCreated = 0;
  HostedProgramSettings m_settings;
  CWnd* m_pParentWnd = nullptr;
  RECT m_rcCorner{};
  RECT m_rcApp{};
  pid_t m_pid = -1;
  bool m_bBrowser = false;
  bool m_bEverAdopted = false;
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
