// The page's share of the main window's timers: fades, the held Paragraph arrow, the animated
// GIF and own-timer objects' timers, and the stepping of effect objects.
#include <algorithm>

#include "document/page.h"
#include "document/page_display_host.h"
#include "document/page_object_types.h"
#include "document/page_timers.h"

// Separate ids let a page that has run out of fades kill its timer without freezing the fades of
// the master page or layer.
uintptr_t CPage::FadeTimerId() const {
  if (m_strName == "Master Page 000") return kMasterPageFadeTimer;
  if (m_strName == "Master Layer 000") return kMasterLayerFadeTimer;
  return kPageFadeTimer;
}

void CPage::StartFade(CPageDisplayHost* main, CPageObject* object, double opacity) {
  std::vector<const CPageObject*> groups;
  StartFadeIn(main, object, opacity, groups);
}

void CPage::StartFadeIn(CPageDisplayHost* main, CPageObject* object, double opacity,
                        std::vector<const CPageObject*>& groups) {
  // A second start on a fading object would save a half-faded opacity as the one to restore, and
  // count the fade twice.
  if (!object || object->m_bFading) return;
  if (object->m_nType == OBJ_GROUP) {
    groups.push_back(object);
    for (const std::string& name : object->m_astrMembers) {
      CPageObject* member = FindObject(name, false);
      if (!member || std::find(groups.begin(), groups.end(), member) != groups.end()) continue;
      // Each member gets its own current opacity; the value passed for the group is not used.
      StartFadeIn(main, member, member->m_dOpacity, groups);
    }
    groups.pop_back();
    return;
  }
  object->m_dFadeSaved = object->m_dOpacity;
  object->m_dFadeOpacity = opacity;
  object->m_bFading = 1;
  ++m_nFading;
  if (main) main->SetTimer(FadeTimerId(), kFadeStepMs);
}

void CPage::OnTimer(BOOL* claimed, CPageDisplayHost* main, uintptr_t id) {
  if (id == kPageFadeTimer || id == kMasterPageFadeTimer || id == kMasterLayerFadeTimer) {
    // The count is tested before the objects step, so the timer outlives the last fade by one
    // tick: one tick lowers m_nFading from 1 to 0, and the next kills the timer.
    if (m_nFading == 0 && main) main->KillTimer(FadeTimerId());
    for (size_t i = 0; i < m_objects.size(); ++i) {
      CPageObject* object = m_objects[i].get();
      // A result of 2 ends the fade: the object is hidden, but its start flag stays as it was.
      // ShowObject lowers the count only when showing, so it is lowered here.
      if (object->OnTimer(main, id) != 2) continue;
      m_nFading = std::max(m_nFading - 1, 0);
      ShowObject(main, object, TRUE, FALSE, nullptr);
    }
    return;
  }
  if (id != kParagraphRepeatTimer) return;
  if (m_pPressedParagraph) {
    if (claimed) *claimed = TRUE;
    // Setting the timer again revives it if a page asked earlier on this tick has killed it; the
    // claimed flag keeps pages asked later from doing so.
    if (main) main->SetTimer(kParagraphRepeatTimer, kParagraphRepeatMs);
    m_pPressedParagraph->OnTimer(main, kParagraphRepeatTimer);
  } else if (main && !(claimed && *claimed)) {
    main->KillTimer(kParagraphRepeatTimer);
  }
}

CPageObject* CPage::FindObjectByTimer(uintptr_t id) const {
  for (const auto& object : m_objects) {
    if (object->m_nType == OBJ_ANIMATED_GIF && static_cast<uintptr_t>(object->m_nTimerId) == id) return object.get();
    if (object->m_nType == OBJ_OWN_TIMER && static_cast<uintptr_t>(object->m_nParam4) == id) return object.get();
  }
  return nullptr;
}

void CPage::KillObjectTimers(CPageDisplayHost* main) {
  if (!main) return;
  for (const auto& object : m_objects) {
    // Only ids the objects could have set: a stored 600 must not stop the clock.
    if (object->m_nType == OBJ_ANIMATED_GIF && IsGifTimerId(object->m_nTimerId)) main->KillTimer(object->m_nTimerId);
    if (object->m_nType == OBJ_OWN_TIMER && !IsReservedTimerId(object->m_nParam4))
      main->KillTimer(static_cast<uintptr_t>(object->m_nParam4));
  }
  // Effect objects share this one timer, so it is killed once, outside the loop.
  main->KillTimer(kEffectTimer);
}

// The region gathers the rectangles of the objects stepped and stays empty when the result is
// FALSE.
BOOL CPage::StepEffects(CRgn& region) {
  region.CreateRectRgn(0, 0, 0, 0);
  BOOL stepped = FALSE;
  for (const auto& object : m_objects) {
    const CPageObject& o = *object;
    if (o.m_nType != OBJ_EFFECT || !o.m_pEffect || o.m_bHidden || o.m_nParam3 != 0) continue;
    o.m_pEffect->Step();
    CRgn rect;
    rect.CreateRectRgnIndirect(o.m_rect);
    region.CombineRgn(&region, &rect, RGN_OR);
    stepped = TRUE;
  }
  return stepped;
}
