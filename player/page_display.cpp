/*
 * Carries out what pages and the page manager ask of the main window, mostly by handing the call
 * on to the dialog. It passes itself to the pages as their host, so their timer and repaint
 * requests come back through the methods below. ClosePage takes a page down in one go; for a page
 * switch the same four steps are split between ClosePageWindows and DeleteBackgroundBitmap.
 */
#include "player/page_display.h"

#include "document/page_manager.h"
#include "platform/keyboard_focus_window.h"
#include "player/path_macros.h"
#include "player/player_dlg.h"
#include "player/system_variables.h"

void CPageDisplay::ActivateCurrentPage() { m_dlg.m_pages.ActivateCurrentPage(this); }

void CPageDisplay::ClosePage(CPage& page) {
  // The timers stop first, so none is still set while the windows close.
  page.KillObjectTimers(this);
  page.CloseObjectWindows();
  page.RefreshVideos();
  page.DeleteBackgroundBitmap();
}

void CPageDisplay::ShowObject(CPage& page, CPageObject& object) {
  // The first FALSE is the hide flag, which CPageInput::ShowObject passes on from its caller.
  page.ShowObject(this, &object, FALSE, FALSE, &m_dlg.m_pages);
}

// Null while the dialog has no window, so callers must test the result.
CWnd* CPageDisplay::Window() { return m_dlg.IsWindow() ? &m_dlg : nullptr; }

void CPageDisplay::SetTimer(uintptr_t id, UINT elapseMs) { m_dlg.SetTimer(id, elapseMs); }

void CPageDisplay::KillTimer(uintptr_t id) { m_dlg.KillTimer(id); }

void CPageDisplay::InvalidateRect(const RECT& rect, BOOL erase) { m_dlg.InvalidateRect(&rect, erase); }

void CPageDisplay::UpdateWindow() { m_dlg.UpdateWindow(); }

void CPageDisplay::TakeFocus() { SetFocus(m_dlg); }

std::string CPageDisplay::ExpandPath(const std::string& text) { return ::ExpandPath(text); }

double CPageDisplay::EvaluateNumber(const std::string& text) { return m_dlg.m_evaluator.Evaluate(text); }

void CPageDisplay::UpdateVideoInfoVariables(CPageObject& video, BOOL blank) {
  CSystemVariables(m_dlg).UpdateVideoInfo(video, blank);
}

void CPageDisplay::UpdateVideoTimeVariables(CPageObject& video, BOOL blank) {
  CSystemVariables(m_dlg).UpdateVideoTime(video, blank);
}

// CPageInput::ForgetObject clears this pointer again when its object is to be forgotten.
void CPageDisplay::SetVideoObject(CPageObject* video) { m_dlg.m_pVideoObject = video; }

void CPageDisplay::FireObjectEvent(int kind, CPageObject& object) { m_dlg.FireObjectEvent(kind, object); }

void CPageDisplay::PublishPageVariables(const CPage& page) { CSystemVariables(m_dlg).PublishPageVariables(page); }

void CPageDisplay::ClosePageWindows(CPage& page) {
  page.CloseObjectWindows();
  page.RefreshVideos();
}

// Called once the page will not be shown next: its objects' timers go with its bitmap.
void CPageDisplay::DeleteBackgroundBitmap(CPage& page) {
  page.DeleteBackgroundBitmap();
  page.KillObjectTimers(this);
}

void CPageDisplay::RunScript(CScript& script) { m_dlg.RunScript(script); }
