// The page's background: its colour, and its picture once or tiled, drawn from a device bitmap that
// is made on the first drawing and kept until the page is left.
#include <algorithm>
#include <optional>

#include "document/page.h"
#include "imaging/img_lib.h"
#include "platform/app_message.h"
#include "platform/ascii_case.h"
#include "platform/drawing/dc.h"

namespace {

bool IsPrinting(const CDC& dc) { return dc.GetDeviceCaps(TECHNOLOGY) == DT_RASPRINTER; }

// A bitmap selected into a memory DC once for all the places it is drawn at.
class CBitmapPlacer {
 public:
  CBitmapPlacer(CDC& dc, const CBitmap& bitmap) : m_dc(dc), m_size(bitmap.GetSize()) {
    if (!m_memory.CreateCompatibleDC(&dc)) return;
    m_memory.SetMapMode(dc.GetMapMode());
    m_previous = m_memory.SelectObject(bitmap);
    m_ready = true;
  }
  ~CBitmapPlacer() {
    if (m_ready) m_memory.SelectObject(m_previous);
  }
  CBitmapPlacer(const CBitmapPlacer&) = delete;
  CBitmapPlacer& operator=(const CBitmapPlacer&) = delete;

  bool Ready() const { return m_ready; }
  void Place(int x, int y) {
    if (m_ready) m_dc.BitBlt(x, y, m_size.cx, m_size.cy, &m_memory, 0, 0, SRCCOPY);
  }

 private:
  CDC& m_dc;
  CDC m_memory;
  CBitmap m_previous;
  SIZE m_size;
  bool m_ready = false;
};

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
  CBitmapPlacer placer(dc, bitmap);
  if (!placer.Ready()) return;
  if ((dc.GetDeviceCaps(RASTERCAPS) & RC_PALETTE) && palette) {
    dc.SelectPalette(*palette, FALSE);
    dc.RealizePalette();
  }
  placer.Place(x, y);
}

void CPage::PaintBackground(CDC& dc) {
  const int W = m_cxPage, H = m_cyPage;
  const int w = m_cxBackground, h = m_cyBackground;
  // A picture with a zero side is no picture (and tiling it would never end).
  const bool picture = m_bHasBackground && !m_pBackground.empty() && w > 0 && h > 0 &&
                       m_pBackground.size() >= uint64_t(w) * uint64_t(h) * 3;
  const bool printing = IsPrinting(dc);
  if (picture && !printing && m_hBackgroundBitmap.IsNull()) MakeBackgroundBitmap();
  const bool onScreen = picture && !printing && !m_hBackgroundBitmap.IsNull();
  // Tiles always cover the page, and so does a picture of the page's size or more: the colour
  // would only be painted over.
  if (!onScreen || (!m_bTile && (w < W || h < H))) dc.FillSolidRect(RECT{0, 0, W, H}, m_clrBackground);
  if (!picture || (!printing && !onScreen)) return;
  std::optional<CBitmapPlacer> placer;
  if (!printing) placer.emplace(dc, m_hBackgroundBitmap);
  auto place = [&](int x, int y) {
    if (printing)
      ImgDrawRgb(&dc, m_pBackground.data(), w, h, x, y, w, h);
    else
      placer->Place(x, y);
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
  if (EndsWithIgnoringAsciiCase(fileName, ".jpg"))
    picture = ImgLoadJpegFile(fileName.c_str(), &w, &h);
  else if (EndsWithIgnoringAsciiCase(fileName, ".bmp"))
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
