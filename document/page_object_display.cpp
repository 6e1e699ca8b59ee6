// What an object does on the shown page besides drawing: its hover state, its full rectangle, the
// steps of its fade and of a held Paragraph arrow, and its GIF frame delays.
#include "document/page_display_host.h"
#include "document/page_object.h"
#include "document/page_object_types.h"
#include "document/page_timers.h"
#include "platform/drawing/dc.h"

namespace {

constexpr double kFadeFactor = 0.7142857142857143;
constexpr double kFadeEnd = 0.1;

}  // namespace

void CPageObject::SetState(int state) { m_nState = state; }

RECT CPageObject::GetFullRect() const {
  RECT full = m_rect;
  RECT outer, client;
  if (m_pHScrollBar) {
    m_pHScrollBar->GetRectInParent(&outer);
    m_pHScrollBar->GetClientRect(&client);
    full.bottom += outer.Height() - client.Height();
  }
  if (m_pVScrollBar) {
    m_pVScrollBar->GetRectInParent(&outer);
    m_pVScrollBar->GetClientRect(&client);
    full.right += outer.Width() - client.Width();
  }
  return full;
}

int CPageObject::OnTimer(CPageDisplayHost* main, uintptr_t id) {
  if (id == kParagraphRepeatTimer && m_nType == OBJ_PARAGRAPH) {
    if (!m_pTextScroller) {
      if (main) main->KillTimer(kParagraphRepeatTimer);
      return 0;
    }
    if (m_pTextScroller->m_bUpPressed) --m_pTextScroller->m_nFirstLine;
    if (m_pTextScroller->m_bDownPressed) ++m_pTextScroller->m_nFirstLine;
    if (main) main->InvalidateRect(m_rect, TRUE);
    return 0;
  }
  if (!m_bFading) return 0;
  int result;
  // The opacity is tested before it is multiplied: from 1.0 seven ticks dim and the eighth hides.
  if (m_dFadeOpacity > kFadeEnd) {
    m_dFadeOpacity *= kFadeFactor;
    m_dOpacity = m_dFadeOpacity;
    result = 1;
  } else {
    m_bFading = 0;
    m_bHidden = 1;
    m_dOpacity = m_dFadeSaved;
    result = 2;
  }
  if (main) main->InvalidateRect(m_rect, TRUE);
  return result;
}

BOOL CPageObject::IsVisibleIn(CDC& dc, int x, int y, int width, int height) const {
  RECT box;
  dc.GetClipBox(&box);
  return x < box.right && x + width > box.left && y < box.bottom && y + height > box.top;
}

int CPageObject::GetGifFrameDelay(int frame) const {
  GifFrameInfo info;
  if (!m_pGifDecoder || !m_pGifDecoder->GetFrameInfo(frame, &info)) return 0;
  return info.delay < 1 ? 1 : info.delay;
}
