/*
 * Checks the bytes of an enhanced metafile and plays its records onto a CDC. FromBits walks the
 * chain of records once, so Draw can step from record to record by their sizes. Draw works out the
 * picture's frame in device pixels and gives Playback the linear mapping from there to the target
 * rectangle. Playback then takes one record at a time: state records change only m_state, m_saved
 * or m_objects, and drawing records map their points through Map before they reach the DC. A
 * record too short for its fields is skipped and playing goes on.
 */
#include "objects/metafile_player.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "platform/drawing/dc.h"

namespace {

// Record types.
constexpr uint32_t EMR_HEADER = 1, EMR_POLYGON = 3, EMR_POLYLINE = 4, EMR_POLYPOLYLINE = 7, EMR_POLYPOLYGON = 8,
                   EMR_SETWINDOWEXTEX = 9, EMR_SETWINDOWORGEX = 10, EMR_SETVIEWPORTEXTEX = 11,
                   EMR_SETVIEWPORTORGEX = 12, EMR_EOF = 14, EMR_SETMAPMODE = 17, EMR_SETPOLYFILLMODE = 19,
                   EMR_MOVETOEX = 27, EMR_SAVEDC = 33, EMR_RESTOREDC = 34, EMR_SELECTOBJECT = 37,
                   EMR_CREATEPEN = 38, EMR_CREATEBRUSHINDIRECT = 39, EMR_DELETEOBJECT = 40, EMR_ELLIPSE = 42,
                   EMR_RECTANGLE = 43, EMR_LINETO = 54, EMR_STRETCHDIBITS = 81, EMR_POLYGON16 = 86,
                   EMR_POLYLINE16 = 87, EMR_POLYPOLYLINE16 = 90, EMR_POLYPOLYGON16 = 91;
constexpr uint32_t kSignature = 0x464D4520;  // " EMF"
constexpr uint32_t kHeaderBytes = 88;
constexpr uint32_t kStockObject = 0x80000000;
constexpr int MM_ISOTROPIC = 7;
constexpr uint32_t BS_SOLID = 0, BS_NULL = 1;
constexpr int64_t kMaxDibPixels = int64_t(1) << 27;
// With sides up to 2^24 and 32 bits per pixel, stride times height stays at or below 2^50, well
// inside int64_t.
constexpr int64_t kMaxDibSide = int64_t(1) << 24;

// Built byte by byte, so the value is little-endian on every host and p needs no alignment.
uint32_t U32(const BYTE* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
int32_t I32(const BYTE* p) { return int32_t(U32(p)); }
int16_t I16(const BYTE* p) { return int16_t(uint16_t(p[0] | p[1] << 8)); }

// One record: its bytes, read only within its size.
struct Record {
  const BYTE* p;
  uint32_t size;
  bool Has(uint64_t bytes) const { return bytes <= size; }
  uint32_t U(uint32_t at) const { return U32(p + at); }
  int32_t I(uint32_t at) const { return I32(p + at); }
};

struct DPoint {
  double x, y;
};

// What a saved state holds.
struct State {
  int mapMode = MM_TEXT;
  POINT windowOrg, viewportOrg;
  // Extents are never 0, because Map divides by windowExt; Play refuses a record that would set
  // one to 0.
  SIZE windowExt{1, 1}, viewportExt{1, 1};
  CPen pen;
  CBrush brush;
  int fillMode = ALTERNATE;
  POINT current;
};

// A slot of the handle table. Kind None marks an empty or deleted slot, and selecting it changes
// nothing.
struct Object {
  enum Kind { None, Pen, Brush } kind = None;
  CPen pen;
  CBrush brush;
};

class Playback {
 public:
  Playback(CDC& dc, const RECT& rect, const DPoint& frameOrigin, const DPoint& frameSize, uint32_t handles)
      : m_dc(dc), m_objects(handles) {
    // Maps the frame's origin to rect's left top and its far corner to the right bottom. A rect
    // from 100 to 300 and a frame starting at 50 with width 400 give scale 0.5 and offset 75, so
    // 50 lands on 100 and 450 on 300. Exchanged sides make the scale negative, which mirrors the
    // picture.
    m_scaleX = (rect.right - rect.left) / frameSize.x;
    m_scaleY = (rect.bottom - rect.top) / frameSize.y;
    m_offsetX = rect.left - frameOrigin.x * m_scaleX;
    m_offsetY = rect.top - frameOrigin.y * m_scaleY;
  }

  // False at the end of the picture.
  bool Play(const Record& r);

 private:
  // A logical point of the picture in the DC's coordinates.
  POINT Map(POINT p) const {
    // Two steps: the picture's own window and viewport turn the logical point into reference
    // device pixels, then the constructor's scale and offset place it in the target. Rounding
    // comes only at the end, so the steps do not add up errors.
    double x = p.x, y = p.y;
    if (m_state.mapMode == MM_TEXT) {
      x = x - m_state.windowOrg.x + m_state.viewportOrg.x;
      y = y - m_state.windowOrg.y + m_state.viewportOrg.y;
    } else {
      double sx = double(m_state.viewportExt.cx) / m_state.windowExt.cx;
      double sy = double(m_state.viewportExt.cy) / m_state.windowExt.cy;
      if (m_state.mapMode == MM_ISOTROPIC) {  // equal units on both axes, the smaller scale
        // The signs stay as they were, so an axis that points up still does: scales of 0.5 and
        // -0.25 become 0.25 and -0.25.
        const double m = std::min(std::fabs(sx), std::fabs(sy));
        sx = std::copysign(m, sx);
        sy = std::copysign(m, sy);
      }
      x = (x - m_state.windowOrg.x) * sx + m_state.viewportOrg.x;
      y = (y - m_state.windowOrg.y) * sy + m_state.viewportOrg.y;
    }
    return {Round(x * m_scaleX + m_offsetX), Round(y * m_scaleY + m_offsetY)};
  }
  // The limit of 2^29 either way keeps the difference of two mapped coordinates, as StretchDIBits
  // takes it, within 32 bits.
  static LONG Round(double v) { return LONG(std::clamp(std::lround(v), -(1L << 29), 1L << 29)); }

  // Puts the current pen, brush and fill mode into the DC just before a shape is drawn, so records
  // that change them need not touch the DC.
  void Select() {
    m_dc.SelectObject(m_state.pen);
    m_dc.SelectObject(m_state.brush);
    m_dc.SetPolyFillMode(m_state.fillMode);
  }

  // count points of 32 bits (wide) or 16 bits from byte at; empty when they do not fit the record.
  std::optional<std::vector<POINT>> Points(const Record& r, uint32_t at, uint64_t count, bool wide) const {
    const uint64_t bytes = count * (wide ? 8 : 4);
    // Checked before the vector is made, so a count larger than the record can hold costs no
    // memory. The product cannot overflow, as count comes from a 32-bit field.
    if (!r.Has(uint64_t(at) + bytes)) return std::nullopt;
    std::vector<POINT> points(static_cast<size_t>(count));
    for (size_t i = 0; i < points.size(); ++i) {
      const BYTE* q = r.p + at + i * (wide ? 8 : 4);
      POINT p = wide ? POINT{I32(q), I32(q + 4)} : POINT{I16(q), I16(q + 2)};
      points[i] = Map(p);
    }
    return points;
  }

  void Polyline(const std::vector<POINT>& points) {
    if (points.size() < 2) return;
    // This moves the DC's position only; m_state.current keeps its value, and a later EMR_LINETO
    // starts from there.
    m_dc.MoveTo(points[0].x, points[0].y);
    for (size_t i = 1; i < points.size(); ++i) m_dc.LineTo(points[i].x, points[i].y);
  }

  void PolyShape(const Record& r, bool wide, bool polygon);
  void PolyPolyShape(const Record& r, bool wide, bool polygon);
  void CreateObject(const Record& r);
  void SelectObject(uint32_t handle);
  void RestoreDC(int32_t which);
  void StretchDIBits(const Record& r);

  CDC& m_dc;
  double m_scaleX, m_scaleY, m_offsetX, m_offsetY;
  State m_state;
  // Copies of m_state, the oldest first; RestoreDC counts its numbers along this order.
  std::vector<State> m_saved;
  // Indexed by handle and sized once from the header's handle count. Slot 0 is never filled.
  std::vector<Object> m_objects;
};

// The point count is at byte 24 and the points follow at 28. The flag wide chooses 32-bit or
// 16-bit coordinates, and polygon a closed shape or an open line.
void Playback::PolyShape(const Record& r, bool wide, bool polygon) {
  if (!r.Has(28)) return;
  auto points = Points(r, 28, r.U(24), wide);
  if (!points || points->empty()) return;
  Select();
  if (polygon)
    m_dc.Polygon(points->data(), int(points->size()));
  else
    Polyline(*points);
}

// After the two totals come one count per polygon from byte 32, then the points of all polygons in
// a row. Two polygons of 3 and 4 points have counts at 32 and 36, points from 40 and a total of 7.
void Playback::PolyPolyShape(const Record& r, bool wide, bool polygon) {
  if (!r.Has(32)) return;
  const uint64_t polygons = r.U(24), total = r.U(28);
  if (polygons == 0 || !r.Has(32 + polygons * 4)) return;
  std::vector<int> counts(static_cast<size_t>(polygons));
  uint64_t sum = 0;
  for (size_t k = 0; k < counts.size(); ++k) {
    const uint32_t n = r.U(uint32_t(32 + k * 4));
    sum += n;
    counts[k] = int(n);
  }
  // Both drawing branches cut the point array by these counts, so a sum above the total would run
  // past its end. The sum has 64 bits and cannot wrap.
  if (sum != total) return;
  auto points = Points(r, uint32_t(32 + polygons * 4), total, wide);
  if (!points) return;
  Select();
  if (polygon) {
    m_dc.PolyPolygon(points->data(), counts.data(), int(counts.size()));
    return;
  }
  size_t first = 0;
  for (int n : counts) {
    Polyline(std::vector<POINT>(points->begin() + long(first), points->begin() + long(first + size_t(n))));
    first += size_t(n);
  }
}

void Playback::CreateObject(const Record& r) {
  const uint32_t type = r.U(0);
  if (!r.Has(type == EMR_CREATEPEN ? 28 : 24)) return;
  const uint32_t handle = r.U(8), style = r.U(12);
  // Handles beyond the header's count are refused; the table does not grow.
  if (handle == 0 || handle >= m_objects.size()) return;
  Object object;
  if (type == EMR_CREATEPEN) {
    object.kind = Object::Pen;
    // Width and dash style are not kept: a pen that is not PS_NULL becomes solid and 1 wide. The
    // mask keeps the three colour bytes.
    object.pen = CPen(style == PS_NULL ? PS_NULL : PS_SOLID, 1, r.U(24) & 0xFFFFFF);
  } else {
    if (style != BS_SOLID && style != BS_NULL) return;  // patterns and hatches are not drawn
    object.kind = Object::Brush;
    object.brush = style == BS_NULL ? CBrush::Stock(NULL_BRUSH) : CBrush(r.U(16) & 0xFFFFFF);
  }
  m_objects[handle] = object;
}

void Playback::SelectObject(uint32_t handle) {
  // The high bit marks a stock object, the rest is its number: 0x80000005 is stock object 5,
  // NULL_BRUSH. Numbers outside the brush and pen ranges, such as fonts, change nothing.
  if (handle & kStockObject) {
    const int stock = int(handle & ~kStockObject);
    if (stock >= WHITE_BRUSH && stock <= NULL_BRUSH) m_state.brush = CBrush::Stock(stock);
    if (stock >= WHITE_PEN && stock <= NULL_PEN) m_state.pen = CPen::Stock(stock);
    return;
  }
  if (handle >= m_objects.size()) return;
  const Object& object = m_objects[handle];
  if (object.kind == Object::Pen) m_state.pen = object.pen;
  if (object.kind == Object::Brush) m_state.brush = object.brush;
}

void Playback::RestoreDC(int32_t which) {
  // Negative: that many states back; positive: the state saved as that number.
  const int64_t depth = int64_t(m_saved.size());
  // With three saved states, -1 gives keep 2, the newest, and 1 gives keep 0, the oldest. A which
  // of 0 gives -1 and is ignored.
  const int64_t keep = which < 0 ? depth + which : int64_t(which) - 1;
  if (keep < 0 || keep >= depth) return;
  m_state = m_saved[size_t(keep)];
  // The restored state and those saved after it leave the stack, so it cannot be restored twice.
  m_saved.resize(size_t(keep));
}

// The source rectangle of a DIB of 1, 4, 8, 24 or 32 bits per pixel, converted to a top-down 32-bit
// DIB (mirrored where the destination is) and drawn into the destination rectangle.
void Playback::StretchDIBits(const Record& r) {
  if (!r.Has(80)) return;
  const int32_t xDest = r.I(24), yDest = r.I(28), xSrc = r.I(32), ySrc = r.I(36), cxSrc = r.I(40), cySrc = r.I(44);
  const uint32_t offBmi = r.U(48), cbBmi = r.U(52), offBits = r.U(56), cbBits = r.U(60), usage = r.U(64),
                 rop = r.U(68);
  const int32_t cxDest = r.I(72), cyDest = r.I(76);
  // The header and the pixels must lie inside the record and behind its 80 bytes of fixed fields.
  if (usage != DIB_RGB_COLORS || cbBmi < sizeof(BITMAPINFOHEADER) || !r.Has(uint64_t(offBmi) + cbBmi) ||
      !r.Has(uint64_t(offBits) + cbBits) || offBmi < 80 || offBits < 80)
    return;
  BITMAPINFOHEADER h;
  // Copied out because the offset in the record need not be aligned for the structure.
  std::memcpy(&h, r.p + offBmi, sizeof h);
  const int bits = h.biBitCount;
  if (h.biCompression != BI_RGB || (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) ||
      h.biWidth <= 0 || h.biHeight == 0 || h.biHeight == INT32_MIN || h.biSize < sizeof h || h.biSize > cbBmi)
    return;
  // Negated in 64 bits; a negative biHeight means that the rows are stored from the top down.
  const int64_t width = h.biWidth, height = h.biHeight < 0 ? -int64_t(h.biHeight) : h.biHeight;
  if (width > kMaxDibSide || height > kMaxDibSide) return;
  // Rows are padded to 4 bytes: 5 pixels of 24 bits are 120 bits, which take 16 bytes.
  const int64_t stride = ((width * bits + 31) / 32) * 4;
  if (stride * height > cbBits) return;
  // A colour count of 0, or one above what the bits can index, means the full table: at 4 bits, 0
  // gives 16 and 10 stays 10.
  const uint64_t colors = bits > 8 ? 0 : (h.biClrUsed == 0 || h.biClrUsed > (1u << bits) ? (1u << bits) : h.biClrUsed);
  if (uint64_t(h.biSize) + colors * 4 > cbBmi) return;
  // pixel() does not check its coordinates, so the source rectangle has to lie wholly inside the
  // DIB. The last test bounds the size of the out buffer.
  if (cxSrc <= 0 || cySrc <= 0 || xSrc < 0 || ySrc < 0 || int64_t(xSrc) + cxSrc > width ||
      int64_t(ySrc) + cySrc > height || int64_t(cxSrc) * cySrc > kMaxDibPixels)
    return;
  const BYTE* table = r.p + offBmi + h.biSize;
  const BYTE* in = r.p + offBits;
  auto pixel = [&](int64_t x, int64_t y) -> uint32_t {  // picture row y from the top
    const BYTE* row = in + (h.biHeight > 0 ? height - 1 - y : y) * stride;
    if (bits >= 24) {
      const BYTE* q = row + x * (bits / 8);
      return uint32_t(q[0]) | uint32_t(q[1]) << 8 | uint32_t(q[2]) << 16;
    }
    // The leftmost pixel sits in the highest bits. At 4 bits, x = 3 reads byte 1 with shift 0, its
    // low half; at 1 bit, x = 5 reads byte 0 with shift 2.
    const uint32_t index = (row[x * bits / 8] >> (8 - bits - (x * bits) % 8)) & ((1u << bits) - 1);
    // An index behind a shortened colour table gives black instead of reading past the table.
    if (index >= colors) return 0;
    return U32(table + index * 4) & 0xFFFFFF;
  };
  // Both corners are mapped, so a negative destination size, a negative extent and a mirrored
  // target rectangle all show up in the order of a and b.
  POINT a = Map({xDest, yDest}), b = Map({LONG(int64_t(xDest) + cxDest), LONG(int64_t(yDest) + cyDest)});
  const bool flipX = b.x < a.x, flipY = b.y < a.y;
  // The source rectangle's top row in picture order: GDI names a bottom-up DIB's rows from below.
  const int64_t top = h.biHeight > 0 ? height - ySrc - cySrc : ySrc;
  std::vector<uint32_t> out(size_t(cxSrc) * size_t(cySrc));
  // Mirroring is done here, in the copy: with cxSrc 4 and flipX, source column 0 goes to column 3.
  // The DC then gets a destination with sizes that are not negative.
  for (int64_t j = 0; j < cySrc; ++j)
    for (int64_t i = 0; i < cxSrc; ++i)
      out[size_t((flipY ? cySrc - 1 - j : j) * cxSrc + (flipX ? cxSrc - 1 - i : i))] = pixel(xSrc + i, top + j);
  BITMAPINFO info{};
  info.bmiHeader.biWidth = cxSrc;
  // The negative height declares out as top-down, the order in which the loop filled it.
  info.bmiHeader.biHeight = -cySrc;
  info.bmiHeader.biBitCount = 32;
  m_dc.StretchDIBits(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y), 0, 0, cxSrc,
                     cySrc, out.data(), &info, DIB_RGB_COLORS, rop);
}

bool Playback::Play(const Record& r) {
  // Reads 8 bytes without a check; each case asks Has for them first.
  auto point = [&](uint32_t at) { return POINT{r.I(at), r.I(at + 4)}; };
  switch (r.U(0)) {
    case EMR_EOF: return false;
    case EMR_SETMAPMODE:
      if (!r.Has(12)) break;
      if (int mode = r.I(8); mode == MM_TEXT || mode == MM_ISOTROPIC || mode == MM_ANISOTROPIC) {
        // Extents from an earlier scaled mode are dropped, so a later switch to such a mode starts
        // at scale 1. Modes other than these three leave the current one in force.
        if (mode == MM_TEXT) m_state.windowExt = m_state.viewportExt = SIZE{1, 1};
        m_state.mapMode = mode;
      }
      break;
    case EMR_SETWINDOWEXTEX:
    case EMR_SETVIEWPORTEXTEX: {
      if (!r.Has(16) || m_state.mapMode == MM_TEXT) break;  // extents count only where they scale
      const SIZE ext{r.I(8), r.I(12)};
      // Map would divide by a window extent of 0.
      if (ext.cx == 0 || ext.cy == 0) break;
      (r.U(0) == EMR_SETWINDOWEXTEX ? m_state.windowExt : m_state.viewportExt) = ext;
      break;
    }
    case EMR_SETWINDOWORGEX:
      if (r.Has(16)) m_state.windowOrg = point(8);
      break;
    case EMR_SETVIEWPORTORGEX:
      if (r.Has(16)) m_state.viewportOrg = point(8);
      break;
    // Saves the playback's own state; the DC's stack is used just once, in Draw.
    case EMR_SAVEDC: m_saved.push_back(m_state); break;
    case EMR_RESTOREDC:
      if (r.Has(12)) RestoreDC(r.I(8));
      break;
    case EMR_CREATEPEN:
    case EMR_CREATEBRUSHINDIRECT: CreateObject(r); break;
    case EMR_SELECTOBJECT:
      if (r.Has(12)) SelectObject(r.U(8));
      break;
    case EMR_DELETEOBJECT:
      if (r.Has(12) && r.U(8) < m_objects.size()) m_objects[r.U(8)] = Object{};
      break;
    case EMR_SETPOLYFILLMODE:
      if (r.Has(12) && (r.I(8) == ALTERNATE || r.I(8) == WINDING)) m_state.fillMode = r.I(8);
      break;
    case EMR_MOVETOEX:
      if (r.Has(16)) m_state.current = point(8);
      break;
    case EMR_LINETO: {
      if (!r.Has(16)) break;
      // The current point is kept in logical units, so it is mapped with the mapping in force now,
      // not the one at the time of EMR_MOVETOEX. It must be read before the next line replaces it.
      POINT from = Map(m_state.current), to = Map(point(8));
      m_state.current = point(8);
      Select();
      m_dc.MoveTo(from.x, from.y);
      m_dc.LineTo(to.x, to.y);
      break;
    }
    case EMR_RECTANGLE:
    case EMR_ELLIPSE: {
      if (!r.Has(24)) break;
      POINT a = Map(point(8)), b = Map(point(16));
      Select();
      if (r.U(0) == EMR_RECTANGLE)
        m_dc.Rectangle(a.x, a.y, b.x, b.y);
      else
        m_dc.Ellipse(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
      break;
    }
    case EMR_POLYGON: PolyShape(r, true, true); break;
    case EMR_POLYLINE: PolyShape(r, true, false); break;
    case EMR_POLYGON16: PolyShape(r, false, true); break;
    case EMR_POLYLINE16: PolyShape(r, false, false); break;
    case EMR_POLYPOLYGON: PolyPolyShape(r, true, true); break;
    case EMR_POLYPOLYLINE: PolyPolyShape(r, true, false); break;
    case EMR_POLYPOLYGON16: PolyPolyShape(r, false, true); break;
    case EMR_POLYPOLYLINE16: PolyPolyShape(r, false, false); break;
    case EMR_STRETCHDIBITS: StretchDIBits(r); break;
    default: break;  // passed over by its size
  }
  return true;
}

}  // namespace

std::unique_ptr<CMMetaFile> CMMetaFile::FromBits(const std::vector<BYTE>& bits) {
  if (bits.size() < kHeaderBytes) return nullptr;
  const BYTE* p = bits.data();
  const uint32_t headerSize = U32(p + 4), total = U32(p + 48);
  // The minimum header size covers the fields up to byte 87 that Draw reads without further
  // checks.
  if (U32(p) != EMR_HEADER || U32(p + 40) != kSignature || headerSize < kHeaderBytes || total > bits.size() ||
      headerSize > total)
    return nullptr;
  // Starts at the header record itself. As a size is never above total - at, the subtraction
  // cannot wrap, and the minimum of 8 makes each turn advance.
  for (uint32_t at = 0; at < total;) {
    if (total - at < 8) return nullptr;
    const uint32_t size = U32(p + at + 4);
    if (size < 8 || size % 4 != 0 || size > total - at) return nullptr;
    // Bytes after this record stay unchecked, which is enough because Play stops Draw here too. A
    // picture without the record passes if its records end exactly at total.
    if (U32(p + at) == EMR_EOF) break;
    at += size;
  }
  return std::unique_ptr<CMMetaFile>(new CMMetaFile(std::vector<BYTE>(bits.begin(), bits.begin() + total)));
}

void CMMetaFile::Draw(CDC& dc, const RECT& rect) {
  const BYTE* p = m_bits.data();
  // The frame, in hundredths of a millimetre, in the reference device's pixels.
  const double devX = I32(p + 72), devY = I32(p + 76), mmX = I32(p + 80), mmY = I32(p + 84);
  if (devX <= 0 || devY <= 0 || mmX <= 0 || mmY <= 0) return;
  // With a device of 1000 pixels over 200 mm, a frame edge at 10000 (100 mm) lies at pixel 500.
  const DPoint origin{I32(p + 24) * devX / (mmX * 100), I32(p + 28) * devY / (mmY * 100)};
  const DPoint size{I32(p + 32) * devX / (mmX * 100) - origin.x, I32(p + 36) * devY / (mmY * 100) - origin.y};
  // The Playback constructor divides by both sizes.
  if (size.x == 0 || size.y == 0) return;
  // Paired with RestoreDC(-1) below, so the caller gets back the pen, brush and fill mode that
  // playing replaces.
  dc.SaveDC();
  Playback playback(dc, rect, origin, size, uint32_t(p[56] | p[57] << 8));
  for (uint32_t at = U32(p + 4); at + 8 <= m_bits.size();) {
    const Record r{p + at, U32(p + at + 4)};
    if (!playback.Play(r)) break;
    at += r.size;
  }
  dc.RestoreDC(-1);
}

void InstallMetaFileFactory() {
  SetMetaFilePartFactory([](const CMetaFileRecord& record) -> std::unique_ptr<CMetaFilePart> {
    return CMMetaFile::FromBits(record.m_bits);
  });
}
