/*
 * Keeps a device context's state and works out where and how pixels may be written. CDC's methods
 * act on one DcImpl, whose kind decides which image Target yields and whose st holds the selected
 * objects, colours, origins and clip that SaveDC and RestoreDC copy as a unit. Logical coordinates
 * go through ToDevice before they meet the clip, which is kept in device coordinates. DeviceClip
 * and SimpleClip combine the surface's bounds, the system clip and the selected clip, and
 * PixelWriter takes the resulting rectangles once, at construction, to bound the writes shown
 * here. A memory DC needs CreateCompatibleDC before it has anything to draw on.
 */
#include "platform/drawing/dc.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/drawing/dc_impl.h"
#include "platform/drawing/screen_device.h"

// Null means there are no pixels to touch: a screen DC, a memory DC whose bitmap has no surface, a
// printer without a page image, or a window whose image is missing or null. Callers must test for
// it.
QImage* DcImpl::Target() {
  switch (kind) {
    case DcKind::Memory: return st.bitmap.Surface() ? &st.bitmap.Surface()->image : nullptr;
    case DcKind::Printer: return page ? &page->image : nullptr;
    case DcKind::Window: return windowImage && !windowImage->isNull() ? windowImage : nullptr;
    default: return nullptr;
  }
}

bool DcImpl::Monochrome() const {
  return kind == DcKind::Memory && st.bitmap.Surface() && st.bitmap.Surface()->monochrome;
}

QRegion DcImpl::DeviceClip() const {
  const QImage* image = Target();
  if (!image && jobPage.isEmpty()) return QRegion();
  // Without an image the job's page size gives the bounds, so clipping still works for output that
  // has no pixels here. Intersecting with these bounds first keeps a clip set larger than the
  // surface from reaching outside it.
  QRegion all(image ? image->rect() : QRect(QPoint(0, 0), jobPage));
  if (systemClip) all = all.intersected(*systemClip);
  return st.hasClip ? all.intersected(st.clip) : all;
}

// Answers the clip as one box, which spares building a QRegion. False means the caller must use
// DeviceClip instead; true with an empty box means nothing can be drawn. A system clip gives false
// even if it is a single rectangle.
bool DcImpl::SimpleClip(QRect& box) const {
  if (systemClip || (st.hasClip && st.clip.rectCount() > 1)) return false;
  const QImage* image = Target();
  if (!image && jobPage.isEmpty()) {
    box = QRect();
    return true;
  }
  box = image ? image->rect() : QRect(QPoint(0, 0), jobPage);
  if (st.hasClip) box = box.intersected(st.clip.boundingRect());
  return true;
}

QRgb DcImpl::StoredPixel(COLORREF c) const {
  if (Monochrome()) {
    // Weighted brightness from 0 to 255, cut at 128. Pure green gives 255 * 59 / 100 = 150 and is
    // stored white; pure red gives 76 and is stored black.
    int level = (GetRValue(c) * 30 + GetGValue(c) * 59 + GetBValue(c) * 11) / 100;
    return level >= 128 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
  }
  return PixelFromColorRef(c);
}

// The pointer from bits() is held for the writer's lifetime, so the image must outlive the writer
// and keep its buffer. A clip changed on the DC afterwards has no effect on this writer.
PixelWriter::PixelWriter(QImage& image, const DcImpl& dc) : m_bits(image.bits()), m_bytesPerLine(image.bytesPerLine()) {
  if (QRect box; dc.SimpleClip(box)) {
    if (!box.isEmpty()) m_rects.append(box);
    SetBox(box);
  } else {
    SetRects(dc.DeviceClip());
  }
}

PixelWriter::PixelWriter(QImage& image, const QRegion& clip) : m_bits(image.bits()), m_bytesPerLine(image.bytesPerLine()) {
  SetRects(clip);
}

void PixelWriter::SetRects(const QRegion& clip) {
  m_rects.append(clip.begin(), int(clip.rectCount()));
  SetBox(clip.boundingRect());
}

void PixelWriter::SetBox(const QRect& box) {
  // QRect's right() and bottom() are the last pixels inside, while m_box ends one past them: left
  // 0 and width 10 give right() 9 and a stored 10. With no rectangles m_box is not assigned.
  if (!m_rects.isEmpty()) m_box = RECT{box.left(), box.top(), box.right() + 1, box.bottom() + 1};
}

// Fills x0 up to but not including x1, cut to each clip rectangle on row y. An empty or reversed
// span writes nothing, because a < b fails.
void PixelWriter::SpanInRects(int y, int x0, int x1, QRgb pixel) {
  for (const QRect& r : m_rects) {
    if (y < r.top() || y > r.bottom()) continue;
    int a = std::max(x0, r.left()), b = std::min(x1, r.right() + 1);
    if (a < b) std::fill_n(Row(y) + a, b - a, pixel);
  }
}

void PixelWriter::InvertPixel(int x, int y) {
  for (const QRect& r : m_rects) {
    if (r.contains(x, y)) {
      QRgb* p = Row(y) + x;
      *p = 0xFF000000u | (~*p & 0xFFFFFFu);
      // Stopping at the first hit keeps the pixel from being inverted twice, which would restore
      // it. Only the colour bits flip and alpha is forced opaque: 0xFF0000FF becomes 0xFFFFFF00.
      return;
    }
  }
}

void PixelWriter::Fill(const QRect& rect, QRgb pixel) {
  for (const QRect& r : m_rects) {
    QRect part = r.intersected(rect);
    if (part.isEmpty()) continue;
    for (int y = part.top(); y <= part.bottom(); ++y)
      std::fill_n(Row(y) + part.left(), part.width(), pixel);
  }
}

QImage* DeviceImage(CDC& dc) { return dc.Impl().Target(); }

CDC::CDC() : m_impl(std::make_unique<DcImpl>()) {}
CDC::~CDC() = default;

// The old device and state are dropped before the check, so a failed call leaves the DC invalid
// rather than as it was.
BOOL CDC::CreateCompatibleDC(const CDC* pDC) {
  DeleteDC();
  if (pDC ? !pDC->IsValid() : !IsScreenAvailable()) return FALSE;
  DcImpl& d = *m_impl;
  d.kind = DcKind::Memory;
  if (pDC) {
    d.rasterCaps = pDC->m_impl->rasterCaps;
    d.technology = pDC->m_impl->technology;
    d.dpiX = pDC->m_impl->dpiX;
    d.dpiY = pDC->m_impl->dpiY;
  } else {
    d.rasterCaps = GetScreenRasterCaps();
  }
  d.st.bitmap = CBitmap(MakeSurface(1, 1, true));
  return TRUE;
}

void CDC::DeleteDC() { *m_impl = DcImpl{}; }

bool CDC::IsValid() const { return m_impl->kind != DcKind::None; }

int CDC::GetDeviceCaps(int index) const {
  const DcImpl& d = *m_impl;
  if (d.kind == DcKind::None) return 0;
  switch (index) {
    case TECHNOLOGY: return d.technology;
    case BITSPIXEL: return d.Monochrome() ? 1 : 32;
    case PLANES: return 1;
    case RASTERCAPS: return d.rasterCaps;
    case LOGPIXELSX: return d.dpiX;
    case LOGPIXELSY: return d.dpiY;
    case HORZRES:
    case VERTRES: {
      QSize size;
      // A memory DC does not report its bitmap's size; it goes on to the page size or the primary
      // screen's size.
      if (const QImage* image = d.Target(); image && d.kind != DcKind::Memory) {
        size = image->size();
      } else if (!d.jobPage.isEmpty()) {
        size = d.jobPage;
      } else if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
                 app && app->primaryScreen()) {
        size = app->primaryScreen()->size();
      }
      return index == HORZRES ? size.width() : size.height();
    }
    default: return 0;
  }
}

void CDC::SetRasterCaps(int caps) { m_impl->rasterCaps = caps; }

// These setters store the new value and hand back the old one, which the caller can select again
// to undo the change.
CPen CDC::SelectObject(const CPen& pen) { return std::exchange(m_impl->st.pen, pen); }
CBrush CDC::SelectObject(const CBrush& brush) { return std::exchange(m_impl->st.brush, brush); }
CFont CDC::SelectObject(const CFont& font) { return std::exchange(m_impl->st.font, font); }

CBitmap CDC::SelectObject(const CBitmap& bitmap) {
  // A null result means nothing was selected and the current bitmap stays.
  if (m_impl->kind != DcKind::Memory || bitmap.IsNull()) return CBitmap();
  return std::exchange(m_impl->st.bitmap, bitmap);
}

CBitmap CDC::GetCurrentBitmap() const { return m_impl->st.bitmap; }

CPalette CDC::SelectPalette(const CPalette& palette, BOOL) {
  return std::exchange(m_impl->st.palette, palette);
}

UINT CDC::RealizePalette() { return 0; }  // a true-colour surface maps no entries

// The mask drops the top byte, so a stored colour holds just its red, green and blue bytes.
COLORREF CDC::SetTextColor(COLORREF c) { return std::exchange(m_impl->st.textColor, c & 0xFFFFFF); }
COLORREF CDC::GetTextColor() const { return m_impl->st.textColor; }
COLORREF CDC::SetBkColor(COLORREF c) { return std::exchange(m_impl->st.bkColor, c & 0xFFFFFF); }
COLORREF CDC::GetBkColor() const { return m_impl->st.bkColor; }
int CDC::SetBkMode(int mode) { return std::exchange(m_impl->st.bkMode, mode == TRANSPARENT ? TRANSPARENT : OPAQUE); }
int CDC::GetBkMode() const { return m_impl->st.bkMode; }
int CDC::SetStretchBltMode(int mode) {
  if (mode < BLACKONWHITE || mode > HALFTONE) return 0;
  return std::exchange(m_impl->st.stretchMode, mode);
}
int CDC::GetStretchBltMode() const { return m_impl->st.stretchMode; }
UINT CDC::SetTextAlign(UINT align) { return std::exchange(m_impl->st.textAlign, align); }
UINT CDC::GetTextAlign() const { return m_impl->st.textAlign; }
int CDC::SetPolyFillMode(int mode) { return std::exchange(m_impl->st.polyFillMode, mode == WINDING ? WINDING : ALTERNATE); }
int CDC::SetMapMode(int mode) { return std::exchange(m_impl->st.mapMode, mode); }
int CDC::GetMapMode() const { return m_impl->st.mapMode; }
POINT CDC::SetWindowOrg(int x, int y) { return std::exchange(m_impl->st.windowOrg, POINT{x, y}); }
POINT CDC::GetWindowOrg() const { return m_impl->st.windowOrg; }
POINT CDC::SetViewportOrg(int x, int y) { return std::exchange(m_impl->st.viewportOrg, POINT{x, y}); }
POINT CDC::GetViewportOrg() const { return m_impl->st.viewportOrg; }

void CDC::DPtoLP(POINT* points, int count) const {
  for (int i = 0; i < count; ++i) points[i] = m_impl->ToLogical(points[i]);
}
void CDC::LPtoDP(POINT* points, int count) const {
  for (int i = 0; i < count; ++i) points[i] = m_impl->ToDevice(points[i]);
}
// A RECT is laid out as two points, left-top then right-bottom, so both corners convert as an
// array of two.
void CDC::DPtoLP(RECT* r) const { DPtoLP(reinterpret_cast<POINT*>(r), 2); }
void CDC::LPtoDP(RECT* r) const { LPtoDP(reinterpret_cast<POINT*>(r), 2); }

int CDC::SaveDC() {
  if (!IsValid()) return 0;
  m_impl->saved.push_back(m_impl->st);
  // The result is the 1-based level that RestoreDC accepts, so 0 is free to mean failure.
  return int(m_impl->saved.size());
}

BOOL CDC::RestoreDC(int savedDC) {
  auto& saved = m_impl->saved;
  int n = int(saved.size());
  // Negative values count back from the newest save, positive ones name a level. With three saved,
  // -1 gives index 2 and 1 gives index 0; 0 gives -1 and fails.
  int index = savedDC < 0 ? n + savedDC : savedDC - 1;
  if (index < 0 || index >= n) return FALSE;
  m_impl->st = saved[index];
  // Drops the restored level and those saved after it, so a level can be restored once.
  saved.resize(index);
  return TRUE;
}

namespace {

int ClipKind(const DcImpl& d) {
  if (QRect box; d.SimpleClip(box)) return box.isEmpty() ? NULLREGION : SIMPLEREGION;
  QRegion clip = d.DeviceClip();
  if (clip.isEmpty()) return NULLREGION;
  return clip.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

// Corners are sorted first, so swapped edges give the same rectangle. Right and bottom are left
// out: 10 to 20 becomes a width of 10, covering pixels 10 to 19.
QRect LogicalToDeviceRect(const DcImpl& d, int left, int top, int right, int bottom) {
  POINT a = d.ToDevice({std::min(left, right), std::min(top, bottom)});
  POINT b = d.ToDevice({std::max(left, right), std::max(top, bottom)});
  return QRect(a.x, a.y, b.x - a.x, b.y - a.y);
}

}  // namespace

int CDC::SelectClipRgn(const CRgn* region) {
  if (!IsValid()) return RGN_ERROR;
  m_impl->st.hasClip = region != nullptr;
  m_impl->st.clip = region ? region->Data().region : QRegion();
  return ClipKind(*m_impl);
}

int CDC::IntersectClipRect(int left, int top, int right, int bottom) {
  if (!IsValid()) return RGN_ERROR;
  DcImpl& d = *m_impl;
  QRegion rect(LogicalToDeviceRect(d, left, top, right, bottom));
  // With no clip selected yet the rectangle becomes the clip itself, since an empty st.clip would
  // otherwise swallow it. It may exceed the surface; DeviceClip and SimpleClip trim it later.
  d.st.clip = d.st.hasClip ? d.st.clip.intersected(rect) : rect;
  d.st.hasClip = true;
  return ClipKind(d);
}

int CDC::GetClipRgn(CRgn* region) const {
  if (!IsValid() || !region) return -1;
  if (!m_impl->st.hasClip) return 0;
  region->Data().region = m_impl->st.clip;
  region->Data().created = true;
  return 1;
}

int CDC::GetClipBox(RECT* rect) const {
  if (!rect) return RGN_ERROR;
  const DcImpl& d = *m_impl;
  QRect box = d.ClipBox();
  if (box.isEmpty()) {
    *rect = RECT{};
    return IsValid() ? NULLREGION : RGN_ERROR;
  }
  // Just the corner is converted and the size is added unchanged, which holds because the mapping
  // shifts by the origins and does not scale.
  POINT a = d.ToLogical({box.left(), box.top()});
  *rect = {a.x, a.y, a.x + box.width(), a.y + box.height()};
  return ClipKind(d);
}

BOOL CDC::RectVisible(const RECT& r) const {
  const DcImpl& d = *m_impl;
  const QRect rect = LogicalToDeviceRect(d, r.left, r.top, r.right, r.bottom);
  if (QRect box; d.SimpleClip(box)) {
    // As QRegion::intersects answers for a region of one rectangle: a rectangle of no width but
    // some height (a vertical line's) meets what its left edge lies in.
    if (box.isEmpty() || rect.isNull()) return FALSE;
    const QRect n = rect.normalized();
    return box.right() >= n.left() && box.left() <= n.right() && box.bottom() >= n.top() && box.top() <= n.bottom();
  }
  return d.DeviceClip().intersects(rect);
}

COLORREF CDC::GetPixel(int x, int y) const {
  const DcImpl& d = *m_impl;
  POINT p = d.ToDevice({x, y});
  if (!d.Target()) return CLR_INVALID;
  QRect box;
  // Both clip forms lie within the image's bounds, so passing this test also guarantees that the
  // pixel read below is inside the image.
  if (d.SimpleClip(box) ? !box.contains(p.x, p.y) : !d.DeviceClip().contains(QPoint(p.x, p.y))) return CLR_INVALID;
  return ColorRefFromPixel(d.Target()->pixel(p.x, p.y));
}

BOOL CDC::SavePng(const std::string& path) const {
  const QImage* image = m_impl->Target();
  return image && image->save(QString::fromStdString(path), "PNG") ? TRUE : FALSE;
}

CScreenDC::CScreenDC() {
  // Leaving kind at None here is what makes IsValid false without a screen.
  if (!IsScreenAvailable()) return;
  m_impl->kind = DcKind::Screen;
  m_impl->rasterCaps = GetScreenRasterCaps();
}

UINT GetSystemPaletteEntries(const CDC* dc, UINT start, UINT count, PALETTEENTRY* entries) {
  if (!dc || !(dc->GetDeviceCaps(RASTERCAPS) & RC_PALETTE)) return 0;
  // A palette device's system palette: the static colours at both ends, black between.
  CPalette stock = CPalette::Stock(DEFAULT_PALETTE);
  PALETTEENTRY statics[20];
  stock.GetPaletteEntries(0, 20, statics);
  UINT n = 0;
  // Stops at entry 255 or after count entries, whichever comes first: start 250 with count 20
  // writes 6. A start of 256 or more writes none and returns 0.
  for (UINT i = start; i < 256 && n < count; ++i, ++n) {
    // The 20 static colours split into tens: indices 0 to 9 map directly, and 246 to 255 map to
    // statics 10 to 19 by subtracting 236.
    if (i < 10) entries[n] = statics[i];
    else if (i >= 246) entries[n] = statics[i - 236];
    else entries[n] = PALETTEENTRY{};
  }
  return n;
}
