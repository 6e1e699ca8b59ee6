// The shapes: rectangles with their borders, circles, polygons, lines and the placeholder of a
// hosted program. Each routine leaves the DC's selection and clip as it found them.
#include "document/page_object.h"
#include "platform/drawing/dc.h"
#include "platform/rect_ops.h"
#include "platform/system_metrics.h"

namespace {

// The fixed shades of raised and sunken edges; kWhite also outlines polygons whose m_nParam1 is 1
// or 2.
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kLight = 0xE0E0E0;
constexpr COLORREF kGrey = 0x808080;
constexpr COLORREF kDark = 0x404040;

// The four sides of an ellipse's outline, each drawn once more with one edge moved in.
void EllipseOutline(CDC& dc, const RECT& r) {
  // Ellipse fills as well as outlines, so the caller selects a hollow brush first to keep what
  // lies inside.
  dc.Ellipse(r);
  dc.Ellipse(r.left + 1, r.top, r.right, r.bottom);
  dc.Ellipse(r.left, r.top + 1, r.right, r.bottom);
  dc.Ellipse(r.left, r.top, r.right - 1, r.bottom);
  dc.Ellipse(r.left, r.top, r.right, r.bottom - 1);
}

}  // namespace

// The fill comes first and the border goes over it. m_nParam1 0 draws a single line in
// m_clrColor2, 1 a raised edge, 2 a sunken one; other values leave the bare fill.
void CPageObject::DrawRectangle(CDC* pDC) {
  const RECT r = DrawRect();
  pDC->FillSolidRect(r, m_clrColor1);
  const int saved = pDC->SaveDC();
  if (m_nParam1 == 0) {
    pDC->SelectObject(CPen(PS_SOLID, 1, m_clrColor2));
    pDC->MoveTo(r.left, r.top);
    pDC->LineTo(r.right, r.top);
    pDC->LineTo(r.right, r.bottom);
    pDC->LineTo(r.left, r.bottom);
    pDC->LineTo(r.left, r.top);
  } else if (m_nParam1 == 1 || m_nParam1 == 2) {
    const bool raised = m_nParam1 == 1;
    // In drawing order: inner left and top, inner right and bottom, outer left and top, outer
    // right and bottom.
    const COLORREF legs[4] = {raised ? kLight : kDark, raised ? kGrey : kLight, raised ? kWhite : kGrey,
                              raised ? kDark : kWhite};
    const RECT i = Inflated(r, -1);
    pDC->SelectObject(CPen(PS_SOLID, 1, legs[0]));
    pDC->MoveTo(i.left, i.bottom);
    pDC->LineTo(i.left, i.top);
    pDC->LineTo(i.right, i.top);
    pDC->SelectObject(CPen(PS_SOLID, 1, legs[1]));
    pDC->LineTo(i.right, i.bottom);
    // Runs on to r.left, not i.left, because the outer left side starts from the pen position this
    // leg leaves.
    pDC->LineTo(r.left, i.bottom);
    pDC->SelectObject(CPen(PS_SOLID, 1, legs[2]));
    pDC->LineTo(r.left, r.top);
    pDC->LineTo(r.right, r.top);
    pDC->SelectObject(CPen(PS_SOLID, 1, legs[3]));
    pDC->LineTo(r.right, r.bottom);
    pDC->LineTo(r.left, r.bottom);
  }
  pDC->RestoreDC(saved);
}

// For a raised or sunken edge the whole circle is drawn in the upper left colours, then its lower
// right half is drawn over. With other values of m_nParam1 than 0, 1 and 2 the outline takes the
// fill colour and does not stand out.
void CPageObject::DrawEllipse(CDC* pDC) {
  const RECT r = DrawRect();
  const CBrush fill(m_clrColor1);
  const int saved = pDC->SaveDC();
  pDC->SelectObject(fill);
  if (m_nParam1 == 1 || m_nParam1 == 2) {
    const bool raised = m_nParam1 == 1;
    const COLORREF pens[4] = {raised ? kWhite : kGrey, raised ? kLight : kDark, raised ? kDark : kWhite,
                              raised ? kGrey : kLight};
    const RECT inner = Inflated(r, -1);
    pDC->SelectObject(CPen(PS_SOLID, 1, pens[0]));
    pDC->SelectObject(CBrush::Stock(HOLLOW_BRUSH));
    EllipseOutline(*pDC, r);
    pDC->SelectObject(CPen(PS_SOLID, 1, pens[1]));
    pDC->SelectObject(fill);
    pDC->Ellipse(inner);
    // The lower right half again in the other pair of colours, within the clip there was.
    POINT triangle[3] = {{r.left, r.bottom}, {r.right, r.bottom}, {r.right, r.top}};
    // Clip regions are in device units, so the logical corners must be converted before the region
    // is built.
    pDC->LPtoDP(triangle, 3);
    CRgn half, clip;
    half.CreatePolygonRgn(triangle, 3, ALTERNATE);
    // GetClipRgn returns 1 only when the DC has a clip region; without one the triangle alone is
    // the clip.
    if (pDC->GetClipRgn(&clip) == 1) half.CombineRgn(&half, &clip, RGN_AND);
    pDC->SelectClipRgn(&half);
    pDC->SelectObject(CPen(PS_SOLID, 1, pens[2]));
    pDC->SelectObject(CBrush::Stock(HOLLOW_BRUSH));
    EllipseOutline(*pDC, r);
    pDC->SelectObject(CPen(PS_SOLID, 1, pens[3]));
    pDC->SelectObject(fill);
    pDC->Ellipse(inner);
  } else {
    pDC->SelectObject(CPen(PS_SOLID, 1, m_nParam1 == 0 ? m_clrColor2 : m_clrColor1));
    pDC->Ellipse(r);
  }
  // Also brings back the clip that the half region replaced.
  pDC->RestoreDC(saved);
}

void CPageObject::DrawPolygon(CDC* pDC) {
  if (m_points.empty()) return;
  const RECT r = DrawRect();
  const COLORREF pen = (m_nParam1 == 1 || m_nParam1 == 2) ? kWhite : m_nParam1 == 3 ? m_clrColor1 : m_clrColor2;
  // The points are relative to the object's top left corner and are moved in a copy, so m_points
  // stays as it is: (5, 3) in an object drawn at (100, 40) becomes (105, 43).
  std::vector<POINT> vertices(m_points);
  for (POINT& p : vertices) {
    p.x += r.left;
    p.y += r.top;
  }
  const int saved = pDC->SaveDC();
  pDC->SelectObject(CPen(PS_SOLID, 1, pen));
  pDC->SelectObject(CBrush(m_clrColor1));
  // Where the outline crosses itself, areas enclosed an even number of times stay unfilled.
  pDC->SetPolyFillMode(ALTERNATE);
  pDC->Polygon(vertices.data(), static_cast<int>(vertices.size()));
  pDC->RestoreDC(saved);
}

void CPageObject::DrawLine(CDC* pDC) {
  const RECT r = DrawRect();
  const int saved = pDC->SaveDC();
  pDC->SelectObject(CPen(PS_SOLID, 1, m_clrColor1));
  // Nonzero draws the diagonal from bottom left to top right, zero the one from top left to bottom
  // right. Draw puts only its own copy of the rectangle in order, so the edges here may still run
  // backwards.
  if (m_nParam2) {
    pDC->MoveTo(r.left, r.bottom - 1);
    pDC->LineTo(r.right - 1, r.top);
  } else {
    pDC->MoveTo(r.left, r.top);
    pDC->LineTo(r.right - 1, r.bottom - 1);
  }
  pDC->RestoreDC(saved);
}

void CPageObject::DrawAppPlaceholder(CDC* pDC) {
  if (m_bHidden) return;
  const RECT r = DrawRect();
  pDC->FillSolidRect(r, GetSysColor(COLOR_BTNFACE));
  // 0 or less draws no button edge, 1 a raised one, 2 or more a pushed one.
  if (m_nExtra3 > 0) pDC->DrawFrameControl(r, DFC_BUTTON, DFCS_BUTTONPUSH | (m_nExtra3 > 1 ? DFCS_PUSHED : 0));
  if (m_nOption2) {
    const int f = m_nOption3 ? GetSystemMetrics(SM_CXFRAME) : 2;
    const int g = m_nOption3 ? GetSystemMetrics(SM_CYFRAME) : 2;
    // A corner box as large as the scroll bar metrics plus the frame: with a 17 pixel bar and f at
    // 2 it starts 19 pixels left of r.right.
    RECT box{r.right - GetSystemMetrics(SM_CXVSCROLL) - f, r.bottom - GetSystemMetrics(SM_CYVSCROLL) - g,
             r.right, r.bottom};
    pDC->Draw3dRect(box, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
    // Only the right and bottom edges move in, so the second pass retraces the shadow and adds a
    // lighter line inside the highlight.
    box.right -= 1;
    box.bottom -= 1;
    pDC->Draw3dRect(box, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_3DLIGHT));
  }
}
