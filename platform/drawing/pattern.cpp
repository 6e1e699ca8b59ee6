// Pattern blits: the selected brush against the pixels.
#include "platform/drawing/dc.h"
#include "platform/drawing/dc_impl.h"

BOOL CDC::PatBlt(int x, int y, int width, int height, DWORD rop) {
  DcImpl& d = *m_impl;
  QImage* image = d.Target();
  if (!image || rop != PATINVERT) return FALSE;
  // A null brush counts as success and leaves the pixels alone.
  if (d.st.brush.IsNull()) return TRUE;
  // Corners are sorted before mapping, so negative extents work: x = 10 with width = -4 covers
  // columns 6 to 9.
  int x0 = std::min(x, x + width), x1 = std::max(x, x + width);
  int y0 = std::min(y, y + height), y1 = std::max(y, y + height);
  POINT a = d.ToDevice({x0, y0}), b = d.ToDevice({x1, y1});
  QRect area(a.x, a.y, b.x - a.x, b.y - a.y);
  const QRgb pattern = d.StoredPixel(d.st.brush.Color()) & 0xFFFFFFu;
  uchar* bits = image->bits();
  const qsizetype bytesPerLine = image->bytesPerLine();
  d.ForEachClipRect([&](const QRect& clip) {
    QRect part = clip.intersected(area);
    for (int row = part.top(); row <= part.bottom() && !part.isEmpty(); ++row) {
      QRgb* p = reinterpret_cast<QRgb*>(bits + row * bytesPerLine) + part.left();
      // Only the colour bits are XORed, so the same blit done twice restores them; alpha is forced
      // to opaque.
      for (int i = 0; i < part.width(); ++i) p[i] = 0xFF000000u | ((p[i] ^ pattern) & 0xFFFFFFu);
    }
  });
  return TRUE;
}
