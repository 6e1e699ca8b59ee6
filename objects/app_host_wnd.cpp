/*
 * Starts a program or the default browser, waits for a window of that process and adopts it as a
 * child of the host window. Launch fills m_pid and then m_hwndApp; while no window is adopted,
 * OnPaint shows "Open" and a click launches again with the stored settings. m_bEverAdopted and
 * m_bBrowser decide whether Terminate kills a process that has no adopted window. Terminate is
 * reached from the destructor as well as from OnDestroy, so it must stand being called twice.
 */
#include "objects/app_host_wnd.h"

#include <signal.h>

#include <chrono>
#include <thread>

#include "objects/app_host_rules.h"
#include "platform/default_browser.h"
#include "platform/drawing/window_dc.h"
#include "platform/file_system.h"
#include "platform/message_loop.h"
#include "platform/process.h"
#include "platform/text_codec.h"

namespace {

using Clock = std::chrono::steady_clock;

int ElapsedMs(Clock::time_point since) {
  return int(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count());
}

void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// The program's argument vector in the system's encoding, its file resolved.
std::vector<std::string> NativeArguments(const std::string& program, const std::string& parameter) {
  const bool namesFile = FileExists(program) && !DirectoryExists(program);
  std::vector<std::string> args = ProgramArguments(program, parameter, namesFile);
  for (size_t i = 0; i < args.size(); ++i) {
    // Only the program itself can be a path to resolve; a bare command name and all later
    // arguments are just converted to UTF-8.
    const bool path = i == 0 && (namesFile || args[i].find_first_of("/\\") != std::string::npos);
    args[i] = path ? ResolvePath(args[i]) : AnsiToUtf8(args[i]);
  }
  return args;
}

}  // namespace

// The flag is cleared first for a WaitWithMessages still on the stack: if a message it pumped
// destroys this host, it learns so from its own copy of the pointer.
CAppHostWnd::~CAppHostWnd() {
  *m_alive = false;
  // Before DestroyWindow, while the adopted window can still be found. If OnDestroy then calls
  // Terminate again, m_hwndApp is 0 and nothing more is ended.
  Terminate();
  DestroyWindow();
  // What is left running (a browser, a program whose window was closed) is reaped when it ends.
  if (m_pid > 0) ReapWhenEnded(m_pid);
}

// Sets m_pid to -1 once the process has ended. The system may give the number to another process,
// which a later kill must not hit.
bool CAppHostWnd::ProcessRunning() {
  int exitCode = 0;
  if (m_pid > 0 && ProcessEnded(m_pid, &exitCode)) m_pid = -1;
  return m_pid > 0;
}

void CAppHostWnd::EndProcess() {
  if (!ProcessRunning()) return;
  ::kill(m_pid, SIGKILL);
  // Waits up to about a second (100 times 10 ms) for the killed process to go. One that takes
  // longer is left to ReapWhenEnded, so the host forgets the pid either way.
  for (int i = 0; i < 100 && ProcessRunning(); ++i) Sleep(10);
  if (m_pid > 0) ReapWhenEnded(m_pid);
  m_pid = -1;
}

bool CAppHostWnd::AdoptedWindowExists() { return m_hwndApp && ProgramWindowExists(m_hwndApp); }

// Creates the window only once; a repeated Launch keeps the existing host.
BOOL CAppHostWnd::CreateHost(const RECT& rect, CWnd* parent) {
  if (m_bCreated || !parent || !Create(parent, rect)) return FALSE;
  m_bCreated = 1;
  return TRUE;
}

// Ends at the first suitable window, at the end of the process or when the time is up, and handles
// no messages meanwhile. The window found is not handed back: Launch chooses again after its
// further wait, as this one may be gone by then.
void CAppHostWnd::WaitForWindow(int ms) {
  const Clock::time_point start = Clock::now();
  while (ElapsedMs(start) < ms && ProcessRunning()) {
    if (ChooseHostedWindow(ListProgramWindows(), m_pid, m_settings.include, m_settings.exclude)) return;
    Sleep(20);
  }
}

BOOL CAppHostWnd::WaitWithMessages(int ms) {
  // The local copy keeps the flag readable after a pumped message has destroyed this object.
  std::shared_ptr<bool> alive = m_alive;
  const Clock::time_point start = Clock::now();
  while (ElapsedMs(start) < ms && PumpWaitingMessages() && *alive) Sleep(1);
  return *alive;
}

// TRUE only when a window was adopted in this call. After FALSE the host usually remains and
// offers "Open"; a window adopted earlier and still there is merely put back in place.
BOOL CAppHostWnd::Launch(const HostedProgramSettings& settings, CWnd* parent) {
  if (m_hwndApp) {
    if (AdoptedWindowExists()) {
      if (m_rcApp.Width() > 0) PlaceProgramWindow(m_hwndApp, m_rcApp);
      return FALSE;
    }
    m_hwndApp = 0;
  }
  m_settings = settings;
  m_pParentWnd = parent;
  const bool browser = IsBrowserMode(settings.program);
  // An address given as the program text is itself what the browser opens; with "BROWSER" the
  // parameter is.
  const std::string parameter = browser && settings.program != "BROWSER" ? settings.program : settings.parameter;
  const RECT rect = HostRect();
  CreateHost(rect, parent);
  if (!CanAdoptProgramWindows()) return FALSE;
  std::vector<std::string> args = browser ? BrowserArguments(DefaultBrowserExec(), AnsiToUtf8(parameter))
                                          : NativeArguments(settings.program, parameter);
  if (args.empty()) return FALSE;

  // The program of an earlier try that never showed a window goes first (a browser stays).
  if (ProcessRunning()) {
    if (!m_bEverAdopted && !m_bBrowser)
      EndProcess();
    else
      ReapWhenEnded(m_pid);
    m_pid = -1;
  }
  int error = 0;
  const std::string program = args[0];
  args.erase(args.begin());
  m_pid = SpawnProgram(program, args, "", &error);
  if (m_pid < 0) return FALSE;
  m_bBrowser = browser;
  m_bEverAdopted = false;

  WaitForWindow(kInputIdleWaitMs);
  const int extraMs = browser ? kBrowserWaitMs : settings.waitMs;
  // On FALSE this object no longer exists, so not even a member may be read on the way out.
  if (extraMs > 0 && !WaitWithMessages(extraMs)) return FALSE;  // the host went meanwhile
  const ProgramWindowId window =
      ChooseHostedWindow(ListProgramWindows(), m_pid, settings.include, settings.exclude);
  // The process runs on with m_bEverAdopted false, so the next Launch or Terminate ends it, unless
  // it is a browser.
  if (!window) return FALSE;

  const int width = rect.Width(), height = rect.Height();
  m_rcApp = HostedWindowPlacement(width, height, settings.cropTop, settings.cropBottom, settings.menuBar);
  if (!AdoptProgramWindow(window, *this, m_rcApp)) return FALSE;
  m_hwndApp = window;
  m_bEverAdopted = true;
  if (settings.cutCorner) m_rcCorner = HostedCutCorner(width, height, settings.systemFrame);
  // The program's window is shown in both cases. As a child it stays invisible while the host is
  // hidden, so showing the host later is enough.
  if (settings.startHidden) {
    ShowWindow(SW_HIDE);
    ShowProgramWindow(m_hwndApp);
  } else {
    ShowProgramWindow(m_hwndApp);
    ShowWindow(SW_SHOW);
    RedrawProgramWindow(m_hwndApp);
  }
  Invalidate();
  return TRUE;
}

RECT CAppHostWnd::HostRect() const {
  const RECT& r = m_settings.rect;
  return m_settings.inset ? RECT{r.left + 2, r.top + 2, r.right - 2, r.bottom - 2} : r;
}

// Takes the rectangle before the inset, as the settings hold it; HostRect narrows it by 2 on each
// side, so a width of 100 becomes 96.
BOOL CAppHostWnd::Place(const RECT& rect) {
  m_settings.rect = rect;
  const RECT host = HostRect();
  if (m_settings.cutCorner && m_hwndApp) m_rcCorner = HostedCutCorner(host.Width(), host.Height(), m_settings.systemFrame);
  return SetWindowPos(nullptr, host.left, host.top, host.Width(), host.Height(), SWP_NOACTIVATE | SWP_NOZORDER);
}

void CAppHostWnd::Terminate() {
  // A host that went with its parent took the adopted window with it (X destroys a window's
  // children), and its own destroy handler never ran: the program is still to be ended.
  const bool adopted = AdoptedWindowExists() || (m_hwndApp && !IsWindow());
  // Cleared only after the tests above, which both read it.
  m_hwndApp = 0;
  // A browser with no adopted window, and a program whose adopted window was closed, are left
  // running.
  if (adopted || (!m_bEverAdopted && !m_bBrowser)) EndProcess();
}

// Asks the program to close and blocks up to kCloseWaitMs for its process to end. If it stays, for
// instance with a question to the user, m_hwndApp is kept so that Terminate can still end it.
BOOL CAppHostWnd::CloseApp() {
  if (!AdoptedWindowExists()) return FALSE;
  RequestProgramWindowClose(m_hwndApp);
  const Clock::time_point start = Clock::now();
  while (ProcessRunning() && ElapsedMs(start) < kCloseWaitMs) Sleep(10);
  if (!ProcessRunning()) m_hwndApp = 0;
  return !ProcessRunning();
}

int CAppHostWnd::SetClipRegion(CRgn region, int x, int y, BOOL redraw) {
  if (m_settings.cutCorner) {
    // A copy of the region is one source, because region itself receives the difference.
    CRgn corner, whole = region;
    corner.CreateRectRgnIndirect(m_rcCorner);
    region.CombineRgn(&whole, &corner, RGN_DIFF);
  }
  CRgn current;
  // Setting an unchanged region again is skipped, and with it a needless redraw.
  if (GetWindowRgn(&current) != RGN_ERROR && current == region) return current.Kind();
  SetWindowRgn(&region, redraw);
  return region.Kind();
}

void CAppHostWnd::OnPaint() {
  CPaintDC dc(this);
  RECT client;
  GetClientRect(&client);
  dc.FillSolidRect(client, GetSysColor(COLOR_BTNFACE));
  if (AdoptedWindowExists()) return;
  RECT text{client.left + 2, client.top + 2, client.right - 2, client.bottom - 2};
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(RGB(0, 0, 0));
  dc.DrawText("Open", &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void CAppHostWnd::OnSize(UINT, int cx, int cy) {
  if (!m_hwndApp) return;
  RECT placement = HostedWindowPlacement(cx, cy, m_settings.cropTop, m_settings.cropBottom, m_settings.menuBar);
  PlaceProgramWindow(m_hwndApp, placement);
}

void CAppHostWnd::OnDestroy() { Terminate(); }

// Passes the host's own m_settings, so inside Launch the parameter and the member are the same
// object.
void CAppHostWnd::OnLButtonDown(UINT, POINT) { Launch(m_settings, m_pParentWnd); }
