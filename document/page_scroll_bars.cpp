// Scroll-bar notifications reach the object whose bar window sent them.
#include "document/page.h"

void CPage::OnHScroll(const CScrollBarWnd* bar, int code) {
  for (const auto& object : m_objects)
    if (bar && object->m_pHScrollBar.get() == bar) object->OnHScroll(code);
}

void CPage::OnVScroll(const CScrollBarWnd* bar, int code) {
  for (const auto& object : m_objects)
    if (bar && object->m_pVScrollBar.get() == bar) object->OnVScroll(code);
}
