// The main window's messages: input to its handlers, the private messages (links, deleted objects
// and atoms), scroll bars of pictures to the pages, and the notifications of video and page objects.
#include <algorithm>

#include "document/object_windows.h"
#include "document/page_object_types.h"
#include "platform/global_atoms.h"
#include "platform/scroll_bar_window.h"
#include "player/main_window_modules.h"
#include "player/player_app.h"
#include "player/player_dlg.h"
#include "script/script_text.h"

namespace {

POINT PointOf(LPARAM lParam) {
  return {static_cast<int16_t>(LOWORD(static_cast<uintptr_t>(lParam))), static_cast<int16_t>(HIWORD(static_cast<uintptr_t>(lParam)))};
}

// "%20" stands for a blank in links.
std::string DecodeLink(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 3, "%20") == 0) {
      out += ' ';
      i += 2;
    } else {
      out += text[i];
    }
  }
  return TrimScriptText(out);
}

}  // namespace

bool CPlayerDlg::HandleWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  const UINT flags = static_cast<UINT>(wParam);
  switch (message) {
    case WM_LBUTTONDOWN: OnLButtonDown(flags, PointOf(lParam)); return true;
    case WM_LBUTTONDBLCLK: OnLButtonDblClk(flags, PointOf(lParam)); return true;
    case WM_LBUTTONUP: OnLButtonUp(flags, PointOf(lParam)); return true;
    case WM_MOUSEMOVE: OnMouseMove(flags, PointOf(lParam)); return true;
    case WM_RBUTTONDOWN: OnRButtonDown(flags, PointOf(lParam)); return true;
    case WM_RBUTTONUP: OnRButtonUp(flags, PointOf(lParam)); return true;
    case WM_LINK_COMMAND: OnLinkCommand(); return true;
    case WM_DELETE_OBJECT: OnDeleteObject(lParam); return true;
    case WM_DELETE_ATOM:
      GlobalDeleteAtom(static_cast<ATOM>(wParam));
      if (static_cast<ATOM>(wParam) == g_atomPendingCmdLine) g_atomPendingCmdLine = 0;
      return true;
    case WM_HSCROLL:
    case WM_VSCROLL:
      // A picture's scroll bar: the pages find the object of that bar.
      if (m_pModules)
        for (CPage* page : {m_pages.m_pMasterLayer.get(), m_pages.GetCurrentPage(), m_pages.m_pMasterPage.get()})
          if (page)
            m_pModules->PageScroll(*page, message == WM_VSCROLL, reinterpret_cast<const CWnd*>(lParam),
                                   LOWORD(wParam));
      return true;
    default: return false;
  }
}

void CPlayerDlg::OnLinkCommand() {
  const std::string link = theApp.m_strPendingLink;
  if (link.starts_with("script:")) {
    const std::string name = DecodeLink(link.substr(7));
    CPage* page = m_pages.GetCurrentPage();
    CPageObject* object = name.find("::", 1) == std::string::npos ? (page ? page->FindObject(name, true) : nullptr)
                                                                  : m_pages.FindObject(name);
    if (object) {
      object->m_scriptClick.m_strName = object->m_strName;
      RunScript(object->m_scriptClick);
    }
  } else if (link.starts_with("page:")) {
    const std::string target = DecodeLink(link.substr(5));
    if (target == "next") GoToPage(0, -1, -1, 3, "");
    else if (target == "prev") GoToPage(0, -1, -1, 2, "");
    else if (target == "last") GoToPage(0, -1, -1, 1, "");
    else if (target == "first") GoToPage(0, -1, -1, 0, "");
    else GoToPage(0, -1, -1, -1, target == "back" ? "LASTPAGE" : target);
  }
}

void CPlayerDlg::OnDeleteObject(LPARAM number) {
  const auto pending = m_pendingDeletions.find(number);
  if (pending == m_pendingDeletions.end()) return;
  CPageObject* object = pending->second;
  // Once the object is gone, its other deletions have nothing left to delete.
  std::erase_if(m_pendingDeletions, [object](const auto& entry) { return entry.second == object; });
  CPage* page = nullptr;
  for (CPage* candidate : {m_pages.m_pMasterLayer.get(), m_pages.m_pMasterPage.get()})
    if (candidate && candidate->FindPosition(object) >= 0) page = candidate;
  for (const auto& candidate : m_pages.m_pPages)
    if (candidate->FindPosition(object) >= 0) page = candidate.get();
  if (!page) return;
  RECT area = object->GetFullRect();
  area.left -= 1;
  area.top -= 1;
  area.right += 1;
  area.bottom += 1;
  InvalidateRect(&area, TRUE);
  // Its windows and its own timers stop first; a group's members stay as they are, and the effect
  // timer goes on for the page's other effects.
  if (object->m_nType != OBJ_GROUP && object->m_nType != OBJ_EFFECT)
    page->ShowObject(PageDisplay(), object, TRUE, FALSE, &m_pages);
  if (object->m_bFading) page->m_nFading = std::max(page->m_nFading - 1, 0);
  page->RemoveObject(object, PageInput());
}

void CPlayerDlg::FireObjectEvent(int kind, CPageObject& object) {
  if (!IsWindow()) return;
  switch (kind) {
    case 2: {
      object.m_bHidden = 1;
      RECT r = object.m_rect;
      InvalidateRect(&r, TRUE);
      break;
    }
    case 3: GoToPage(0, -1, -1, 3, ""); break;
    case 5: object.m_scriptMouseDown.m_strName = object.m_strName; RunScript(object.m_scriptMouseDown); break;
    case 6: object.m_scriptClick.m_strName = object.m_strName; RunScript(object.m_scriptClick); break;
    case 7: object.m_scriptEvent3.m_strName = object.m_strName; RunScript(object.m_scriptEvent3); break;
    case 8:
      object.m_scriptEvent4.m_strName = object.m_strName;
      RunScript(object.m_scriptEvent4);
      // The video stops once its end script has run.
      if (object.m_pVideo) object.m_pVideo->Stop();
      break;
    default: break;
  }
}
