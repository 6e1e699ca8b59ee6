/*
 * Creates and queries the drawing objects that a device context holds, and answers the fixed
 * system colours. Bitmap pixels come from MakeSurface, which applies the limits of
 * CBitmap::CanMake before it allocates. Pens and brushes store plain values, while fonts, bitmaps
 * and palettes point to shared data. Creating one of these again points it at new data, so earlier
 * copies keep what they had.
 */
#include "platform/drawing/gdi_objects.h"

#include <algorithm>
#include <cstring>

#include "platform/drawing/dc.h"
#include "platform/drawing/drawing_qt.h"

namespace {

// Largest side and pixel count of a surface: beyond them a bitmap is refused, as GDI refuses one it
// cannot allocate.
constexpr int kMaxSide = 32767;
// This limit bites well before both sides reach theirs: 32767 x 4096 passes, 32767 x 4097 does
// not. At four bytes a pixel it comes to 512 MB.
constexpr qint64 kMaxPixels = qint64(1) << 27;

QRgb Grey(int level) { return qRgb(level, level, level); }

}  // namespace

std::shared_ptr<DrawingSurface> MakeSurface(int width, int height, bool monochrome, bool cleared) {
  if (!CBitmap::CanMake(width, height)) return nullptr;
  auto surface = std::make_shared<DrawingSurface>();
  surface->image = QImage(width, height, QImage::Format_RGB32);
  // QImage reports a failed allocation by being null, so this is tested before the fill. With
  // cleared false the pixels are uninitialised, and the caller must write them all.
  if (surface->image.isNull()) return nullptr;
  if (cleared) surface->image.fill(monochrome ? Grey(255) : Grey(0));
  surface->monochrome = monochrome;
  return surface;
}

BOOL CPen::CreatePen(int style, int width, COLORREF color) {
  // Any style but PS_NULL becomes a solid pen. A width below 1 becomes 1, and the colour keeps
  // only its low 24 bits.
  m_nStyle = style == PS_NULL ? PS_NULL : PS_SOLID;
  m_nWidth = width < 1 ? 1 : width;
  m_color = color & 0xFFFFFF;
  return TRUE;
}

CPen CPen::Stock(int stockObject) {
  switch (stockObject) {
    case WHITE_PEN: return CPen(PS_SOLID, 1, RGB(255, 255, 255));
    case NULL_PEN: return CPen(PS_NULL, 1, 0);
    default: return CPen(PS_SOLID, 1, RGB(0, 0, 0));
  }
}

BOOL CBrush::CreateSolidBrush(COLORREF color) {
  m_color = color & 0xFFFFFF;
  m_bNull = false;
  return TRUE;
}

CBrush CBrush::Stock(int stockObject) {
  CBrush brush;
  switch (stockObject) {
    case LTGRAY_BRUSH: brush.CreateSolidBrush(RGB(192, 192, 192)); break;
    case GRAY_BRUSH: brush.CreateSolidBrush(RGB(128, 128, 128)); break;
    case DKGRAY_BRUSH: brush.CreateSolidBrush(RGB(64, 64, 64)); break;
    case BLACK_BRUSH: brush.CreateSolidBrush(RGB(0, 0, 0)); break;
    // Only the flag changes: Color() still answers white, so code that fills must ask IsNull
    // first.
    case NULL_BRUSH: brush.m_bNull = true; break;
    default: brush.CreateSolidBrush(RGB(255, 255, 255)); break;
  }
  return brush;
}

namespace {

// One FontData serves every default-constructed CFont, so the system font is realised once for all
// of them. Being built on first use, it is also ready for a CFont constructed during static
// initialisation. The positive height asks for a cell of 16 pixels.
const std::shared_ptr<FontData>& SystemFontData() {
  static const std::shared_ptr<FontData> data = [] {
    auto d = std::make_shared<FontData>();
    d->logFont.lfHeight = 16;
    d->logFont.lfWeight = 700;
    std::strcpy(d->logFont.lfFaceName, "System");
    return d;
  }();
  return data;
}

}  // namespace

CFont::CFont() : m_data(SystemFontData()) {}

BOOL CFont::CreateFontIndirect(const LOGFONT* lf) {
  if (!lf) return FALSE;
  auto data = std::make_shared<FontData>();
  data->logFont = *lf;
  // The caller may have filled all 32 bytes of the name. ResolveFace reads it as a C string, so
  // the last byte is forced to be the terminator.
  data->logFont.lfFaceName[sizeof(data->logFont.lfFaceName) - 1] = '\0';
  m_data = std::move(data);
  return TRUE;
}

CFont CFont::Stock(int) { return CFont(); }

int CFont::GetLogFont(LOGFONT* lf) const {
  if (!lf) return 0;
  *lf = m_data->logFont;
  return sizeof(LOGFONT);
}

const LOGFONT& CFont::LogFont() const { return m_data->logFont; }

bool CBitmap::CanMake(int width, int height) {
  return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide && qint64(width) * height <= kMaxPixels;
}

BOOL CBitmap::CreateCompatibleBitmap(const CDC* pDC, int width, int height) {
  // GDI's answer to an empty size, whatever the device.
  if (width == 0 || height == 0) {
    m_surface = MakeSurface(1, 1, true);
    return TRUE;
  }
  // A memory DC's bitmaps take the format of the bitmap it holds: its initial one is monochrome.
  const bool mono = pDC && pDC->GetCurrentBitmap().IsMonochrome();
  // The old surface is let go even when the new size is refused, which leaves this bitmap null.
  m_surface = MakeSurface(width, height, mono);
  return m_surface ? TRUE : FALSE;
}

BOOL CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
  // Dropped before the arguments are checked, so after any failure the bitmap is null rather than
  // still holding its former pixels.
  m_surface.reset();
  if (planes != 1 || (bitsPerPixel != 1 && bitsPerPixel != 32)) return FALSE;
  bool mono = bitsPerPixel == 1;
  auto surface = MakeSurface(width, height, mono);
  if (!surface) return FALSE;
  if (bits) {
    const auto* src = static_cast<const uint8_t*>(bits);
    if (mono) {
      // Rows are padded to whole 16-bit words: a width of 16 takes 2 bytes, 17 takes 4.
      int rowBytes = ((width + 15) / 16) * 2;
      for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(surface->image.scanLine(y));
        const uint8_t* s = src + size_t(y) * rowBytes;
        // Pixel 10, for example, is in byte 1 under the mask 0x80 >> 2, which is 0x20.
        for (int x = 0; x < width; ++x) row[x] = (s[x >> 3] & (0x80 >> (x & 7))) ? Grey(255) : Grey(0);
      }
    } else {
      for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(surface->image.scanLine(y));
        // 32-bit rows follow one another without padding. The fourth byte of each pixel is
        // ignored, and qRgb makes the pixel opaque.
        const uint8_t* s = src + size_t(y) * width * 4;
        for (int x = 0; x < width; ++x) row[x] = qRgb(s[4 * x + 2], s[4 * x + 1], s[4 * x]);
      }
    }
  }
  m_surface = std::move(surface);
  return TRUE;
}

bool CBitmap::IsMonochrome() const { return m_surface && m_surface->monochrome; }

int CBitmap::GetBitmap(BITMAP* bm) const {
  if (!m_surface || !bm) return 0;
  *bm = BITMAP{};
  bm->bmWidth = m_surface->image.width();
  bm->bmHeight = m_surface->image.height();
  bm->bmPlanes = 1;
  bm->bmBitsPixel = m_surface->monochrome ? 1 : 32;
  // This is the row size of the layout that CreateBitmap reads, not of the surface, which keeps 32
  // bits per pixel even when monochrome. A monochrome width of 100 gives 14 bytes. bmBits stays
  // null, so the pixels cannot be reached through the result.
  bm->bmWidthBytes = m_surface->monochrome ? ((bm->bmWidth + 15) / 16) * 2 : bm->bmWidth * 4;
  return sizeof(BITMAP);
}

SIZE CBitmap::GetSize() const {
  if (!m_surface) return {};
  return {m_surface->image.width(), m_surface->image.height()};
}

BOOL CBitmap::SavePng(const std::string& path) const {
  return m_surface && m_surface->image.save(QString::fromStdString(path), "PNG") ? TRUE : FALSE;
}

BOOL CPalette::CreatePalette(const PALETTEENTRY* entries, int count) {
  if (count < 0 || (count > 0 && !entries)) return FALSE;
  // A count of 0 gives an empty palette, which is not the same as a null one: IsNull is false
  // although there are no entries.
  m_entries = std::make_shared<const std::vector<PALETTEENTRY>>(entries, entries + count);
  return TRUE;
}

CPalette CPalette::Stock(int) {
  // The default palette holds the twenty static colours.
  static const BYTE kStatic[20][3] = {
      {0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
      {128, 0, 128},   {0, 128, 128},   {192, 192, 192}, {192, 220, 192}, {166, 202, 240},
      {255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0},
      {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255}};
  static const CPalette palette = [] {
    PALETTEENTRY entries[20];
    for (int i = 0; i < 20; ++i) entries[i] = {kStatic[i][0], kStatic[i][1], kStatic[i][2], 0};
    CPalette made;
    made.CreatePalette(entries, 20);
    return made;
  }();
  return palette;
}

UINT CPalette::GetPaletteEntries(UINT start, UINT count, PALETTEENTRY* entries) const {
  // The test of start must come before the subtraction below, which is unsigned and would wrap to
  // a huge count. With 20 entries, a start of 16 and a count of 10 copy 4.
  if (!entries || !m_entries || start >= m_entries->size()) return 0;
  UINT n = std::min<UINT>(count, UINT(m_entries->size()) - start);
  std::copy_n(m_entries->begin() + start, n, entries);
  return n;
}

COLORREF GetSysColor(int index) {
  switch (index) {
    case COLOR_WINDOW: return RGB(255, 255, 255);
    case COLOR_WINDOWFRAME: return RGB(0, 0, 0);
    case COLOR_WINDOWTEXT: return RGB(0, 0, 0);
    case COLOR_BTNFACE: return RGB(192, 192, 192);
    case COLOR_BTNSHADOW: return RGB(128, 128, 128);
    case COLOR_BTNTEXT: return RGB(0, 0, 0);
    case COLOR_BTNHIGHLIGHT: return RGB(255, 255, 255);
    case COLOR_3DDKSHADOW: return RGB(0, 0, 0);
    case COLOR_3DLIGHT: return RGB(223, 223, 223);
    case COLOR_INFOTEXT: return RGB(0, 0, 0);
    case COLOR_INFOBK: return RGB(255, 255, 225);
    // An index without a case of its own gives black, with nothing to tell the caller that it was
    // unknown.
    default: return RGB(0, 0, 0);
  }
}
