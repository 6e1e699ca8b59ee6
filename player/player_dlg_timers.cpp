// The main window's timers: the clock, the deferred start script, GIF frames, effect objects, the
// script timers, the pending exit or page action, the pending document; ids the window does not
// finish go on to the master layer, the page and the master page.
#include "document/object_parts.h"
#include "document/page_object_types.h"
#include "platform/decimal.h"
#include "platform/global_atoms.h"
#include "player/main_window_modules.h"
#include "player/page_scripts.h"
#include "player/player_dlg.h"

ATOM g_atomPendingCmdLine = 0;

namespace {

constexpr uintptr_t kDateTimeTimer = 600;
constexpr uintptr_t kVideoTimeTimer = 502;
constexpr uintptr_t kUnusedTimer = 8;
constexpr uintptr_t kEffectsTimer = 100;
constexpr uintptr_t kFirstGifTimer = 10;
constexpr uintptr_t kLastGifTimer = 99;
constexpr size_t kMaxHandedCommandLine = 1024;

CPageObject* FindGifOfTimer(const CPage* page, uintptr_t id) {
  if (!page) return nullptr;
  for (const auto& object : page->m_objects)
    if (object->m_nType == OBJ_ANIMATED_GIF && static_cast<uintptr_t>(object->m_nTimerId) == id) return object.get();
  return nullptr;
}

}  // namespace

void CPlayerDlg::OnTimer(uintptr_t id) {
  if (id == kDateTimeTimer && m_pModules) m_pModules->UpdateDateTimeVariables();
  if (id == kStartScriptTimer) {
    if (IsWindowVisible()) {
      KillTimer(kStartScriptTimer);
      RunPageStartScript(*this);
    }
    return;
  }
  if (id == kVideoTimeTimer) UpdateVideoTimeVariables(m_pVideoObject, FALSE);
  if (id == kUnusedTimer) KillTimer(kUnusedTimer);
  if (id == kEffectsTimer) {
    CPage* page = m_pages.GetCurrentPage();
    if (!page) {
      KillTimer(kEffectsTimer);
      return;
    }
    RECT changed{};
    if (m_pModules && m_pModules->StepEffects(*page, changed)) InvalidateRect(&changed, FALSE);
    return;
  }
  if (id >= kFirstGifTimer && id <= kLastGifTimer && !StepGif(id)) return;
  if ((id == kScriptTimer || (id >= kFirstScriptTimer && id <= kLastScriptTimer)) && !RunTimerScript(id)) return;
  if (id == kPendingActionTimer && !PerformPendingAction()) return;
  if (id == kPendingDocumentTimer && m_nScriptDepth == 0) OpenPendingDocument();
  HandTimerToPages(id);
}

void CPlayerDlg::HandTimerToPages(uintptr_t id) {
  if (!m_pModules) return;
  BOOL claimed = FALSE;
  for (CPage* page : {m_pages.m_pMasterLayer.get(), m_pages.GetCurrentPage(), m_pages.m_pMasterPage.get()})
    if (page) m_pModules->PageTimer(*page, claimed, id);
}

// The GIF objects keep their frame count in m_nParam1, the current frame in m_nParam2, the speed
// in percent in m_nExtra4; they loop with m_nOption3, and at the end of a run without looping they
// hide with m_nExtra1 and run their click script with m_nExtra3.
bool CPlayerDlg::StepGif(uintptr_t id) {
  if (!m_pages.GetCurrentPage()) {
    KillTimer(id);
    return false;
  }
  CPageObject* gif = FindGifOfTimer(m_pages.m_pMasterPage.get(), id);
  if (!gif) gif = FindGifOfTimer(m_pages.m_pMasterLayer.get(), id);
  if (!gif) gif = FindGifOfTimer(m_pages.GetCurrentPage(), id);
  if (!gif || !gif->m_pGifDecoder || gif->m_nParam1 <= 0) {
    KillTimer(id);
    return true;
  }
  RECT r = gif->m_rect;
  if (++gif->m_nParam2 >= gif->m_nParam1) {
    if (!gif->m_nOption3) {
      KillTimer(id);
      gif->m_nParam2 = gif->m_nParam1 - 1;
      if (gif->m_nExtra1) gif->m_bHidden = 1;
      if (gif->m_nExtra3) {
        gif->m_scriptClick.m_strName = gif->m_strName;
        RunScript(gif->m_scriptClick);
      }
      InvalidateRect(&r, TRUE);
      return false;
    }
    gif->m_nParam2 = 0;
  }
  InvalidateRect(&r, TRUE);
  GifFrameInfo frame;
  const int delay = gif->m_pGifDecoder->GetFrameInfo(gif->m_nParam2, &frame) ? frame.delay : 0;
  SetTimer(id, static_cast<UINT>(DoubleToInt(gif->m_nExtra4 * 0.01 * delay * 10)));
  return true;
}

bool CPlayerDlg::RunTimerScript(uintptr_t id) {
  KillTimer(id);
  const std::string name = id == kScriptTimer ? m_strTimerScript : m_strTimerScripts[id - kFirstScriptTimer];
  if (name.empty()) return false;
  if (CPageObject* object = FindObjectByName(name)) {
    object->m_scriptClick.m_strName = object->m_strName;
    RunScript(object->m_scriptClick);
  }
  return true;
}

bool CPlayerDlg::PerformPendingAction() {
  if (m_nPendingAction == kPendingClose) {
    KillScriptTimers();
    m_nPendingAction = kPendingNothing;
    OnOK();
    return false;
  }
  if (m_nPendingAction != kPendingPageAction) return true;
  KillScriptTimers();
  m_nPendingAction = kPendingNothing;
  const std::string target = m_strPendingTarget;
  if (target.empty() || target == "IF_IDLE") {
    GoToPage(0, -1, -1, 3, "");
  } else if (target == "THIS_SCRIPT") {
    StartPageScript(1);
  } else if (target == "THIS_PAGE") {
    RefreshPageState();
    StartPageScript(1);
    Invalidate(TRUE);
  } else {
    const CPage* before = m_pages.GetCurrentPage();
    m_pages.GoToPageByName(target, true);
    if (m_pages.GetCurrentPage() == before) return false;
    // A switch of pages ends the waits under way, as every page switch does.
    AbortAllWaits();
    RefreshPageState();
    Invalidate(TRUE);
    StartPageScript(1);
  }
  return false;
}

void CPlayerDlg::OpenPendingDocument() {
  m_bAbortScripts = 0;
  if (!m_strPendingDocument.empty()) {
    KillTimer(kPendingDocumentTimer);
    if (!OpenDocument(m_strPendingDocument)) return;
    ShowOpenedDocument();
    if (!m_bAbortScripts) {
      m_strPendingDocument.clear();
      m_strPendingPage.clear();
    }
  }
  m_bScriptRunning = 0;
  const std::string commandLine = GlobalGetAtomName(g_atomPendingCmdLine).substr(0, kMaxHandedCommandLine);
  if (commandLine.empty()) return;
  m_args.Parse(commandLine);
  if (m_pModules) m_pModules->ApplyCommandLine();
  SendMessage(WM_DELETE_ATOM, g_atomPendingCmdLine);
}
