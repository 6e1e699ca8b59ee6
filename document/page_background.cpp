// The page's background: its colour, and its picture once or tiled, drawn from a device bitmap that
// is made on the first drawing and kept until the page is left.
#include <algorithm>

#include "document/page.h"
#include "imaging/img_lib.h"
#include "platform/app_message.h"
#include "platform/drawing/dc.h"
#include "script/script_text.h"

namespace {

bool IsPrinting(const CDC& dc) { return dc.GetDeviceCaps(TECHNOLOGY) == DT_RASPRINTER; }

bool EndsWithIgnoringCase(const std::string& text, const char* ending) {
  const std::string end = ending;
  return text.size() >= end.size() && AsciiLower(text.substr(text.size() - end.size())) == AsciiLower(end);
}

}  // namespace

void CPage::DrawBackground(CDC* pDC, CPage* firstPage) {
  if (!pDC) return;
  if (m_bFirstPageBackground && firstPage && firstPage != this)
    firstPage->PaintBackground(*pDC);
  else
    PaintBackground(*pDC);
}

void CPage::MakeBackgroundBitmap() {
  m_hBackgroundBitmap.DeleteObject();
  m_hBackgroundBitmap = ImgRgbToHbitmap(m_pBackground.data(), m_cxBackground, m_cyBackground, nullptr);
}

void CPage::DeleteBackgroundBitmap() { m_hBackgroundBitmap.DeleteObject(); }

void CPage::BlitBitmap(CDC& dc, const CBitmap& bitmap, const CPalette* palette, int x, int y) {
  CDC memory;
  if (!memory.CreateCompatibleDC(&dc)) return;
  memory.SetMapMode(dc.GetMapMode());
  CBitmap previous = memory.SelectObject(bitmap);
  if ((dc.GetDeviceCaps(RASTERCAPS) & RC_PALETTE) && palette) {
    dc.SelectPalette(*palette, FALSE);
    dc.RealizePalette();
  }
  const SIZE size = bitmap.GetSize();
  dc.BitBlt(x, y, size.cx, size.cy, &memory, 0, 0, SRCCOPY);
  memory.SelectObject(previous);
}

void CPage::PaintBackground(CDC& dc) {
  const int W = m_cxPage, H = m_cyPage;
  dc.FillSolidRect(RECT{0, 0, W, H}, m_clrBackground);
  const int w = m_cxBackground, h = m_cyBackground;
  // A picture with a zero side is no picture (and tiling it would never end).
  if (!m_bHasBackground || m_pBackground.empty() || w <= 0 || h <= 0) return;
  if (m_pBackground.size() < uint64_t(w) * uint64_t(h) * 3) return;
  const bool printing = IsPrinting(dc);
  if (!printing && m_hBackgroundBitmap.IsNull()) MakeBackgroundBitmap();
  auto place = [&](int x, int y) {
    if (printing)
      ImgDrawRgb(&dc, m_pBackground.data(), w, h, x, y, w, h);
    else
      BlitBitmap(dc, m_hBackgroundBitmap, nullptr, x, y);
  };
  if (m_bTile) {
    const int columns = (w + W + 1) / w, rows = (h + H + 1) / h;
    for (int i = 0; i < columns; ++i)
      for (int j = 0; j < rows; ++j) place(w * i, h * j);
    // What the last tiles drew beyond the page.
    dc.FillSolidRect(RECT{0, H + 1, W + 1, H + h}, 0xFFFFFF);
    dc.FillSolidRect(RECT{W + 1, 0, W + w, H + h}, 0xFFFFFF);
  } else if (printing) {
    ImgDrawRgb(&dc, m_pBackground.data(), w, h, 0, 0, W, H);
  } else {
    place(0, 0);
  }
}

BOOL CPage::LoadBackgroundImage(const std::string& fileName) {
  m_bHasBackground = FALSE;
  if (fileName.empty()) return FALSE;
  UINT w = 0, h = 0;
  CRgbBuffer picture;
  if (EndsWithIgnoringCase(fileName, ".jpg"))
    picture = ImgLoadJpegFile(fileName.c_str(), &w, &h);
  else if (EndsWithIgnoringCase(fileName, ".bmp"))
    picture = ImgLoadBmpFile(fileName.c_str(), &w, &h);
  if (picture.IsEmpty() || w == 0 || h == 0) {
    AfxMessageBox("Image Load Error");
    return FALSE;
  }
  const UINT W = static_cast<UINT>(std::max(m_cxPage, 0)), H = static_cast<UINT>(std::max(m_cyPage, 0));
  if (w > W || h > H) {
    // Cut from the top-left corner only when the picture covers the whole page.
    CRgbBuffer cut = ImgCropRgb(picture.Bytes(), w, h, 0, 0, W, H);
    if (!cut.IsEmpty()) {
      if (w > W && h > H) m_bTile = FALSE;
      picture = std::move(cut);
      w = W;
      h = H;
    }
  }
  m_pBackground.assign(picture.Bytes(), picture.Bytes() + picture.Size());
  m_cxBackground = static_cast<int>(w);
  m_cyBackground = static_cast<int>(h);
  MakeBackgroundBitmap();
  m_bHasBackground = TRUE;
  return TRUE;
}
