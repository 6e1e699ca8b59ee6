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

// The part of a width x height picture drawn at (x, y) that the DC can show, in the picture's own
// pixels; empty when none can.
RECT VisiblePart(const CDC& dc, int x, int y, int width, int height) {
  RECT clip;
  if (dc.GetClipBox(&clip) == RGN_ERROR) return RECT{};
  const long long left = std::max<long long>(clip.left, x), top = std::max<long long>(clip.top, y);
  const long long right = std::min<long long>(clip.right, static_cast<long long>(x) + width);
  const long long bottom = std::min<long long>(clip.bottom, static_cast<long long>(y) + height);
  if (right <= left || bottom <= top) return RECT{};
  return RECT{LONG(left - x), LONG(top - y), LONG(right - x), LONG(bottom - y)};
}

// The rows and columns of part out of a frame's packed DIB (bottom-up 8-bit rows), as a DIB of
// its own with the same colours.
std::vector<BYTE> DibPart(const std::vector<BYTE>& dib, const RECT& part) {
  const BITMAPINFOHEADER& whole = DibInfo(dib)->bmiHeader;
  const size_t headerBytes = sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD);
  const size_t wholeStride = (size_t(whole.biWidth) + 3) & ~size_t(3);
  const size_t width = size_t(part.right - part.left), height = size_t(part.bottom - part.top);
  const size_t stride = (width + 3) & ~size_t(3);
  std::vector<BYTE> out(headerBytes + stride * height, 0);
  std::memcpy(out.data(), dib.data(), headerBytes);
  BITMAPINFOHEADER& header = *reinterpret_cast<BITMAPINFOHEADER*>(out.data());
  header.biWidth = LONG(width);
  header.biHeight = LONG(height);
  header.biSizeImage = DWORD(stride * height);
  for (size_t row = 0; row < height; ++row) {
    // Row 0 of a bottom-up DIB is the picture's last line.
    const size_t fromLine = size_t(whole.biHeight) - 1 - (size_t(part.top) + row);
    const size_t toLine = height - 1 - row;
    std::memcpy(out.data() + headerBytes + toLine * stride,
                dib.data() + headerBytes + fromLine * wholeStride + size_t(part.left), width);
  }
  return out;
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

CBitmap CGifDecoder::CreateVisibleFrameBitmap(CDC& dc, int frame, GifFrameInfo& info, COLORREF color, BOOL writeKey,
                                              int x, int y, POINT& at) {
  at = POINT{x, y};
  if (!GetFrameInfo(frame, &info) || size_t(frame) >= m_frames.size()) return CBitmap();
  at = POINT{x + info.left, y + info.top};
  std::vector<BYTE>& dib = m_frames[size_t(frame)];
  const BITMAPINFOHEADER& size = DibInfo(dib)->bmiHeader;
  const RECT part = VisiblePart(dc, at.x, at.y, size.biWidth, size.biHeight);
  const bool whole = part == RECT{0, 0, size.biWidth, size.biHeight};
  if (whole) return CreateFrameBitmap(dc, frame, &info, color, writeKey);
  // Only what can show is made into a bitmap: a frame far larger than the page costs no more.
  if (writeKey && info.transparentIndex != 0xFFFF)
    *DibColor(dib, info.transparentIndex) = RGBQUAD{GetBValue(color), GetGValue(color), GetRValue(color), 0};
  if (part.right <= part.left) return CBitmap();
  at = POINT{at.x + part.left, at.y + part.top};
  const std::vector<BYTE> visible = DibPart(dib, part);
  const BITMAPINFO* bmi = DibInfo(visible);
  const BYTE* bits = visible.data() + sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD);
  return CreateDIBitmap(&dc, &bmi->bmiHeader, CBM_INIT, bits, bmi, DIB_RGB_COLORS);
}

void CGifDecoder::DrawFrame(CDC& dc, int x, int y, int frame, BOOL transparent, COLORREF key) {
  if (frame < 0 || frame >= GetFrameCount()) return;
  GifFrameInfo info;
  POINT at;
  CBitmap bitmap = CreateVisibleFrameBitmap(dc, frame, info, key, transparent && !m_bUseOwnKey, x, y, at);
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
    POINT previousAt;
    CBitmap previous = CreateVisibleFrameBitmap(dc, std::max(frame - 2, 0), before, 0, FALSE, x, y, previousAt);
    if (transparent)
      DrawTransparentBitmap(dc, previous, previousAt.x, previousAt.y, key);
    else if (!previous.IsNull())
      CopyBitmap(dc, previous, previousAt.x, previousAt.y);
  }
  if (transparent)
    DrawTransparentBitmap(dc, bitmap, at.x, at.y, key);
  else if (!bitmap.IsNull())
    CopyBitmap(dc, bitmap, at.x, at.y);
  m_nPrevDisposal = info.disposal;
}
