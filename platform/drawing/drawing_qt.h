// Qt side of the drawing layer, for code inside platform/ only (window painting, printing).
#pragma once
#include <QFont>
#include <QImage>
#include <QRegion>
#include <optional>

#include "platform/drawing/gdi_objects.h"
#include "platform/drawing/region.h"

class CDC;

// The pixels of a bitmap: always QImage::Format_RGB32; a monochrome bitmap holds only black and white.
struct DrawingSurface {
  QImage image;
  bool monochrome = false;
};

struct RegionData {
  QRegion region;
  bool created = false;
};

// A LOGFONT and, once text is drawn or measured with it, the Qt font it resolves to.
struct FontRealisation {
  QFont font;
  int ascent = 0;
  int descent = 0;
  int internalLeading = 0;
  int externalLeading = 0;
  int aveCharWidth = 0;
  int maxCharWidth = 0;
  unsigned generation = 0;  // of the font set it was realised in
};

struct FontData {
  LOGFONT logFont;
  std::optional<FontRealisation> realised;
};

// A new colour (or monochrome) surface, null when the size is not positive or too large. Black
// (white when monochrome) unless the caller is to set every pixel itself (cleared false).
std::shared_ptr<DrawingSurface> MakeSurface(int width, int height, bool monochrome, bool cleared = true);

// The face a LOGFONT resolves to, realised on first use. Needs a QGuiApplication.
const FontRealisation& RealiseFont(const CFont& font);
// The font set changed (a font file was added or removed): every font is realised anew.
void ForgetRealisedFonts();
// The installed family that draws a LOGFONT face name: the Windows faces that documents name are
// mapped to their metric-compatible faces here; an unknown face gives the default face.
QString ResolveFace(const char* faceName);

// The image that a device context draws into, or null when it has none.
QImage* DeviceImage(CDC& dc);

inline QRgb PixelFromColorRef(COLORREF c) {
  return qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
}
inline COLORREF ColorRefFromPixel(QRgb p) { return RGB(qRed(p), qGreen(p), qBlue(p)); }
