// The inside of a device context, shared by the files that implement its operations.
#pragma once
#include <QImage>
#include <QRegion>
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
  // Coordinates far beyond any surface are held at +-2^29, so that sizes computed from them fit.
  POINT ToDevice(POINT p) const {
    return {Hold(int64_t(p.x) - st.windowOrg.x + st.viewportOrg.x), Hold(int64_t(p.y) - st.windowOrg.y + st.viewportOrg.y)};
  }
  POINT ToLogical(POINT p) const {
    return {Hold(int64_t(p.x) + st.windowOrg.x - st.viewportOrg.x), Hold(int64_t(p.y) + st.windowOrg.y - st.viewportOrg.y)};
  }
  static LONG Hold(int64_t v) { return LONG(std::clamp<int64_t>(v, -(int64_t(1) << 29), int64_t(1) << 29)); }
  // The bounding box of DeviceClip, for scan conversion.
  RECT ClipBounds() const {
    QRect b = DeviceClip().boundingRect();
    return b.isEmpty() ? RECT{} : RECT{b.left(), b.top(), b.right() + 1, b.bottom() + 1};
  }
  // A colour as stored in the surface (black or white on a monochrome one).
  QRgb StoredPixel(COLORREF c) const;
};

// Writes spans and pixels into a surface within a clip region.
class PixelWriter {
 public:
  PixelWriter(QImage& image, const QRegion& clip);
  void Span(int y, int x0, int x1, QRgb pixel);
  void Pixel(int x, int y, QRgb pixel) { Span(y, x, x + 1, pixel); }
  void InvertPixel(int x, int y);
  void Fill(const QRect& rect, QRgb pixel);

 private:
  QRgb* Row(int y) { return reinterpret_cast<QRgb*>(m_bits + y * m_bytesPerLine); }

  uchar* m_bits;  // taken once: each scanLine call would check whether the image is shared
  qsizetype m_bytesPerLine;
  std::vector<QRect> m_rects;
};
