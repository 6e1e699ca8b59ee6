// The scroll bar that a Paragraph draws itself, 15 pixels wide on its right edge: arrows, page
// areas, the thumb, and dragging the text.
#include "document/page_input_host.h"
#include "document/page_object.h"

namespace {

// Turns presses on the self-drawn bar, and drags that follow them, into a new first line for the
// text scroller. ParagraphScrollClick clears the pressed flags, finds the part under the point,
// and returns TRUE when a drag is to follow. ParagraphScrollDrag then sets the first line from the
// pointer's height. Without a text scroller both return FALSE and do nothing.
constexpr int kBarWidth = 15;
constexpr uintptr_t kArrowTimer = 200;
constexpr UINT kArrowFirstDelayMs = 200;

}  // namespace

BOOL CPageObject::ParagraphScrollClick(int x, int y, CPageInputHost* main) {
  if (!m_pTextScroller) return FALSE;
  CTextScrollerPart& scroller = *m_pTextScroller;
  scroller.m_bUpPressed = scroller.m_bDownPressed = FALSE;
  scroller.m_bPageUpPressed = scroller.m_bPageDownPressed = scroller.m_bThumbPressed = FALSE;
  const RECT box = DrawRect();
  auto invalidate = [&] {
    if (main) main->InvalidateRect(m_rect, TRUE);
  };
  // The point (-1, -1) ends a press: the flags are already cleared, so the redraw shows the parts
  // released.
  if (x == -1 && y == -1) {
    m_bTextDrag = 0;
    invalidate();
    return FALSE;
  }
  const int rx = x - box.left, ry = y - box.top;
  const int w = box.Width(), h = box.Height();
  BOOL drag = FALSE;
  // Left of the bar the text itself is grabbed: in a box 200 wide, rx up to 185 is text and 186
  // begins the bar.
  if (rx <= w - kBarWidth) {
    scroller.m_bThumbPressed = TRUE;
    m_bTextDrag = 1;
    drag = TRUE;
  } else if (ry < kBarWidth || ry > h - kBarWidth) {
    const bool up = ry < kBarWidth;
    (up ? scroller.m_bUpPressed : scroller.m_bDownPressed) = TRUE;
    scroller.m_nFirstLine += up ? -1 : 1;
    if (main) main->SetTimer(kArrowTimer, kArrowFirstDelayMs);
  } else {
    // The thumb as drawn, in page coordinates like the point.
    const int thumbTop = scroller.m_rcThumb.top - box.top, thumbBottom = scroller.m_rcThumb.bottom - box.top;
    if (ry > thumbTop && ry < thumbBottom) {
      scroller.m_bThumbPressed = TRUE;
      drag = TRUE;
    } else if (ry <= thumbTop) {
      scroller.PageUp();
      scroller.m_bPageUpPressed = TRUE;
    } else {
      scroller.PageDown();
      scroller.m_bPageDownPressed = TRUE;
    }
  }
  invalidate();
  return drag;
}

BOOL CPageObject::ParagraphScrollDrag(int x, int y, CPageInputHost* main) {
  if (!m_pTextScroller) return FALSE;
  const int line = m_pTextScroller->LineAt(y + m_nDrawDy - m_rect.top);
  // Moves within one line change nothing, so they cause no repaint.
  if (line == m_pTextScroller->m_nFirstLine) return FALSE;
  m_pTextScroller->m_nFirstLine = line;
  if (main) main->InvalidateRect(m_rect, TRUE);
  return TRUE;
}
