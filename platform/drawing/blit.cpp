// Blits between device contexts, and DIBs to and from devices and bitmaps.
#include <algorithm>
#include <cstring>

#include "platform/drawing/dc.h"
#include "platform/drawing/dc_impl.h"
#include "platform/drawing/printer_job.h"

namespace {

constexpr QRgb kWhite = 0xFFFFFFFFu;
constexpr QRgb kBlack = 0xFF000000u;

bool KnownRop(DWORD rop) { return rop == SRCCOPY || rop == SRCAND || rop == SRCPAINT || rop == NOTSRCCOPY; }

inline QRgb Combine(QRgb dst, QRgb src, DWORD rop) {
  switch (rop) {
    case SRCAND: return dst & src;
    case SRCPAINT: return dst | src;
    case NOTSRCCOPY: return kBlack | ~src;
    default: return src;
  }
}

// How the source's pixels turn into the destination's.
struct Conversion {
  enum Kind { Same, MonoToColour, ColourToMono } kind = Same;
  QRgb white = kWhite, black = kBlack;  // MonoToColour: the destination's background and text colours
  QRgb key = 0;                         // ColourToMono: the source's background colour
  QRgb operator()(QRgb s) const {
    switch (kind) {
      case MonoToColour: return (s & 0xFFFFFF) ? white : black;
      case ColourToMono: return ((s ^ key) & 0xFFFFFF) == 0 ? kWhite : kBlack;
      default: return s;
    }
  }
};

Conversion ConversionBetween(const DcImpl& dst, bool sourceMono, COLORREF sourceBk) {
  Conversion c;
  bool destMono = dst.Monochrome();
  if (sourceMono && !destMono) {
    c.kind = Conversion::MonoToColour;
    c.white = PixelFromColorRef(dst.st.bkColor);
    c.black = PixelFromColorRef(dst.st.textColor);
  } else if (!sourceMono && destMono) {
    c.kind = Conversion::ColourToMono;
    c.key = PixelFromColorRef(sourceBk);
  }
  return c;
}

// The pixels of the destination rectangle (device coordinates, w x h) each take the source pixel
// sample(i, j) returns for column i and row j of the rectangle; sample answers false to leave one.
template <typename Sample>
void Compose(DcImpl& dst, int x, int y, int w, int h, DWORD rop, Sample sample) {
  QImage& image = *dst.Target();
  uchar* bits = image.bits();  // once: scanLine would check for sharing on every row
  const qsizetype bytesPerLine = image.bytesPerLine();
  QRect area(x, y, int(DcImpl::Hold(w)), int(DcImpl::Hold(h)));
  dst.ForEachClipRect([&](const QRect& clip) {
    QRect part = clip.intersected(area);
    for (int row = part.top(); row <= part.bottom() && !part.isEmpty(); ++row) {
      QRgb* out = reinterpret_cast<QRgb*>(bits + row * bytesPerLine);
      for (int col = part.left(); col <= part.right(); ++col) {
        QRgb s;
        if (sample(col - x, row - y, s)) out[col] = Combine(out[col], s, rop);
      }
    }
  });
}

// How a stretched copy maps the destination's columns (or rows) to the source's: negative
// extents mirror (the rectangle runs from origin + extent to origin), and shrinking takes every
// source pixel of a destination pixel's span, which the stretch mode then combines.
struct StretchAxis {
  int dst, dstSize, src, srcSize;
  bool mirrored;
  StretchAxis(int d, int w, int s, int ws)
      : dst(w < 0 ? d + w : d), dstSize(w < 0 ? -w : w), src(ws < 0 ? s + ws : s), srcSize(ws < 0 ? -ws : ws),
        mirrored((w < 0) != (ws < 0)) {}
  bool Valid() const { return dstSize > 0 && srcSize > 0; }
  // The source span [first, last) of destination pixel i (0 <= i < dstSize), relative to src.
  void Span(int i, int& first, int& last) const {
    const int k = mirrored ? dstSize - 1 - i : i;
    first = int(qint64(k) * srcSize / dstSize);
    last = std::max(first + 1, int(qint64(k + 1) * srcSize / dstSize));
  }
};

// One destination pixel from the source pixels of its spans (pixel(x, y) gives the one at that
// offset from the source rectangle's corner, false for none): the first one (COLORONCOLOR,
// HALFTONE, or no shrinking), or all of them ANDed (BLACKONWHITE) or ORed (WHITEONBLACK).
template <typename Pixel>
bool StretchedPixel(const StretchAxis& ax, const StretchAxis& ay, int i, int j, int mode, Pixel pixel, QRgb& out) {
  int x0, x1, y0, y1;
  ax.Span(i, x0, x1);
  ay.Span(j, y0, y1);
  if (mode != BLACKONWHITE && mode != WHITEONBLACK) {
    x1 = x0 + 1;
    y1 = y0 + 1;
  }
  bool any = false;
  QRgb combined = mode == WHITEONBLACK ? kBlack : kWhite;
  for (int sy = y0; sy < y1; ++sy)
    for (int sx = x0; sx < x1; ++sx) {
      QRgb p;
      if (!pixel(sx, sy, p)) continue;
      combined = mode == WHITEONBLACK ? (combined | p) : (combined & p);
      any = true;
    }
  out = combined;
  return any;
}

// Source pixels outside the source surface are left out.
BOOL BlitFrom(DcImpl& dst, int x, int y, int w, int h, DcImpl& src, int xs, int ys, int ws, int hs,
              DWORD rop, const QRgb* key) {
  QImage* target = dst.Target();
  QImage* source = src.Target();
  const StretchAxis ax(x, w, xs, ws), ay(y, h, ys, hs);
  if (!target || !source || !ax.Valid() || !ay.Valid() || !KnownRop(rop)) return FALSE;
  POINT d = dst.ToDevice({ax.dst, ay.dst});
  POINT s = src.ToDevice({ax.src, ay.src});
  const bool plain = !ax.mirrored && !ay.mirrored && w == ws && h == hs;
  w = ax.dstSize;
  h = ay.dstSize;
  QImage copy;
  if (source == target) {  // overlapping copies read the pixels as they were
    copy = source->copy();
    source = &copy;
  }
  Conversion convert = ConversionBetween(dst, src.Monochrome(), src.st.bkColor);
  const int sw = source->width(), sh = source->height();
  if (plain && convert.kind == Conversion::Same && rop == SRCCOPY) {
    // Plain and key-colour copies: whole runs of the row.
    QRect area = QRect(d.x, d.y, int(DcImpl::Hold(w)), int(DcImpl::Hold(h))).intersected(QRect(d.x - s.x, d.y - s.y, sw, sh));
    // The bits of both surfaces are taken once per blit: scanLine checks for sharing on every row.
    uchar* outBits = target->bits();
    const uchar* inBits = source->constBits();
    const qsizetype outStride = target->bytesPerLine(), inStride = source->bytesPerLine();
    dst.ForEachClipRect([&](const QRect& clip) {
      QRect part = clip.intersected(area);
      if (part.isEmpty()) return;
      for (int row = part.top(); row <= part.bottom(); ++row) {
        const QRgb* in = reinterpret_cast<const QRgb*>(inBits + (row - d.y + s.y) * inStride) + part.left() - d.x + s.x;
        QRgb* out = reinterpret_cast<QRgb*>(outBits + row * outStride) + part.left();
        if (!key) {
          std::memcpy(out, in, size_t(part.width()) * 4);
          continue;
        }
        const QRgb k = *key & 0xFFFFFF;
        for (int i = 0, n = part.width(); i < n; ++i) out[i] = (in[i] & 0xFFFFFF) == k ? out[i] : in[i];
      }
    });
    return TRUE;
  }
  // Key-colour copies drop pixels and never combine them.
  const int mode = key ? COLORONCOLOR : dst.st.stretchMode;
  const uchar* inBits = source->constBits();
  const qsizetype inStride = source->bytesPerLine();
  Compose(dst, d.x, d.y, w, h, rop, [&](int i, int j, QRgb& out) {
    return StretchedPixel(ax, ay, i, j, mode, [&](int ox, int oy, QRgb& p) {
      const int sx = s.x + ox, sy = s.y + oy;
      if (sx < 0 || sy < 0 || sx >= sw || sy >= sh) return false;
      p = reinterpret_cast<const QRgb*>(inBits + sy * inStride)[sx];
      if (key && ((p ^ *key) & 0xFFFFFF) == 0) return false;
      p = convert(p);
      return true;
    }, out);
  });
  return TRUE;
}

// An uncompressed DIB of 24 or 32 bits seen as a top-down picture.
class DibSource {
 public:
  DibSource(const void* bits, const BITMAPINFO* info) {
    if (!bits || !info) return;
    const BITMAPINFOHEADER& h = info->bmiHeader;
    if (h.biCompression != BI_RGB || (h.biBitCount != 24 && h.biBitCount != 32) || h.biWidth <= 0 ||
        h.biHeight == 0 || h.biHeight == INT32_MIN)
      return;
    m_bits = static_cast<const uint8_t*>(bits);
    m_width = h.biWidth;
    m_height = h.biHeight < 0 ? -h.biHeight : h.biHeight;
    m_bottomUp = h.biHeight > 0;
    m_bytesPerPixel = h.biBitCount / 8;
    m_stride = ((qint64(m_width) * h.biBitCount + 31) / 32) * 4;
  }
  bool Valid() const { return m_bits != nullptr; }
  int Width() const { return m_width; }
  int Height() const { return m_height; }
  // The row in memory that holds picture row y.
  int StorageRow(int y) const { return m_bottomUp ? m_height - 1 - y : y; }
  bool BottomUp() const { return m_bottomUp; }
  // Pixel x of a row in memory, counted from the start of the bits given (firstRow rows in).
  QRgb Pixel(int storageRow, int firstRow, int x) const {
    const uint8_t* p = m_bits + (storageRow - firstRow) * m_stride + qint64(x) * m_bytesPerPixel;
    return qRgb(p[2], p[1], p[0]);
  }

 private:
  const uint8_t* m_bits = nullptr;
  int m_width = 0, m_height = 0, m_bytesPerPixel = 0;
  qint64 m_stride = 0;
  bool m_bottomUp = true;
};

// The picture row at the top of a source rectangle whose corner is (xSrc, ySrc) in GDI's sense.
int SourceTop(const DibSource& dib, int ySrc, int heightSrc) {
  return dib.BottomUp() ? dib.Height() - ySrc - heightSrc : ySrc;
}

int DrawDib(DcImpl& dst, int x, int y, int w, int h, const DibSource& dib, int xs, int top, int ws,
            int hs, UINT firstRow, UINT rows, DWORD rop, int mode) {
  if (dst.painter) {  // a print job: the source rectangle, scaled by the printer
    if (!dib.Valid() || w <= 0 || h <= 0 || ws <= 0 || hs <= 0 || rop != SRCCOPY) return 0;
    QImage part(ws, hs, QImage::Format_RGB32);
    part.fill(qRgb(255, 255, 255));
    for (int j = 0; j < hs; ++j) {
      int py = top + j, row = py >= 0 && py < dib.Height() ? dib.StorageRow(py) : -1;
      if (row < int(firstRow) || row >= int(firstRow + rows)) continue;
      for (int i = 0; i < ws; ++i)
        if (int px = xs + i; px >= 0 && px < dib.Width()) part.setPixel(i, j, dib.Pixel(row, int(firstRow), px));
    }
    POINT d = dst.ToDevice({x, y});
    PaintJobImage(*dst.painter, QRect(d.x, d.y, w, h), part);
    return 1;
  }
  const StretchAxis ax(x, w, xs, ws), ay(y, h, top, hs);
  if (!dst.Target() || !dib.Valid() || !ax.Valid() || !ay.Valid() || !KnownRop(rop)) return 0;
  POINT d = dst.ToDevice({ax.dst, ay.dst});
  bool mono = dst.Monochrome();
  Compose(dst, d.x, d.y, ax.dstSize, ay.dstSize, rop, [&](int i, int j, QRgb& out) {
    if (!StretchedPixel(ax, ay, i, j, mode, [&](int ox, int oy, QRgb& p) {
          const int px = ax.src + ox, py = ay.src + oy;
          if (px < 0 || py < 0 || px >= dib.Width() || py >= dib.Height()) return false;
          const int row = dib.StorageRow(py);
          if (row < int(firstRow) || row >= int(firstRow + rows)) return false;
          p = dib.Pixel(row, int(firstRow), px);
          return true;
        }, out))
      return false;
    if (mono) out = dst.StoredPixel(ColorRefFromPixel(out));
    return true;
  });
  return 1;
}

// An uncompressed 8-bit DIB of the surface's size into the surface. Its colour table holds biClrUsed
// entries (256 when 0); an index beyond the table gives black, as the table padded with black would.
__attribute__((optimize("no-tree-vectorize"))) bool CopyPaletteDib(DrawingSurface& surface, const void* bits, const BITMAPINFO& info, int width, int height) {
  const BITMAPINFOHEADER& h = info.bmiHeader;
  if (h.biCompression != BI_RGB || h.biWidth != width || (h.biHeight < 0 ? -h.biHeight : h.biHeight) != height)
    return false;
  const DWORD entries = h.biClrUsed == 0 || h.biClrUsed > 256 ? 256 : h.biClrUsed;
  QRgb table[256];
  std::fill_n(table, 256, kBlack);
  for (DWORD i = 0; i < entries; ++i) {
    const RGBQUAD& q = (&info.bmiColors[0])[i];
    table[i] = qRgb(q.rgbRed, q.rgbGreen, q.rgbBlue);
  }
  const qint64 stride = (qint64(width) + 3) & ~qint64(3);
  const auto* in = static_cast<const uint8_t*>(bits);
  uchar* first = surface.image.bits();
  const qsizetype bytesPerLine = surface.image.bytesPerLine();
  for (int y = 0; y < height; ++y) {
    const uint8_t* __restrict row = in + (h.biHeight > 0 ? height - 1 - y : y) * stride;
    QRgb* __restrict out = reinterpret_cast<QRgb*>(first + y * bytesPerLine);
    // Four indexes at a time, read as one word: the compiler's vector form of this loop is slower.
    int x = 0;
    for (; x + 4 <= width; x += 4) {
      uint32_t four;
      std::memcpy(&four, row + x, 4);
      out[x] = table[four & 0xFF];
      out[x + 1] = table[(four >> 8) & 0xFF];
      out[x + 2] = table[(four >> 16) & 0xFF];
      out[x + 3] = table[four >> 24];
    }
    for (; x < width; ++x) out[x] = table[row[x]];
  }
  return true;
}

}  // namespace

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, DWORD rop) {
  if (!source) return FALSE;
  return BlitFrom(*m_impl, x, y, width, height, *source->m_impl, xSrc, ySrc, width, height, rop, nullptr);
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, int widthSrc,
                     int heightSrc, DWORD rop) {
  if (!source) return FALSE;
  return BlitFrom(*m_impl, x, y, width, height, *source->m_impl, xSrc, ySrc, widthSrc, heightSrc, rop, nullptr);
}

BOOL CDC::TransparentBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc,
                         int widthSrc, int heightSrc, COLORREF key) {
  if (!source || source->m_impl->Monochrome()) return FALSE;
  QRgb keyPixel = PixelFromColorRef(key);
  return BlitFrom(*m_impl, x, y, width, height, *source->m_impl, xSrc, ySrc, widthSrc, heightSrc, SRCCOPY,
                  &keyPixel);
}

namespace {

// One row of pixels from red, green, blue triples, leaving those that equal key (red lowest) when
// keyed. Also built for wider vectors, used where the processor has them.
__attribute__((target_clones("avx2", "default"))) void PixelsFromRgb(const BYTE* __restrict in, QRgb* __restrict out,
                                                                       int n, bool keyed, uint32_t key) {
  for (int i = 0; i < n; ++i) {
    const uint32_t r = in[3 * i], g = in[3 * i + 1], b = in[3 * i + 2];
    const QRgb pixel = 0xFF000000u | (r << 16) | (g << 8) | b;
    out[i] = keyed && (r | (g << 8) | (b << 16)) == key ? out[i] : pixel;
  }
}

// One row of red, green, blue triples from pixels.
__attribute__((target_clones("avx2", "default"))) void RgbFromPixels(const QRgb* __restrict in, BYTE* __restrict out,
                                                                       int n) {
  for (int i = 0; i < n; ++i) {
    out[3 * i] = BYTE(in[i] >> 16);
    out[3 * i + 1] = BYTE(in[i] >> 8);
    out[3 * i + 2] = BYTE(in[i]);
  }
}

QImage* ColourSurface(const DcImpl& d) {
  QImage* image = const_cast<DcImpl&>(d).Target();
  return image && !d.painter && !d.Monochrome() ? image : nullptr;
}

}  // namespace

BOOL CDC::GetRgbPixels(int x, int y, int width, int height, BYTE* rgb) const {
  const QImage* image = ColourSurface(*m_impl);
  if (!image || !rgb || width <= 0 || height <= 0) return FALSE;
  const POINT p = m_impl->ToDevice({x, y});
  const QRect part = QRect(p.x, p.y, int(DcImpl::Hold(width)), int(DcImpl::Hold(height))).intersected(image->rect());
  if (part.isEmpty()) return TRUE;
  const uchar* first = image->constBits();
  const qsizetype bytesPerLine = image->bytesPerLine();
  for (int row = part.top(); row <= part.bottom(); ++row)
    RgbFromPixels(reinterpret_cast<const QRgb*>(first + row * bytesPerLine) + part.left(),
                  rgb + (size_t(row - p.y) * size_t(width) + size_t(part.left() - p.x)) * 3, part.width());
  return TRUE;
}

BOOL CDC::SetRgbPixels(int x, int y, int width, int height, const BYTE* rgb, const COLORREF* key) {
  QImage* image = ColourSurface(*m_impl);
  if (!image || !rgb || width <= 0 || height <= 0) return FALSE;
  const POINT p = m_impl->ToDevice({x, y});
  const QRect area(p.x, p.y, int(DcImpl::Hold(width)), int(DcImpl::Hold(height)));
  const uint32_t k = key ? *key & 0xFFFFFF : 0;  // a COLORREF's low bytes are red, green, blue
  uchar* first = image->bits();
  const qsizetype bytesPerLine = image->bytesPerLine();
  m_impl->ForEachClipRect([&](const QRect& clip) {
    const QRect part = clip.intersected(area);
    for (int row = part.top(); row <= part.bottom() && !part.isEmpty(); ++row)
      PixelsFromRgb(rgb + (size_t(row - p.y) * size_t(width) + size_t(part.left() - p.x)) * 3,
                    reinterpret_cast<QRgb*>(first + row * bytesPerLine) + part.left(), part.width(), key != nullptr, k);
  });
  return TRUE;
}

int CDC::StretchDIBits(int x, int y, int width, int height, int xSrc, int ySrc, int widthSrc, int heightSrc,
                       const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop) {
  DibSource dib(bits, info);
  if (usage != DIB_RGB_COLORS || !dib.Valid()) return 0;
  // A negative source height counts from the source rectangle's far edge: its top row is the same.
  const int rows = heightSrc < 0 ? -heightSrc : heightSrc;
  int top = SourceTop(dib, heightSrc < 0 ? ySrc + heightSrc : ySrc, rows);
  if (heightSrc < 0) top += rows;
  if (!DrawDib(*m_impl, x, y, width, height, dib, xSrc, top, widthSrc, heightSrc, 0, dib.Height(), rop,
               m_impl->st.stretchMode))
    return 0;
  return heightSrc;
}

int CDC::SetDIBitsToDevice(int x, int y, DWORD width, DWORD height, int xSrc, int ySrc, UINT startScan,
                           UINT scanLines, const void* bits, const BITMAPINFO* info, UINT usage) {
  DibSource dib(bits, info);
  if (usage != DIB_RGB_COLORS || !dib.Valid() || width > 0x7FFFFFFF || height > 0x7FFFFFFF) return 0;
  int w = int(width), h = int(height);
  int top = SourceTop(dib, ySrc, h);
  if (!DrawDib(*m_impl, x, y, w, h, dib, xSrc, top, w, h, startScan, scanLines, SRCCOPY, COLORONCOLOR)) return 0;
  return int(scanLines);
}

int GetDIBits(const CDC* dc, const CBitmap& bitmap, UINT startScan, UINT scanLines, void* bits,
              BITMAPINFO* info, UINT usage) {
  if (!dc || !dc->IsValid() || bitmap.IsNull() || !info || usage != DIB_RGB_COLORS) return 0;
  const DrawingSurface& surface = *bitmap.Surface();
  const QImage& image = surface.image;
  BITMAPINFOHEADER& h = info->bmiHeader;
  if (h.biBitCount == 0) {
    if (bits) return 0;
    h = BITMAPINFOHEADER{};
    h.biWidth = image.width();
    h.biHeight = image.height();
    h.biBitCount = surface.monochrome ? 1 : 32;
  }
  if (h.biCompression != BI_RGB || (h.biBitCount != 1 && h.biBitCount != 24 && h.biBitCount != 32)) return 0;
  if (h.biWidth == 0) h.biWidth = image.width();
  if (h.biHeight == 0) h.biHeight = image.height();
  if (h.biWidth < 0 || h.biHeight == INT32_MIN) return 0;
  const int width = h.biWidth, height = h.biHeight < 0 ? -h.biHeight : h.biHeight;
  const qint64 stride = ((qint64(width) * h.biBitCount + 31) / 32) * 4;
  h.biSize = sizeof(BITMAPINFOHEADER);
  h.biPlanes = 1;
  h.biSizeImage = DWORD(stride * height);
  if (h.biBitCount == 1) {
    info->bmiColors[0] = RGBQUAD{0, 0, 0, 0};
    (&info->bmiColors[0])[1] = RGBQUAD{255, 255, 255, 0};
  }
  if (!bits) return 1;
  auto* out = static_cast<uint8_t*>(bits);
  int copied = 0;
  const int w = std::min(width, image.width());
  for (UINT n = 0; n < scanLines; ++n) {
    int row = int(startScan + n);  // row in memory
    if (row >= height) break;
    int y = h.biHeight > 0 ? height - 1 - row : row;  // picture row
    if (y >= image.height()) continue;
    const QRgb* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    uint8_t* o = out + qint64(n) * stride;
    if (h.biBitCount == 1) {
      std::memset(o, 0, size_t(stride));
      for (int x = 0; x < w; ++x)
        if (qGray(in[x]) >= 128) o[x >> 3] |= uint8_t(0x80 >> (x & 7));
    } else {
      int bpp = h.biBitCount / 8;
      for (int x = 0; x < w; ++x) {
        o[x * bpp] = uint8_t(qBlue(in[x]));
        o[x * bpp + 1] = uint8_t(qGreen(in[x]));
        o[x * bpp + 2] = uint8_t(qRed(in[x]));
        if (bpp == 4) o[x * bpp + 3] = 0;
      }
    }
    ++copied;
  }
  return copied;
}

CBitmap CreateDIBitmap(const CDC* dc, const BITMAPINFOHEADER* header, DWORD init, const void* bits,
                       const BITMAPINFO* info, UINT usage) {
  if (!dc || !dc->IsValid() || !header || header->biWidth <= 0 || header->biHeight == 0 ||
      header->biHeight == INT32_MIN)
    return CBitmap();
  int height = header->biHeight < 0 ? -header->biHeight : header->biHeight;
  auto surface = MakeSurface(header->biWidth, height, false, !(init & CBM_INIT));
  if (!surface) return CBitmap();
  if ((init & CBM_INIT) && info && info->bmiHeader.biBitCount == 8) {
    if (usage != DIB_RGB_COLORS || !bits || !CopyPaletteDib(*surface, bits, *info, header->biWidth, height))
      return CBitmap();
  } else if (init & CBM_INIT) {
    DibSource dib(bits, info);
    if (usage != DIB_RGB_COLORS || !dib.Valid() || dib.Width() != header->biWidth || dib.Height() != height)
      return CBitmap();
    for (int y = 0; y < height; ++y) {
      QRgb* out = reinterpret_cast<QRgb*>(surface->image.scanLine(y));
      int row = dib.StorageRow(y);
      for (int x = 0; x < dib.Width(); ++x) out[x] = dib.Pixel(row, 0, x);
    }
  }
  return CBitmap(std::move(surface));
}
