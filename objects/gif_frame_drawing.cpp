// Drawing a GIF frame: the frame's DIB as a bitmap, the previous frame's disposal, and the
// transparent copy that leaves out the key colour.
#include <algorithm>
#include <cstring>

#include "objects/gif_decoder.h"
#include "platform/drawing/dc.h"

namespace {

const BITMAPINFO* DibInfo(const std::vector<BYTE>& dib) { return reinterpret_cast<const BITMAPINFO*>(dib.data()); }

RGBQUAD* DibColor(std::vector<BYTE>& dib, size_t index) {
  return reinterpret_cast<RGBQUAD*>(dib.data() + sizeof(BITMAPINFOHEADER)) + index;
}

void CopyBitmap(CDC& dc, const CBitmap& bitmap, int x, int y) {
  CDC source;
  if (!source.CreateCompatibleDC(&dc)) return;
  source.SelectObject(bitmap);
  SIZE size = bitmap.GetSize();
  dc.BitBlt(x, y, size.cx, size.cy, &source, 0, 0, SRCCOPY);
}

}  // namespace

CBitmap CGifDecoder::CreateFrameBitmap(CDC& dc, int frame, GifFrameInfo* info, COLORREF color, BOOL writeKey) {
  GifFrameInfo own;
  if (!info) info = &own;
  if (!GetFrameInfo(frame, info) || size_t(frame) >= m_frames.size()) return CBitmap();
  std::vector<BYTE>& dib = m_frames[size_t(frame)];
  if (writeKey && info->transparentIndex != 0xFFFF)
    *DibColor(dib, info->transparentIndex) = RGBQUAD{GetBValue(color), GetGValue(color), GetRValue(color), 0};
  const BITMAPINFO* bmi = DibInfo(dib);
  const BYTE* bits = dib.data() + sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD);
  return CreateDIBitmap(&dc, &bmi->bmiHeader, CBM_INIT, bits, bmi, DIB_RGB_COLORS);
}

BOOL CGifDecoder::DrawTransparentBitmap(CDC& dc, const CBitmap& bitmap, int x, int y, COLORREF key) {
  const int caps = dc.GetDeviceCaps(RASTERCAPS);
  if (!(caps & RC_BITBLT) || !(caps & RC_BITMAP64) || bitmap.IsNull()) return FALSE;
  CDC source;
  if (!source.CreateCompatibleDC(&dc)) return FALSE;
  source.SelectObject(bitmap);
  SIZE size = bitmap.GetSize();
  // What the mask, its inverse and the three raster operations give: every pixel but the key's.
  return dc.TransparentBlt(x, y, size.cx, size.cy, &source, 0, 0, size.cx, size.cy, key);
}

void CGifDecoder::DrawFrame(CDC& dc, int x, int y, int frame, BOOL transparent, COLORREF key) {
  if (frame < 0 || frame >= GetFrameCount()) return;
  GifFrameInfo info;
  CBitmap bitmap = CreateFrameBitmap(dc, frame, &info, key, transparent && !m_bUseOwnKey);
  if (m_bUseOwnKey) {
    if (info.transparentIndex != 0xFFFF) {
      const RGBQUAD& q = *DibColor(m_frames[size_t(frame)], info.transparentIndex);
      key = RGB(q.rgbRed, q.rgbGreen, q.rgbBlue);
    }
    transparent = info.transparent;
  }
  if (frame == 0) m_nPrevDisposal = 0;
  if (m_nPrevDisposal == 8 && !transparent)
    dc.FillSolidRect(RECT{x, y, x + info.width, y + info.height}, GetBackgroundColor());
  if (m_nPrevDisposal == 12) {
    GifFrameInfo before;
    CBitmap previous = CreateFrameBitmap(dc, std::max(frame - 2, 0), &before, 0, FALSE);
    if (transparent)
      DrawTransparentBitmap(dc, previous, x + before.left, y + before.top, key);
    else if (!previous.IsNull())
      CopyBitmap(dc, previous, x + before.left, y + before.top);
  }
  if (transparent)
    DrawTransparentBitmap(dc, bitmap, x + info.left, y + info.top, key);
  else if (!bitmap.IsNull())
    CopyBitmap(dc, bitmap, x + info.left, y + info.top);
  m_nPrevDisposal = info.disposal;
}
