// The inside of a device context, shared by the files that implement its operations.
#pragma once
#include <QImage>
#include <QRegion>
#include <QVarLengthArray>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/drawing/dc.h"
#include "platform/drawing/drawing_qt.h"

enum class DcKind { None, Memory, Screen, Printer, Window };

class QPainter;
struct PrinterJob;

struct DcState {
  CPen pen;
  CBrush brush;
  CFont font;
  CBitmap bitmap;  // memory DCs: the selected bitmap
  CPalette palette = CPalette::Stock(DEFAULT_PALETTE);
  COLORREF textColor = RGB(0, 0, 0);
  COLORREF bkColor = RGB(255, 255, 255);
  int bkMode = OPAQUE;
  int stretchMode = BLACKONWHITE;
  UINT textAlign = TA_LEFT | TA_TOP;
  int polyFillMode = ALTERNATE;
  int mapMode = MM_TEXT;
  POINT windowOrg;
  POINT viewportOrg;
  POINT current;
  bool hasClip = false;
  QRegion clip;  // device coordinates
};

struct DcImpl {
  DcKind kind = DcKind::None;
  int rasterCaps = 0;
  int technology = DT_RASDISPLAY;
  int dpiX = 96;
  int dpiY = 96;
  std::shared_ptr<DrawingSurface> page;  // printer DCs of one page surface
  // Printer DCs of a print job: the page's size in device pixels, and while the document is open
  // the painter that draws on the printer (raster operations draw nothing there).
  std::shared_ptr<PrinterJob> job;
  QSize jobPage;
  QPainter* painter = nullptr;
  QImage* windowImage = nullptr;          // window DCs: the window's paint buffer
  std::optional<QRegion> systemClip;      // paint DCs: the part being painted, whatever the clip region
  DcState st;
  std::vector<DcState> saved;

  // The surface drawn into, or null (screen DCs, an invalid DC).
  QImage* Target();
  const QImage* Target() const { return const_cast<DcImpl*>(this)->Target(); }
  // Text and pictures can be drawn: into a surface, or through the printer's painter.
  bool CanDraw() const { return Target() || painter; }
  bool Monochrome() const;
  // The pixels that may be drawn: the surface less what the clip region leaves out.
  QRegion DeviceClip() const;
  // f(rect) for each rectangle of DeviceClip; a clip of one rectangle (or none) needs no region
  // arithmetic, which would allocate on every drawing call.
  template <typename F>
  void ForEachClipRect(F f) const {
    QRect box;
    if (!SimpleClip(box)) {
      for (const QRect& r : DeviceClip()) f(r);
    } else if (!box.isEmpty()) {
      f(box);
    }
  }
  // Whether DeviceClip is box (possibly empty), without a system clip or a clip of several rectangles.
  bool SimpleClip(QRect& box) const;
  // Coordinates far beyond any surface are held at +-2^29, so that sizes computed from them fit.
  POINT ToDevice(POINT p) const {
    return {Hold(int64_t(p.x) - st.windowOrg.x + st.viewportOrg.x), Hold(int64_t(p.y) - st.windowOrg.y + st.viewportOrg.y)};
  }
  POINT ToLogical(POINT p) const {
    return {Hold(int64_t(p.x) + st.windowOrg.x - st.viewportOrg.x), Hold(int64_t(p.y) + st.windowOrg.y - st.viewportOrg.y)};
  }
  static LONG Hold(int64_t v) { return LONG(std::clamp<int64_t>(v, -(int64_t(1) << 29), int64_t(1) << 29)); }
  // The bounding box of DeviceClip.
  QRect ClipBox() const {
    QRect box;
    return SimpleClip(box) ? box : DeviceClip().boundingRect();
  }
  // A colour as stored in the surface (black or white on a monochrome one).
  QRgb StoredPixel(COLORREF c) const;
};

// Writes spans and pixels into a DC's surface within its clip.
class PixelWriter {
 public:
  PixelWriter(QImage& image, const DcImpl& dc);  // within the DC's clip
  PixelWriter(QImage& image, const QRegion& clip);
  void Span(int y, int x0, int x1, QRgb pixel) {
    if (m_rects.size() == 1) {  // the usual case: one clip rectangle
      if (y < m_box.top || y >= m_box.bottom) return;
      const int a = std::max(x0, int(m_box.left)), b = std::min(x1, int(m_box.right));
      if (a < b) std::fill_n(Row(y) + a, b - a, pixel);
      return;
    }
    SpanInRects(y, x0, x1, pixel);
  }
  void Pixel(int x, int y, QRgb pixel) {
    if (m_rects.size() == 1) {
      if (x >= m_box.left && x < m_box.right && y >= m_box.top && y < m_box.bottom) Row(y)[x] = pixel;
      return;
    }
    SpanInRects(y, x, x + 1, pixel);
  }
  void InvertPixel(int x, int y);
  void Fill(const QRect& rect, QRgb pixel);
  // The bounding box of the clip (right and bottom exclusive), for scan conversion.
  const RECT& Bounds() const { return m_box; }

 private:
  QRgb* Row(int y) { return reinterpret_cast<QRgb*>(m_bits + y * m_bytesPerLine); }
  void SpanInRects(int y, int x0, int x1, QRgb pixel);
  void SetRects(const QRegion& clip);
  void SetBox(const QRect& box);

  uchar* m_bits;  // taken once: each scanLine call would check whether the image is shared
  qsizetype m_bytesPerLine;
  QVarLengthArray<QRect, 4> m_rects;
  RECT m_box{};
};
