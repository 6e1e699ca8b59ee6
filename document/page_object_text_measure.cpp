// The size of an object's text, and the rectangle that laying out a Text or Input object gives.
#include <algorithm>

#include "document/page_object.h"
#include "document/page_object_types.h"
#include "document/text_lines.h"
#include "platform/drawing/dc.h"

// The size is that of the content without wrapping to the frame: the widest line gives the width
// and the line heights are added up. Empty text measures zero.
SIZE CPageObject::MeasureText() {
  if (m_nType == OBJ_VIDEO && m_pVideo) return m_pVideo->GetVideoSize();
  if (m_nType != OBJ_TEXT) return SIZE{m_rect.Width(), m_rect.Height()};
  if (m_strContent.empty()) return SIZE{};
  CScreenDC screen;
  CFont font;
  font.CreateFontIndirect(&m_logFont);
  screen.SelectObject(font);
  SIZE size;
  for (const std::string& line : SplitTextLines(m_strContent, false)) {
    const SIZE e = screen.GetTextExtent(line);
    size.cx = std::max(size.cx, e.cx);
    size.cy += e.cy;
  }
  return size;
}

// Runs the same draw routine as painting would, against a memory DC, for its effect on m_rect.
// TRUE means that the frame really changed; FALSE also covers other object types and a DC that
// could not be made.
BOOL CPageObject::RecalcTextBounds() {
  if (m_nType != OBJ_TEXT && m_nType != OBJ_INPUT) return FALSE;
  CScreenDC screen;
  CDC memory;
  if (!screen.IsValid() || !memory.CreateCompatibleDC(&screen)) return FALSE;
  const RECT before = m_rect;
  if (m_nType == OBJ_INPUT)
    DrawInput(&memory);
  else if (m_nExtra1)
    DrawEffectText(&memory);
  else
    DrawPlainText(&memory);
  return !(m_rect == before);
}
