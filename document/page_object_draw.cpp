// Drawing an object: the routine its type asks for, into the page's composing DC.
#include "document/page_object.h"
#include "document/page_object_types.h"
#include "platform/drawing/dc.h"

namespace {

ObjectPathExpander g_pathExpander;

}  // namespace

void SetObjectPathExpander(ObjectPathExpander expander) { g_pathExpander = std::move(expander); }

std::string ExpandObjectPath(const std::string& text) { return g_pathExpander ? g_pathExpander(text) : text; }

RECT CPageObject::DrawRect() const {
  return RECT{m_rect.left + m_nDrawDx, m_rect.top + m_nDrawDy, m_rect.right + m_nDrawDx,
              m_rect.bottom + m_nDrawDy};
}

void CPageObject::Draw(CDC* pDC, CDC* pClipDC) {
  // A plug-in draws itself whatever its visibility.
  if (m_nType == OBJ_PLUGIN) {
    DrawPlugin(pDC);
    return;
  }
  RECT r = DrawRect();
  // A Line's end points may run backwards.
  if (r.left > r.right) std::swap(r.left, r.right);
  if (r.top > r.bottom) std::swap(r.top, r.bottom);
  if (!(pClipDC ? pClipDC : pDC)->RectVisible(r)) return;
  if (m_bHidden || !m_bRender) return;
  switch (m_nType) {
    case OBJ_TEXT:
      if (m_nExtra1)
        DrawEffectText(pDC);
      else
        DrawPlainText(pDC);
      break;
    case OBJ_RECTANGLE: DrawRectangle(pDC); break;
    case OBJ_BITMAP: DrawBitmap(pDC); break;
    case OBJ_IMAGE_BUTTON: DrawImageButton(pDC); break;
    case OBJ_LINE: DrawLine(pDC); break;
    case OBJ_CIRCLE: DrawEllipse(pDC); break;
    case OBJ_TEXT_BUTTON: DrawTextButton(pDC); break;
    case OBJ_VIDEO: DrawVideoStill(pDC); break;
    case OBJ_POLYGON: DrawPolygon(pDC); break;
    case OBJ_METAFILE: DrawMetafile(pDC); break;
    case OBJ_PARAGRAPH: DrawParagraph(pDC); break;
    case OBJ_ANIMATED_GIF: DrawGif(pDC); break;
    case OBJ_MATRIX: DrawMatrix(pDC); break;
    case OBJ_EFFECT: DrawEffect(pDC); break;
    case OBJ_INPUT: DrawInput(pDC); break;
    case OBJ_HOSTED_PROGRAM: DrawAppPlaceholder(pDC); break;
    default: break;  // child windows paint themselves; hot spots, groups, scripts draw nothing
  }
}
