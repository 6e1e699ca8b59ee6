// Showing and hiding an object with everything that belongs to its type: group members, scroll
// bars, the panorama and video windows, the special objects' windows and the objects' timers.
#include <algorithm>

#include "document/page.h"
#include "document/page_display_host.h"
#include "document/page_manager.h"
#include "document/page_object_types.h"
#include "document/page_timers.h"
#include "platform/window.h"

namespace {

// The list is the chain of groups now open, not of those already done. It stops a group that
// contains itself through its members, yet lets two branches reach the same group.
bool IsBeingHandled(const std::vector<const CPageObject*>& groups, const CPageObject* group) {
  return std::find(groups.begin(), groups.end(), group) != groups.end();
}

void ShowVideo(CPageObject& o, BOOL hide) {
  CVideoPart& video = *o.m_pVideo;
  video.ShowWindow(hide ? SW_HIDE : SW_SHOW);
  const BOOL graph = video.HasGraph();
  const int state = video.GetState();
  // With a graph in state 0 only the window changes: m_bCenter keeps its value and Pause is not
  // called.
  if (graph && state == 0) return;
  // A playing video pauses while hidden and plays on when shown again; a paused one stays paused.
  if (hide) o.m_bCenter = graph && state == 1;
  // m_bCenter carries the state from the hiding call to the showing one: state 1 at hiding sets
  // it, and the next showing then passes "pause" although hide is false.
  const bool pause = (graph && state == 5) || hide || o.m_bCenter;
  video.Pause(pause ? "pause" : "");
}

}  // namespace

void CPage::ShowObject(CPageDisplayHost* main, CPageObject* object, BOOL hide, BOOL setAtStart,
                       CPageManager* manager) {
  std::vector<const CPageObject*> groups;
  ShowObjectIn(main, object, hide, setAtStart, manager, groups);
}

void CPage::ShowObjectIn(CPageDisplayHost* main, CPageObject* object, BOOL hide, BOOL setAtStart,
                         CPageManager* manager, std::vector<const CPageObject*>& groups) {
  if (!object) return;
  CPageObject& o = *object;
  if (o.m_nType == OBJ_GROUP) {
    // An empty group returns before its own hidden flags change.
    if (o.m_astrMembers.empty()) return;
    groups.push_back(&o);
    for (const std::string& name : o.m_astrMembers) {
      CPageObject* member = FindObject(name, false);
      if (member && member->m_nType == OBJ_GROUP && IsBeingHandled(groups, member)) continue;
      ShowObjectIn(main, member, hide, setAtStart, manager, groups);
    }
    groups.pop_back();
    o.m_bHidden = hide;
    if (setAtStart) o.m_bHiddenAtStart = hide;
    return;
  }
  // Showing an object in mid-fade ends the fade: the opacity saved by StartFadeIn returns, and the
  // page's count drops so that OnTimer can stop the fade timer.
  if (!hide && o.m_bFading) {
    o.m_bFading = 0;
    o.m_dOpacity = o.m_dFadeSaved;
    m_nFading = std::max(m_nFading - 1, 0);
  }
  o.m_bHidden = hide;
  if (setAtStart) o.m_bHiddenAtStart = hide;
  for (CScrollBarWnd* bar : {o.m_pHScrollBar.get(), o.m_pVScrollBar.get()})
    if (bar) bar->ShowWindow(hide ? SW_HIDE : SW_SHOW);
  if (o.m_nType == OBJ_PANORAMA && manager && manager->m_pPanorama)
    manager->m_pPanorama->ShowWindow(hide ? SW_HIDE : SW_SHOWNORMAL);
  if (o.m_nType == OBJ_VIDEO && main && o.m_pVideo) ShowVideo(o, hide);
  // Without a main window the flags, scroll bars and panorama are still updated; what follows
  // needs it as host or for its timers.
  if (!main) return;
  switch (o.m_nType) {
    case OBJ_HOSTED_PROGRAM: o.ShowAppWindow(main, TRUE); break;
    case OBJ_BROWSER: o.ShowBrowser(main, TRUE); break;
    case OBJ_FLASH: o.ShowFlash(main, TRUE); break;
    case OBJ_LIST_VIEW: o.ShowListView(main, TRUE); break;
    case OBJ_ANIMATED_GIF:
      if (!IsGifTimerId(o.m_nTimerId)) break;
      if (hide) {
        main->KillTimer(o.m_nTimerId);
      } else {
        // Showing resets m_nParam2 and uses the delay of frame 0; a delay of 0 or less starts no
        // timer.
        o.m_nParam2 = 0;
        const int delay = o.GetGifFrameDelay(0);
        if (delay > 0) main->SetTimer(o.m_nTimerId, GifTimerPeriod(o, delay));
      }
      break;
    case OBJ_EFFECT:
      if (hide)
        main->KillTimer(kEffectTimer);
      else
        main->SetTimer(kEffectTimer, static_cast<UINT>(o.m_nParam2));
      break;
    case OBJ_OWN_TIMER:
      // An id of 100, for example, is the effect timer's; without this test, hiding the object
      // would stop the effects.
      if (IsReservedTimerId(o.m_nParam4)) break;
      if (hide)
        main->KillTimer(static_cast<uintptr_t>(o.m_nParam4));
      else
        main->SetTimer(static_cast<uintptr_t>(o.m_nParam4), static_cast<UINT>(o.m_nParam2));
      break;
    default: break;
  }
}
