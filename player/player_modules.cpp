#include "player/player_modules.h"

#include "player/path_macros.h"
#include "player/player_dlg.h"
#include "player/system_variables.h"

CPlayerModules::CPlayerModules(CPlayerDlg& dlg)
    : m_dlg(dlg), m_drawing(dlg), m_engine(dlg), m_scriptHost(dlg), m_pageScripts(dlg), m_pageDisplay(dlg) {
  m_dlg.m_pages.m_pHost = &m_pageDisplay;
}

CPlayerModules::~CPlayerModules() {
  if (m_dlg.m_pages.m_pHost == &m_pageDisplay) m_dlg.m_pages.m_pHost = nullptr;
}

// Each concern forwards to its own class; a concern whose class is not in yet does nothing.

CScriptHost* CPlayerModules::ScriptHost() { return &m_scriptHost; }

BOOL CPlayerModules::RunScript(CScript& script) { return m_engine.RunScript(script); }

void CPlayerModules::DrawPages(CDC& dc, BOOL noBackground) { m_drawing.DrawPages(dc, noBackground); }

// There is no plug-in host: no PlugIn object gets a library.
void CPlayerModules::InitPlugins() {}

void CPlayerModules::RefreshPageState() {
  m_pageScripts.RefreshPageState();
  m_pageDisplay.ActivateCurrentPage();
}

BOOL CPlayerModules::StartPageScript(UINT delayMs) { return m_pageScripts.StartPageScript(delayMs); }

void CPlayerModules::ClosePage(CPage& page) { m_pageDisplay.ClosePage(page); }

void CPlayerModules::ShowObject(CPage& page, CPageObject& object) { m_pageDisplay.ShowObject(page, object); }

CPageDisplayHost* CPlayerModules::PageDisplay() { return &m_pageDisplay; }

// There are no page transitions: a page change repaints the window whole.
bool CPlayerModules::IsTransitionRunning() { return false; }

// The pages' own answers to input, timers and scroll bars are not in yet: nothing is under the
// mouse, no key object answers, no page takes a timer or a scroll notification.
CPageObject* CPlayerModules::HitTest(POINT) { return nullptr; }

CPageObject* CPlayerModules::HoverTest(UINT, POINT) { return nullptr; }

CPageObject* CPlayerModules::ReleaseOn(CPage&, POINT, int& code, std::string& text) {
  code = 0;
  text.clear();
  return nullptr;
}

CPageObject* CPlayerModules::FindKeyObject(CPage&, const std::string&, int, int, int, int) { return nullptr; }

void CPlayerModules::PageTimer(CPage&, BOOL&, uintptr_t) {}

BOOL CPlayerModules::StepEffects(CPage&, RECT&) { return FALSE; }

void CPlayerModules::PageScroll(CPage&, bool, const CWnd*, int) {}

void CPlayerModules::UpdateDateTimeVariables() { CSystemVariables(m_dlg).UpdateDateTime(); }

void CPlayerModules::ApplyCommandLine() { CSystemVariables(m_dlg).ApplyCommandLine(); }

std::string CPlayerModules::ExpandPath(const std::string& text) { return ::ExpandPath(text); }

void CPlayerModules::RemoveInstalledFonts() { m_dlg.RemoveInstalledFonts(); }
