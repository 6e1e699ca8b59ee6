// The objects whose content a special module makes: paragraphs, input fields, GIF frames,
// metafiles, animated effects and plug-ins. Without the module's part they draw nothing.
#include <algorithm>

#include "document/page_object.h"
#include "platform/drawing/dc.h"

// The scroller is made on the first draw and kept, and it gets m_strContent only then; later draws
// renew its alignment, place and size but not its text. When MakeTextScroller returns nothing, the
// next draw tries again.
void CPageObject::DrawParagraph(CDC* pDC) {
  if (!m_pTextScroller) {
    m_pTextScroller = MakeTextScroller();
    if (!m_pTextScroller) return;
    m_pTextScroller->SetText(m_strContent);
  }
  const RECT r = DrawRect();
  const int saved = pDC->SaveDC();
  CFont font;
  font.CreateFontIndirect(&m_logFont);
  pDC->SelectObject(font);
  pDC->SetBkMode(TRANSPARENT);
  pDC->SetTextAlign(TA_LEFT | TA_TOP);
  pDC->SetTextColor(m_clrColor1);
  // The scroll bar the scroller draws takes the last 15 pixels.
  const RECT box{r.left, r.top, r.right - 15, r.bottom};
  // Values 1 to 3 pass through; others, such as 7, become 0.
  m_pTextScroller->SetAlign(m_nParam1 >= 1 && m_nParam1 <= 3 ? m_nParam1 : 0);
  m_pTextScroller->SetOrigin(box.left, box.top);
  m_pTextScroller->SetWidth(box.Width());
  m_pTextScroller->SetHeight(box.Height());
  m_pTextScroller->Draw(*pDC, m_nParam2);
  pDC->RestoreDC(saved);
}

// The field is made once and given its text then, but its settings go to it on every draw, so a
// changed colour or option shows at the next one.
void CPageObject::DrawInput(CDC* pDC) {
  if (!m_pEditField) {
    m_pEditField = MakeEditField(*this);
    if (!m_pEditField) return;
    m_pEditField->SetText(m_strContent);
  }
  EditFieldSettings settings;
  settings.text = m_clrColor1;
  settings.back = m_clrColor2;
  settings.border = m_clrColor3;
  settings.fillBack = m_nOption2;
  settings.borderStyle = m_nParam1;
  settings.inputType = m_nExtra3;
  settings.fixedWidth = m_nOption1;
  settings.scroll = m_nOption3;
  // For an input field these two members carry the password and clipboard settings, whatever their
  // names say.
  settings.password = m_bDragScroll;
  settings.clipboard = m_bUsePercent;
  m_pEditField->SetSettings(settings);
  const int saved = pDC->SaveDC();
  pDC->SetBkMode(TRANSPARENT);
  CFont font;
  font.CreateFontIndirect(&m_logFont);
  pDC->SelectObject(font);
  std::string text = m_pEditField->GetText();
  // A space stands in for empty text so that the measured height is still that of a line.
  if (text.empty()) text = " ";
  m_rect.bottom = m_rect.top + pDC->GetTextExtent(text).cy + 2;
  // The height must be in m_rect before the field is placed; the width is read back only after
  // drawing.
  m_pEditField->SetRect(DrawRect());
  m_pEditField->Draw(*pDC);
  pDC->RestoreDC(saved);
  if (!m_nOption1) m_rect.right = m_rect.left + m_pEditField->GetRect().Width();
}

void CPageObject::DrawGif(CDC* pDC) {
  if (!m_pGifDecoder || m_nParam1 <= 0) return;
  // The wrapped index is stored in the object: with m_nParam1 at 5, indexes 0 to 4 stand and 5
  // becomes 0.
  if (m_nParam2 >= m_nParam1) m_nParam2 = 0;
  const RECT r = DrawRect();
  m_pGifDecoder->SetUseOwnKey(m_nExtra2);
  m_pGifDecoder->DrawFrame(*pDC, r.left, r.top, m_nParam2, m_nOption1, m_clrColor1);
}

void CPageObject::DrawMetafile(CDC* pDC) {
  if (!m_pMetaFile) return;
  if (!m_pMetaFile->m_bPlayerMade) {
    m_pMetaFile->m_pPlayer = MakeMetaFilePart(*m_pMetaFile);
    // Set even when no player came back, so a failed attempt is not repeated at every draw.
    m_pMetaFile->m_bPlayerMade = true;
  }
  if (!m_pMetaFile->m_pPlayer) return;
  RECT r = DrawRect();
  // 1 swaps top and bottom, 2 swaps left and right, 3 does both.
  if (m_nParam2 == 1 || m_nParam2 == 3) std::swap(r.top, r.bottom);
  if (m_nParam2 == 2 || m_nParam2 == 3) std::swap(r.left, r.right);
  m_pMetaFile->m_pPlayer->Draw(*pDC, r);
}

// Colours, speeds and picture are handed over only when the effect is made; later draws just paint
// it.
void CPageObject::DrawEffect(CDC* pDC) {
  const RECT r = DrawRect();
  if (!m_pEffect) {
    m_pEffect = MakeEffect();
    if (!m_pEffect) return;
    m_pEffect->SetResolution(std::min<int>(r.Width(), m_nExtra3), std::min<int>(r.Height(), m_nExtra4));
    m_pEffect->SetColors(m_clrColor1, m_clrColor2);
    m_pEffect->SetColorMode(m_nParam4);
    std::array<int, 9> speeds;
    const uint32_t sources[3] = {m_clrColor3, static_cast<uint32_t>(m_nHoverMode), static_cast<uint32_t>(m_nPressMode)};
    // Three bytes come from each source, lowest first: 0x030201 gives 1, 2, 3, and the top byte is
    // ignored.
    for (int i = 0; i < 9; ++i) speeds[i] = (sources[i / 3] >> (8 * (i % 3))) & 0xFF;
    m_pEffect->SetSpeeds(speeds);
    if (!m_pImage.empty() && m_cxImage > 0 && m_cyImage > 0 &&
        m_pImage.size() >= uint64_t(m_cxImage) * uint64_t(m_cyImage) * 3)
      m_pEffect->SetPicture(m_pImage.data(), m_cxImage, m_cyImage);
    m_pEffect->Init(m_nParam1);
    m_pEffect->Step();
  }
  m_pEffect->Draw(*pDC, r.left, r.top, r.Width(), r.Height());
}

void CPageObject::DrawPlugin(CDC* pDC) {
  if (!m_pPlugin) return;
  RECT r = DrawRect();
  if (m_pPlugin->IsLoaded()) {
    m_pPlugin->Draw(*pDC, r.left, r.top, r.Width(), r.Height());
    return;
  }
  const int saved = pDC->SaveDC();
  pDC->SetTextColor(RGB(0, 0, 0));
  pDC->SetTextAlign(TA_LEFT | TA_TOP);
  pDC->SetBkMode(TRANSPARENT);
  pDC->DrawText("Can't find " + ExpandObjectPath(m_strContent), &r, DT_CENTER | DT_VCENTER | DT_WORDBREAK);
  pDC->RestoreDC(saved);
}
