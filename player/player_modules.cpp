#include "player/player_modules.h"

#include "document/page.h"
#include "platform/drawing/region.h"
#include "platform/scroll_bar_window.h"
#include "player/path_macros.h"
#include "player/player_dlg.h"
#include "player/system_variables.h"

CPlayerModules::CPlayerModules(CPlayerDlg& dlg)
    : m_dlg(dlg), m_drawing(dlg), m_engine(dlg), m_scriptHost(dlg), m_pageScripts(dlg), m_pageDisplay(dlg),
      m_pageInput(dlg, m_pageDisplay) {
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

CPageInputHost* CPlayerModules::PageInput() { return &m_pageInput; }

// There are no page transitions: a page change repaints the window whole.
bool CPlayerModules::IsTransitionRunning() { return false; }

CPageObject* CPlayerModules::HitTest(POINT point) { return m_pageInput.HitTest(point); }

CPageObject* CPlayerModules::HoverTest(UINT keys, POINT point) { return m_pageInput.HoverTest(keys, point); }

CPageObject* CPlayerModules::ReleaseOn(CPage& page, POINT point, int& code, std::string& text) {
  return m_pageInput.ReleaseOn(page, point, code, text);
}

CPageObject* CPlayerModules::FindKeyObject(CPage& page, const std::string& name, int key, int modifier1, int modifier2,
                                           int anyKey) {
  return m_pageInput.FindKeyObject(page, name, key, modifier1, modifier2, anyKey);
}

void CPlayerModules::PageTimer(CPage& page, BOOL& claimed, uintptr_t id) { page.OnTimer(&claimed, &m_pageDisplay, id); }

BOOL CPlayerModules::StepEffects(CPage& page, RECT& changed) {
  CRgn region;
  const BOOL stepped = page.StepEffects(region);
  changed = RECT{};
  region.GetRgnBox(&changed);
  return stepped;
}

// The bar arrives as the window that sent the notification; only a bar of one of the page's
// objects is handed on, so a pointer of anything else is never used as a bar.
void CPlayerModules::PageScroll(CPage& page, bool vertical, const CWnd* bar, int code) {
  for (const auto& object : page.m_objects) {
    const CScrollBarWnd* own = vertical ? object->m_pVScrollBar.get() : object->m_pHScrollBar.get();
    if (!own || static_cast<const CWnd*>(own) != bar) continue;
    if (vertical)
      page.OnVScroll(own, code);
    else
      page.OnHScroll(own, code);
    return;
  }
}

void CPlayerModules::UpdateDateTimeVariables() { CSystemVariables(m_dlg).UpdateDateTime(); }

void CPlayerModules::ApplyCommandLine() { CSystemVariables(m_dlg).ApplyCommandLine(); }

std::string CPlayerModules::ExpandPath(const std::string& text) { return ::ExpandPath(text); }

void CPlayerModules::RemoveInstalledFonts() { m_dlg.RemoveInstalledFonts(); }
