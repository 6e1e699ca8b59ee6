// Texts on the page: plain text, text with smoothed edges (drawn at twice the size and reduced
// over the background) and text buttons. Plain and effects text set the object's rectangle from
// the lines they lay out.
#include <algorithm>
#include <cstdint>

#include "document/dib_section.h"
#include "document/page_object.h"
#include "document/text_lines.h"
#include "imaging/img_rgb_buffer.h"
#include "platform/drawing/dc.h"
#include "platform/system_metrics.h"

namespace {

// States other than 1 and 2 take m_clrColor1.
COLORREF StateColour(const CPageObject& o) {
  return o.m_nState == 1 ? o.m_clrColor2 : o.m_nState == 2 ? o.m_clrColor3 : o.m_clrColor1;
}

// The alignment decides what the x given to TextOut means: the text's centre, right end or left
// end. Callers must choose x to match.
UINT AlignOf(int param) { return param == 1 ? TA_CENTER : param == 2 ? TA_RIGHT : TA_LEFT; }

CFont MakeFont(const LOGFONT& lf) {
  CFont font;
  font.CreateFontIndirect(&lf);
  return font;
}

}  // namespace

// Draws first and stores the measured size in m_rect afterwards, so centred and right-aligned
// lines are placed by the width m_rect had before this draw. Empty text leaves the rectangle
// unchanged.
void CPageObject::DrawPlainText(CDC* pDC) {
  if (m_strContent.empty()) return;
  const RECT r = DrawRect();
  const int saved = pDC->SaveDC();
  pDC->SelectObject(MakeFont(m_logFont));
  pDC->SetBkMode(TRANSPARENT);
  pDC->SetTextAlign(AlignOf(m_nParam1) | TA_TOP);
  pDC->SetTextColor(StateColour(*this));
  // Serves only the final height; the rows are placed by each line's own extent.
  const int lineHeight = pDC->GetTextExtent(m_strContent).cy;
  const std::vector<std::string> lines = SplitTextLines(m_strContent, true);
  int widest = 0;
  for (size_t d = 0; d < lines.size(); ++d) {
    const SIZE e = pDC->GetTextExtent(lines[d]);
    widest = std::max(widest, static_cast<int>(e.cx));
    // With m_nParam4 at 1 the object keeps its width and DrawText aligns and clips each line
    // within it. DrawText expects left and top alignment in the DC, hence the reset.
    if (m_nParam4 == 1) {
      pDC->SetTextAlign(TA_LEFT | TA_TOP);
      const int top = m_rect.top + m_nDrawDy + static_cast<int>(d) * e.cy;
      RECT band{r.left, top, r.right, top + e.cy};
      const UINT across = m_nParam1 == 1 ? DT_CENTER : m_nParam1 == 2 ? DT_RIGHT : DT_LEFT;
      pDC->DrawText(lines[d], &band, DT_SINGLELINE | DT_VCENTER | across);
    } else {
      const int x = m_nParam1 == 1 ? r.left + (m_rect.right - m_rect.left) / 2 : m_nParam1 == 2 ? r.right : r.left;
      pDC->TextOut(x, r.top + static_cast<int>(d) * e.cy, lines[d]);
    }
  }
  pDC->RestoreDC(saved);
  // m_rect leaves out the drawing offset, so the new edges are reckoned from m_rect and not from
  // r.
  if (m_nParam4 != 1) m_rect.right = m_rect.left + widest;
  const int height = static_cast<int>(lines.size()) * lineHeight;
  // Three lines of 16 give 48; a height of 0 becomes 10, so the object does not collapse.
  m_rect.bottom = m_rect.top + (height == 0 ? 10 : height);
}

// Measures at double size, sets m_rect, grabs the background, draws black on white in a memory
// bitmap, then reduces that over the background. The rectangle is set before the bitmaps are made,
// so it holds even when one of them fails.
void CPageObject::DrawEffectText(CDC* pDC) {
  if (m_strContent.empty()) return;
  LOGFONT lf = m_logFont;
  // Doubled in 64 bits and clamped, so an extreme height cannot overflow. The sign is kept: -12
  // becomes -24.
  lf.lfHeight = static_cast<LONG>(std::clamp<int64_t>(int64_t(lf.lfHeight) * 2, INT32_MIN, INT32_MAX));
  const COLORREF colour = StateColour(*this);
  CDC memory;
  if (!memory.CreateCompatibleDC(pDC)) return;
  memory.SelectObject(MakeFont(lf));
  memory.SetBkMode(TRANSPARENT);
  memory.SetTextAlign(AlignOf(m_nParam1) | TA_TOP);
  const std::vector<std::string> lines = SplitTextLines(m_strContent, true);
  std::vector<int> heights;
  int64_t totalHeight = 0;
  int widest = 0;
  for (const std::string& line : lines) {
    SIZE e = memory.GetTextExtent(line);
    heights.push_back(e.cy);
    // A line measured as 0 high still adds a normal line's height to the total.
    if (e.cy == 0) e.cy = memory.GetTextExtent("Mj").cy;
    totalHeight += e.cy;
    widest = std::max(widest, static_cast<int>(e.cx));
  }
  // Back to page size with 2 pixels to spare: a widest line of 101 gives 52.
  const int cx = widest / 2 + 2;
  // The cap keeps 2 * cy, used below, within an int.
  const int cy = static_cast<int>(std::min<int64_t>(totalHeight / 2 + 2, INT32_MAX / 4));
  if (m_nParam4 != 1) m_rect.right = m_rect.left + cx;
  m_rect.bottom = m_rect.top + cy;
  // The double-size bitmap must be one the player could hold.
  if (uint64_t(cx) * uint64_t(cy) * 16 > kImgMaxBufferBytes) return;
  // The free width, which is 0 unless m_nParam4 is 1, as the right edge was otherwise just set
  // from cx. A width of 200 with cx 120 leaves 80: right-aligned text moves by 80, centred text by
  // 40.
  const int span = m_rect.right - cx - m_rect.left;
  const int offset = m_nParam1 == 2 ? span : m_nParam1 == 1 ? span / 2 : 0;
  const RECT r = DrawRect();
  const int x = r.left + offset, y = r.top;

  CDIBSection background, result, large;
  background.GrabFromDC(pDC, x, y, cx, cy);
  result.Create(cx, cy);
  CBitmap bitmap;
  if (!bitmap.CreateCompatibleBitmap(pDC, 2 * cx, 2 * cy)) return;
  CBitmap previous = memory.SelectObject(bitmap);
  memory.FillSolidRect(RECT{0, 0, 2 * cx, 2 * cy}, RGB(255, 255, 255));
  memory.SetTextColor(RGB(0, 0, 0));
  // In double-size units, where the bitmap is 2 * cx wide and cx is its middle.
  const int textX = m_nParam1 == 1 ? cx : m_nParam1 == 2 ? 2 * cx : 0;
  for (size_t d = 0; d < lines.size(); ++d) memory.TextOut(textX, static_cast<int>(d) * heights[d], lines[d]);
  // The bitmap leaves the memory DC before its pixels are read, since GDI wants it unselected for
  // that.
  memory.SelectObject(previous);
  if (!large.FromBitmap(bitmap, &memory) || background.IsEmpty()) return;

  // Each result pixel averages its 2 x 2 samples: background where the sample is white, the
  // text colour elsewhere. Buffers are bottom-up, blue, green, red.
  const BYTE ink[3] = {GetBValue(colour), GetGValue(colour), GetRValue(colour)};
  const size_t largeStride = size_t(2) * cx * 4, stride = size_t(cx) * 4;
  for (int row = 0; row < cy; ++row) {
    const BYTE* back = background.GetBits() + size_t(cy - 1 - row) * stride;
    BYTE* out = result.GetBits() + size_t(cy - 1 - row) * stride;
    const BYTE* upper = large.GetBits() + size_t(2 * cy - 1 - 2 * row) * largeStride;
    const BYTE* lower = large.GetBits() + size_t(2 * cy - 2 - 2 * row) * largeStride;
    for (int column = 0; column < cx; ++column) {
      const BYTE* samples[4] = {upper + 8 * column, upper + 8 * column + 4, lower + 8 * column,
                                lower + 8 * column + 4};
      for (int c = 0; c < 3; ++c) {
        int sum = 0;
        for (const BYTE* s : samples) {
          // Only near-white samples count as background, so grey edge pixels from font smoothing
          // count as ink.
          const bool blank = s[0] > 250 && s[1] > 250 && s[2] > 250;
          sum += blank ? back[4 * column + c] : ink[c];
        }
        // One ink sample of 0 and three background samples of 200 give 600 / 4 = 150.
        out[4 * column + c] = static_cast<BYTE>(sum / 4);
      }
    }
  }
  result.Draw(pDC, x, y);
}

// m_nParam2 at 1 gives a flat item with its text at the left, other values a push button. The
// one-pixel ring between outer and r is for the black frame of states 1 and 2.
void CPageObject::DrawTextButton(CDC* pDC) {
  const RECT outer = DrawRect();
  RECT r{outer.left + 1, outer.top + 1, outer.right - 1, outer.bottom - 1};
  RECT inner = r;
  const int saved = pDC->SaveDC();
  pDC->SetBkMode(TRANSPARENT);
  pDC->SetTextAlign(TA_LEFT | TA_TOP);
  LOGFONT lf = m_logFont;
  // With m_nParam1 at 0 the object's own font is passed over for a fixed one.
  if (!m_nParam1) {
    lf = LOGFONT{};
    lf.lfHeight = 10;
    lf.lfWeight = 400;
    lf.lfPitchAndFamily = 0x20;
    SetFaceName(lf, "MS Sans Serif");
  }
  pDC->SelectObject(MakeFont(lf));
  if (m_nParam2 == 1) {
    if (m_nState == 1 || m_nState == 2) {
      pDC->FillSolidRect(inner, m_clrColor3);
      pDC->SetTextColor(m_clrColor4);
    } else {
      pDC->SetTextColor(m_clrColor2);
    }
    // Only the text is indented; the highlight was filled from inner, which keeps the full width.
    r.left += 10;
    pDC->DrawText(m_strContent, &r, DT_SINGLELINE | DT_VCENTER);
  } else {
    inner.left += GetSystemMetrics(SM_CXEDGE);
    inner.right -= GetSystemMetrics(SM_CXEDGE);
    inner.top += GetSystemMetrics(SM_CYEDGE);
    inner.bottom -= GetSystemMetrics(SM_CYEDGE);
    pDC->DrawFrameControl(r, DFC_BUTTON, DFCS_BUTTONPUSH | (m_nState == 2 ? DFCS_PUSHED : 0));
    // Must follow DrawFrameControl: it covers the button's face and leaves just its edges.
    pDC->FillSolidRect(inner, m_clrColor1);
    if (m_nState == 1 || m_nState == 2) {
      pDC->SetTextColor(RGB(0, 0, 0));
      pDC->DrawFocusRect(RECT{r.left + 3, r.top + 3, r.right - 3, r.bottom - 3});
      pDC->FrameRect(outer, CBrush::Stock(BLACK_BRUSH));
    }
    // Only the label moves by a pixel when pushed; the frame and focus rectangle are already
    // drawn.
    if (m_nState == 2) {
      r.left += 1;
      r.right += 1;
      r.top += 1;
      r.bottom += 1;
    }
    pDC->SetTextColor(m_clrColor2);
    pDC->DrawText(m_strContent, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
  pDC->RestoreDC(saved);
}
