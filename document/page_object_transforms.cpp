// Resizing and turning pictures about their rotation centre: the transformed picture and mask are
// rebuilt from the loaded ones, the polygon follows, and the frame takes the turned bounds.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "document/page_object.h"
#include "document/page_object_types.h"
#include "document/picture_pixels.h"
#include "imaging/img_lib.h"
#include "platform/decimal.h"
#include "platform/drawing/dc.h"

namespace {

constexpr double kRadiansPerDegree = 0.01745327777777778;  // pi taken as 3.14159

// Quarter turns are answered exactly, because the rounded factor would give a tiny non-zero sine
// at 180 degrees. GetRotatedBounds takes floor and ceil of the results, so such a residue could
// widen a picture by a whole pixel.
double Sin(double degrees) {
  if (degrees == 0 || degrees == 180) return 0;
  if (degrees == 90) return 1;
  if (degrees == 270) return -1;
  return std::sin(degrees * kRadiansPerDegree);
}

double Cos(double degrees) {
  if (degrees == 90 || degrees == 270) return 0;
  if (degrees == 0) return 1;
  if (degrees == 180) return -1;
  return std::cos(degrees * kRadiansPerDegree);
}

bool IsMultipleOf90(double degrees) {
  const double q = degrees * 0.011111111111111112;
  return q == std::trunc(q);
}

bool IsMultipleOf180(double degrees) {
  const double q = degrees * 0.005555555555555556;
  return q == std::trunc(q);
}

struct Bounds {
  double left, top, right, bottom;
};

// The bounds turned about (0.5, 0.5) (replacing them) and their integer cover; false when a side
// does not fit an int.
bool GetRotatedBounds(Bounds& b, double degrees, RECT* cover) {
  // The four corners are turned one by one and their extremes kept. Bounds 0, 0, 100, 50 at 90
  // degrees become -49, 0, 1, 100: still whole numbers, with the sides exchanged, because the turn
  // is about the middle of the pixel at the origin.
  if (degrees != 0) {
    const double c = Cos(degrees), s = Sin(degrees);
    const double xs[4] = {b.left, b.right, b.right, b.left}, ys[4] = {b.top, b.top, b.bottom, b.bottom};
    Bounds turned{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (int i = 0; i < 4; ++i) {
      const double x = (xs[i] - 0.5) * c - (ys[i] - 0.5) * s + 0.5;
      const double y = (xs[i] - 0.5) * s + (ys[i] - 0.5) * c + 0.5;
      turned = {std::min(turned.left, x), std::min(turned.top, y), std::max(turned.right, x), std::max(turned.bottom, y)};
    }
    b = turned;
  }
  // Rounding outwards on all four sides keeps a partly covered pixel inside the cover. INT_MIN is
  // the mark of a value that did not convert.
  const int v[4] = {DoubleToInt(std::floor(b.left)), DoubleToInt(std::floor(b.top)), DoubleToInt(std::ceil(b.right)),
                    DoubleToInt(std::ceil(b.bottom))};
  for (int x : v)
    if (x == INT_MIN) return false;
  *cover = RECT{v[0], v[1], v[2], v[3]};
  return true;
}

// Where the origin lies within the bounds, as a fraction of each side (0 for a side of no length).
void OriginFraction(const Bounds& b, double* fx, double* fy) {
  *fx = b.right - b.left > 0 ? -b.left / (b.right - b.left) : 0;
  *fy = b.bottom - b.top > 0 ? -b.top / (b.bottom - b.top) : 0;
}

// Below 0 or from 360 on, the angle's whole degrees are taken modulo 360; false for an angle that
// has no whole number of degrees in an int.
bool NormaliseAngle(double degrees, double* angle) {
  // Not a number fails every comparison, so it has to be refused before the range test.
  if (std::isnan(degrees)) return false;
  if (degrees >= 0 && degrees < 360) {
    *angle = degrees;
    return true;
  }
  // Whole degrees are reduced and the fraction is added back: 450.5 gives 90.5, and -90 gives 360
  // - 90 = 270.
  const double magnitude = std::fabs(degrees);
  const int whole = DoubleToInt(magnitude);
  if (whole == INT_MIN) return false;
  const double turned = (whole % 360) + (magnitude - whole);
  *angle = degrees > 0 ? turned : 360 - turned;
  return true;
}

// Three bytes are counted for a pixel. The signs are tested first, since a negative side would
// turn into a huge number in the unsigned product.
bool FitsBudget(int64_t w, int64_t h) { return w > 0 && h > 0 && uint64_t(w) * uint64_t(h) * 3 <= kImgMaxBufferBytes; }

// The picture resized to w x h, or empty when that fails.
CPicture Resized(const CPicture& picture, int pw, int ph, int w, int h) {
  // An empty buffer is the failure signal, so callers must have checked that w and h are positive
  // and within the budget before asking.
  CPicture out(size_t(w) * h * 3);
  if (!ImgResizeRgb(picture.data(), pw, ph, out.data(), w, h)) return CPicture();
  return out;
}

}  // namespace

// The first call also fixes the starting state, angle 0 and the loaded picture's size; later calls
// move only the centre. The centre is held in pixels of the loaded picture, not of the resized
// one.
void CPageObject::SetRotationCenter(int x, int y) {
  if (!m_bSizeSaved) {
    m_bSizeSaved = 1;
    m_dAngle = 0;
    const SIZE s = GetImageSize();
    m_cxOriginal = s.cx;
    m_cyOriginal = s.cy;
  }
  m_nRotateCenterX = x;
  m_nRotateCenterY = y;
}

// Finds where the rotation centre now lies in the frame, lays out the new size and angle around
// that centre, and shifts the outcome so that the centre stays put. Take a 100 x 50 picture with
// centre (50, 25) in the frame 10, 10, 110, 60: the centre is at (60, 35). Resized to 200 x 100 at
// angle 0, the frame becomes -40, -15, 160, 85, source is (100, 50) and dest is (100, 50).
CPageObject::RotatedSize CPageObject::RotatedImageSize(int newWidth, int newHeight, double degrees) const {
  RotatedSize result;
  const SIZE original = GetImageSize();
  if (newWidth <= 0 || newHeight <= 0 || original.cx <= 0 || original.cy <= 0) return result;
  // The centre as a fraction of the loaded picture, so it scales with whatever size is asked for.
  // Both divisors were checked to be positive just above.
  const double kx = double(m_nRotateCenterX) / original.cx, ky = double(m_nRotateCenterY) / original.cy;
  // The rectangle is laid out with the rotation centre at the origin, which is why OriginFraction
  // later tells where the centre lies within the turned bounds.
  Bounds current{-kx * m_cxOriginal, -ky * m_cyOriginal, -kx * m_cxOriginal + m_cxOriginal,
                 -ky * m_cyOriginal + m_cyOriginal};
  RECT ignored, r;
  // Only the turned bounds left in current are wanted here; the integer cover is thrown away.
  if (!GetRotatedBounds(current, m_dAngle, &ignored)) return result;
  double fx, fy;
  OriginFraction(current, &fx, &fy);
  // The fraction is applied to the real frame, whose size may differ from the turned picture's.
  // Adding 0.5 and taking floor rounds to the nearest pixel for negative positions as well.
  const int qx = DoubleToInt(std::floor(m_rect.Width() * fx + m_rect.left + 0.5));
  const int qy = DoubleToInt(std::floor(m_rect.Height() * fy + m_rect.top + 0.5));
  Bounds next{-kx * newWidth, -ky * newHeight, -kx * newWidth + newWidth, -ky * newHeight + newHeight};
  if (!GetRotatedBounds(next, degrees, &r)) return result;
  OriginFraction(next, &fx, &fy);
  const int cx = DoubleToInt(std::floor((double(r.right) - r.left) * fx + r.left + 0.5));
  const int cy = DoubleToInt(std::floor((double(r.bottom) - r.top) * fy + r.top + 0.5));
  const int sx = DoubleToInt(std::floor(kx * newWidth + 0.5)), sy = DoubleToInt(std::floor(ky * newHeight + 0.5));
  // The shift is worked out in 64 bits, because the difference of two int positions may not fit an
  // int.
  const int64_t dx = int64_t(qx) - cx, dy = int64_t(qy) - cy;
  const int64_t moved[4] = {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
  for (int v : {qx, qy, cx, cy, sx, sy})
    if (v == INT_MIN) return result;
  for (int64_t v : moved)
    if (v < INT_MIN + 1 || v > INT_MAX) return result;
  // The result is filled only after the checks have passed, so a failure hands back the default
  // value, which RebuildTransformedImage rejects by its side lengths.
  result.frame = RECT{LONG(moved[0]), LONG(moved[1]), LONG(moved[2]), LONG(moved[3])};
  // source is the centre in the resized, unturned picture and dest the same point in the turned
  // one; RotateImage and RotatePoints pair the two.
  result.source = POINT{sx, sy};
  result.dest = POINT{LONG(qx - moved[0]), LONG(qy - moved[1])};
  return result;
}

// Works from the loaded picture (m_pImage) and saved mask (m_pImage4) into m_pImage2 and
// m_pImage3, so repeated changes do not add up resampling losses. The new buffers are built in
// locals and stored at the end. A refused size or failed resize returns early with the object
// unchanged, and the caller is not told. With rebuildPictures off, the recorded size and angle
// stay as they were and at most the frame moves.
void CPageObject::RebuildTransformedImage(int width, int height, double degrees, BOOL rebuildPictures,
                                          BOOL moveFrame) {
  if (m_nType != OBJ_BITMAP && m_nType != OBJ_HOTSPOT && m_nType != OBJ_VIDEO && m_nType != OBJ_POLYGON &&
      m_nType != OBJ_POLYGON_HOTSPOT)
    return;
  double angle;
  if (width < 1 || height < 1 || !NormaliseAngle(degrees, &angle)) return;
  // Must come before m_dAngle and the recorded size are replaced below, since it locates the
  // centre from the old values.
  const RotatedSize turned = RotatedImageSize(width, height, angle);
  const int64_t rw = int64_t(turned.frame.right) - turned.frame.left;
  const int64_t rh = int64_t(turned.frame.bottom) - turned.frame.top;
  if (rw < 1 || rh < 1) return;
  if (rebuildPictures) {
    // The integer cover can be a pixel larger than the size asked for, and the unturned picture
    // has to fill it. With the centre at a third of the width, 100 pixels run from -33.33 to
    // 66.67, which is covered by -34 to 67, so the width becomes 101.
    if (angle == 0) {
      width = static_cast<int>(rw);
      height = static_cast<int>(rh);
    }
    const bool maskInUse = m_nOption4 != 0;
    // Without a mask in use a turned picture gets a new one; the saved mask goes once it exists.
    const bool dropSaved = !maskInUse && angle != 0;
    const bool picture = HasPixels(m_pImage, m_cxImage, m_cyImage);
    // A mask about to be dropped counts as absent, so it is neither resized nor fed into the
    // rotation.
    const bool saved = !dropSaved && HasPixels(m_pImage4, m_cxImage4, m_cyImage4);
    // Sizes the player could not hold fail like an allocation, before anything changes.
    if ((picture || saved) && !FitsBudget(width, height)) return;
    // The turned bounds need a check of their own: a square at 45 degrees covers about twice its
    // own pixels.
    if (picture && angle != 0 && !FitsBudget(rw, rh)) return;

    // These stay empty when the loaded pixels already have the right size; the code below reads
    // emptiness as "use the loaded buffer" and so saves a copy.
    CPicture source, sourceMask;
    if (picture && (m_cxImage != width || m_cyImage != height)) {
      source = Resized(m_pImage, m_cxImage, m_cyImage, width, height);
      if (source.empty()) return;
    }
    if (saved && (m_cxImage4 != width || m_cyImage4 != height)) {
      sourceMask = Resized(m_pImage4, m_cxImage4, m_cyImage4, width, height);
      if (sourceMask.empty()) return;
    }
    CPicture newPicture, newMask;
    int pw = 0, ph = 0, mw = 0, mh = 0;
    if (picture && angle != 0) {
      pw = mw = static_cast<int>(rw);
      ph = mh = static_cast<int>(rh);
      newPicture.resize(size_t(rw) * rh * 3);
      newMask.resize(newPicture.size());
      const BYTE* src = source.empty() ? m_pImage.data() : source.data();
      // A null mask makes RotateImage treat the source as fully opaque, so the new mask then holds
      // only the coverage of the turned picture.
      const BYTE* srcMask = !maskInUse || !saved ? nullptr : sourceMask.empty() ? m_pImage4.data() : sourceMask.data();
      RotateImage(newPicture.data(), newMask.data(), pw, ph, turned.dest.x, turned.dest.y, src, srcMask, width,
                  height, turned.source.x, turned.source.y, angle);
    } else {
      // At angle 0 a picture that needed no resizing leaves newPicture empty, which clears
      // m_pImage2 and m_nParam1 below.
      if (!source.empty()) {
        newPicture = std::move(source);
        pw = width;
        ph = height;
      }
      if (!sourceMask.empty() || saved) {
        // The saved mask is copied, not moved, because the next rebuild starts from it again.
        newMask = sourceMask.empty() ? m_pImage4 : std::move(sourceMask);
        mw = width;
        mh = height;
      }
    }
    // RotatePoints must run first, as MakePolygonMask draws the m_points it fills in. The points
    // take the unturned size, the mask the turned one.
    if (!m_pointsOrig.empty()) {
      RotatePoints(width, height, turned.source, turned.dest, angle);
      if (picture) {
        const int w = angle != 0 ? static_cast<int>(rw) : width, h = angle != 0 ? static_cast<int>(rh) : height;
        MakePolygonMask(newMask, w, h, m_points);
        if (!newMask.empty()) mw = w, mh = h;
      }
    }
    // Emptiness is read before the move on the next line, which would leave newPicture without its
    // pixels. hasMask is taken before its move for the same reason.
    m_nParam1 = newPicture.empty() ? 0 : 1;
    m_pImage2 = std::move(newPicture);
    m_cxImage2 = m_pImage2.empty() ? 0 : pw;
    m_cyImage2 = m_pImage2.empty() ? 0 : ph;
    const bool hasMask = !newMask.empty();
    m_pImage3 = std::move(newMask);
    m_cxImage3 = hasMask ? mw : 0;
    m_cyImage3 = hasMask ? mh : 0;
    // A mask that came from turning or from the polygon has to be switched on, otherwise the
    // corners outside the picture would count as part of it. Opacity starts at full.
    if (!maskInUse && hasMask && picture && (angle != 0 || !m_pointsOrig.empty())) {
      m_nOption4 = 1;
      m_dOpacity = 1.0;
    }
    if (dropSaved) {
      // Swapping with a temporary gives the memory back, which clear() need not do. The sizes are
      // zeroed with it so that they never describe missing pixels.
      CPicture().swap(m_pImage4);
      m_cxImage4 = m_cyImage4 = 0;
    }
    // The size before turning is recorded, not the turned bounds; the next RotatedImageSize call
    // derives the current bounds from it and the angle.
    m_cxOriginal = width;
    m_cyOriginal = height;
    m_dAngle = angle;
  }
  if (moveFrame) m_rect = turned.frame;
}

namespace {

// floor() of a value well inside the int range, without a library call.
inline int FloorToInt(double v) {
  // The cast truncates towards zero, so a negative fraction needs one step down: -0.5 casts to 0,
  // which is greater, and gives -1.
  const int i = static_cast<int>(v);
  return i > v ? i - 1 : i;
}

// Truncates within the range; callers add 0.5 beforehand to get rounding.
inline BYTE ClampToByte(double v) { return v <= 0 ? 0 : v >= 255 ? 255 : static_cast<BYTE>(v); }

}  // namespace

// Walks over the destination and turns each pixel back to its place in the source, so the result
// has no holes. The colour is blended from up to four neighbours. Rows are packed at three bytes a
// pixel without padding, and the masks must have the same size as their pictures. dstMask and
// srcMask may be null.
BOOL CPageObject::RotateImage(BYTE* dst, BYTE* dstMask, int dstW, int dstH, int dstCx, int dstCy, const BYTE* src,
                              const BYTE* srcMask, int srcW, int srcH, int srcCx, int srcCy, double degrees) {
  if (!dst || !src || dstW < 1 || dstH < 1 || srcW < 1 || srcH < 1) return FALSE;
  const double c = Cos(degrees), s = Sin(degrees);
  const size_t srcStride = size_t(srcW) * 3;
  for (int y = 0; y < dstH; ++y) {
    const double dy = y - dstCy;
    BYTE* out = dst + size_t(y) * dstW * 3;
    BYTE* outMask = dstMask ? dstMask + size_t(y) * dstW * 3 : nullptr;
    for (int x = 0; x < dstW; ++x, out += 3) {
      const double dx = x - dstCx;
      // This is the inverse turn. At 90 degrees it reduces to sx = srcCx + dy and sy = srcCy - dx,
      // so a pixel 10 to the right of the centre reads the source 10 above it: a clockwise turn on
      // screen.
      const double sx = srcCx + dx * c + dy * s, sy = srcCy - dx * s + dy * c;
      // Far outside the source (or not a number): no neighbour at all.
      if (!(sx > -2 && sy > -2 && sx < srcW + 1 && sy < srcH + 1)) {
        out[0] = out[1] = out[2] = 0;
        if (outMask) outMask[3 * x] = outMask[3 * x + 1] = outMask[3 * x + 2] = 0;
        continue;
      }
      const int x0 = FloorToInt(sx), y0 = FloorToInt(sy);
      const double fx = sx - x0, fy = sy - y0;
      // The four neighbours (x0, y0), (x0 + 1, y0), (x0, y0 + 1), (x0 + 1, y0 + 1); those outside
      // the source drop out and the others share their weight.
      const double weights[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
      const bool inX[2] = {x0 >= 0 && x0 < srcW, x0 + 1 >= 0 && x0 + 1 < srcW};
      const bool inY[2] = {y0 >= 0 && y0 < srcH, y0 + 1 >= 0 && y0 + 1 < srcH};
      // Signed, because x0 or y0 may be -1 here; an offset is turned into an index only for a
      // neighbour found to be inside.
      const ptrdiff_t base = ptrdiff_t(y0) * ptrdiff_t(srcStride) + ptrdiff_t(x0) * 3;
      const ptrdiff_t offsets[4] = {0, 3, ptrdiff_t(srcStride), ptrdiff_t(srcStride) + 3};
      bool inside[4];
      double coverage = 0;
      for (int k = 0; k < 4; ++k) {
        // Bit 0 of k picks the column and bit 1 the row, the same order as in weights and offsets.
        inside[k] = inX[k & 1] && inY[k >> 1];
        if (inside[k]) coverage += weights[k];
      }
      // Neighbours inside the source can still carry no weight, so this test also keeps the
      // division by coverage below from dividing by zero.
      if (coverage == 0) {
        out[0] = out[1] = out[2] = 0;
        if (outMask) outMask[3 * x] = outMask[3 * x + 1] = outMask[3 * x + 2] = 0;
        continue;
      }
      double colour[3] = {0, 0, 0}, maskSum[3] = {0, 0, 0};
      for (int k = 0; k < 4; ++k) {
        if (!inside[k]) continue;
        // Scaling by coverage keeps border colours from darkening; the loss goes into the mask
        // instead. For a pixel half outside, next to a value of 200, the weight becomes 1 and the
        // colour stays 200, while an opaque mask gets 0.5 x 255 + 0.5 = 128.
        const double w = coverage == 1 ? weights[k] : weights[k] / coverage;
        const size_t at = size_t(base + offsets[k]);
        const BYTE* p = src + at;
        colour[0] += w * p[0];
        colour[1] += w * p[1];
        colour[2] += w * p[2];
        if (!outMask) continue;
        if (srcMask) {
          const BYTE* m = srcMask + at;
          maskSum[0] += w * m[0];
          maskSum[1] += w * m[1];
          maskSum[2] += w * m[2];
        } else {
          maskSum[0] += w * 255;
        }
      }
      for (int ch = 0; ch < 3; ++ch) out[ch] = ClampToByte(colour[ch] + 0.5);
      if (!outMask) continue;
      // Without a source mask only the first channel was summed, so it is repeated for the other
      // two.
      if (!srcMask) maskSum[1] = maskSum[2] = maskSum[0];
      for (int ch = 0; ch < 3; ++ch) outMask[3 * x + ch] = ClampToByte(coverage * maskSum[ch] + 0.5);
    }
  }
  return TRUE;
}

// The forward counterpart of RotateImage, so the outline stays on the turned picture. Points are
// scaled from the size they were recorded at and always start from m_pointsOrig, so rounding does
// not build up. At 90 degrees a point 100 to the right of source lands 100 below dest. Unusable
// sizes leave the old m_points in place.
void CPageObject::RotatePoints(int width, int height, POINT source, POINT dest, double degrees) {
  if (m_pointsOrig.empty() || width < 1 || height < 1 || m_cxPointsOrig < 1 || m_cyPointsOrig < 1) return;
  m_points.clear();
  const double c = Cos(degrees), s = Sin(degrees);
  for (const POINT& p : m_pointsOrig) {
    const double ux = double(p.x) * width / m_cxPointsOrig - source.x;
    const double uy = double(p.y) * height / m_cyPointsOrig - source.y;
    m_points.push_back(POINT{DoubleToInt(std::floor(ux * c + dest.x + 0.5 - uy * s)),
                             DoubleToInt(std::floor(ux * s + uy * c + dest.y + 0.5))});
  }
}

// Paints the polygon white on black and uses it to cut the mask. If no bitmap can be made or read,
// the mask stays as it was.
void CPageObject::MakePolygonMask(CPicture& mask, int width, int height, const std::vector<POINT>& points) {
  if (width <= 0 || height <= 0 || points.empty() || !FitsBudget(width, height)) return;
  CDC memory;
  CBitmap bitmap;
  if (!memory.CreateCompatibleDC(nullptr) || !bitmap.CreateCompatibleBitmap(&memory, width, height)) return;
  CBitmap previous = memory.SelectObject(bitmap);
  memory.FillSolidRect(RECT{0, 0, width, height}, RGB(0, 0, 0));
  // The white pen makes the outline's own pixels part of the shape.
  memory.SelectObject(CPen(PS_SOLID, 1, RGB(255, 255, 255)));
  memory.SelectObject(CBrush(RGB(255, 255, 255)));
  memory.Polygon(points.data(), static_cast<int>(points.size()));
  // The bitmap is taken out of the DC before its pixels are read back.
  memory.SelectObject(previous);
  UINT w = 0, h = 0;
  CRgbBuffer polygon = ImgHbitmapToRgb(bitmap, &w, &h, nullptr);
  if (polygon.IsEmpty()) return;
  // A mask of another size, an empty one included, is replaced by the bare polygon.
  if (mask.size() != polygon.Size()) {
    mask.assign(polygon.Bytes(), polygon.Bytes() + polygon.Size());
    return;
  }
  const BYTE* cut = polygon.Bytes();
  // Bytes inside the polygon keep their values, so the soft edges made by RotateImage survive.
  for (size_t i = 0; i < mask.size(); ++i)
    if (cut[i] == 0) mask[i] = 0;
}

// Fits the picture into the present frame at its aspect ratio, without moving the frame. Other
// angles are left alone.
void CPageObject::ApplyRotation() {
  if (!IsMultipleOf90(m_dAngle)) return;
  const int centreX = m_nRotateCenterX, centreY = m_nRotateCenterY;
  // With the centre at 0 a whole-pixel size keeps exact bounds at a quarter turn. The real centre
  // is put back at the end, whether or not the rebuild went through.
  m_nRotateCenterX = m_nRotateCenterY = 0;
  const bool straight = IsMultipleOf180(m_dAngle);
  // a is the frame side along the picture's width, b the one along its height. At 90 degrees in a
  // 100 x 200 frame, a is 200 and b is 100: a ratio of 2 gives 200 x 100, while a ratio of 4 would
  // give 400, so it is cut to 200 x 50.
  const int a = straight ? m_rect.Width() : m_rect.Height(), b = straight ? m_rect.Height() : m_rect.Width();
  const double ratio = GetAspectRatio();
  int width = DoubleToInt(b * ratio), height = b;
  if (width > a) {
    width = a;
    height = DoubleToInt(a / ratio);
  }
  RebuildTransformedImage(width, height, m_dAngle, TRUE, FALSE);
  m_nRotateCenterX = centreX;
  m_nRotateCenterY = centreY;
}

namespace {

// The first transform after a record was read takes the loaded picture's size and centre.
void TakeSize(CPageObject& o) {
  if (o.m_bSizeSaved) return;
  const SIZE s = o.GetImageSize();
  // SetRotationCenter raises m_bSizeSaved, so later calls return at once and keep a centre set by
  // hand. Halves round down: 101 gives 50.
  o.SetRotationCenter(s.cx >> 1, s.cy >> 1);
}

}  // namespace

// Scroll bars are removed before the change and made again afterwards, as in the other transforms
// here. An unstretched object only gets a new frame; its pictures stay.
void CPageObject::SetImageSize(int width, int height) {
  TakeSize(*this);
  DestroyScrollBars();
  const bool fitted = m_bStretch && IsMultipleOf90(m_dAngle) && m_bStretchOption;
  // For a fitted picture this call moves only the frame. ApplyRotation has to follow, since it
  // reads the new m_rect to find the size that fits.
  RebuildTransformedImage(width, height, m_dAngle, m_bStretch && !fitted, TRUE);
  if (fitted) ApplyRotation();
  ScrollImageTo(m_nScrollX, m_nScrollY);
  CreateScrollBars(nullptr);
}

void CPageObject::SetImageRect(int left, int top, int right, int bottom) {
  TakeSize(*this);
  DestroyScrollBars();
  const int centreX = m_nRotateCenterX, centreY = m_nRotateCenterY;
  m_nRotateCenterX = m_nRotateCenterY = 0;
  // At an angle that is no quarter turn the size cannot be read off the rectangle, so the present
  // one is kept and only the position changes.
  int width = m_cxOriginal, height = m_cyOriginal;
  if (IsMultipleOf180(m_dAngle)) {
    width = right - left;
    height = bottom - top;
  } else if (IsMultipleOf90(m_dAngle)) {
    // A picture on its side has its width along the frame's height.
    width = bottom - top;
    height = right - left;
  }
  const bool fitted = m_bStretch && IsMultipleOf90(m_dAngle) && m_bStretchOption;
  RebuildTransformedImage(width, height, m_dAngle, m_bStretch && !fitted, TRUE);
  if (fitted) ApplyRotation();
  // The rebuild places the frame around the centre; this puts the top left corner where it was
  // asked for and keeps the size that came out.
  m_rect = RECT{left, top, left + m_rect.Width(), top + m_rect.Height()};
  m_nRotateCenterX = centreX;
  m_nRotateCenterY = centreY;
  ScrollImageTo(m_nScrollX, m_nScrollY);
  CreateScrollBars(nullptr);
}

void CPageObject::ResetImageSize() {
  TakeSize(*this);
  DestroyScrollBars();
  const SIZE s = GetImageSize();
  RebuildTransformedImage(s.cx, s.cy, 0, TRUE, TRUE);
  // An unstretched picture back at its loaded size no longer has a percentage in force.
  if (!m_bStretch) m_bUsePercent = 0;
  ScrollImageTo(m_nScrollX, m_nScrollY);
  CreateScrollBars(nullptr);
}

// TakeSize has to come first, because on the first transform it sets m_dAngle to 0 before the step
// is added. The sum may leave the range 0 to 360; the rebuild normalises it.
void CPageObject::RotateImageBy(double degrees) {
  TakeSize(*this);
  DestroyScrollBars();
  RebuildTransformedImage(m_cxOriginal, m_cyOriginal, m_dAngle + degrees, TRUE, TRUE);
  ScrollImageTo(m_nScrollX, m_nScrollY);
  CreateScrollBars(nullptr);
}

void CPageObject::RotateImageTo(double degrees) {
  TakeSize(*this);
  DestroyScrollBars();
  RebuildTransformedImage(m_cxOriginal, m_cyOriginal, degrees, TRUE, TRUE);
  ScrollImageTo(m_nScrollX, m_nScrollY);
  CreateScrollBars(nullptr);
}

// A stretched object changes its frame along with the picture. Otherwise the picture is scaled
// behind a fixed frame and the scroll position follows. Percentages below 1 are ignored.
void CPageObject::ScaleImagePercent(int percent) {
  if (percent < 1) return;
  const SIZE s = GetImageSize();
  // Left to right as written: (size x percent) x 0.01.
  const int width = DoubleToInt(double(s.cx) * percent * 0.01);
  const int height = DoubleToInt(double(s.cy) * percent * 0.01);
  if (m_bStretch) {
    SetImageSize(width, height);
    return;
  }
  TakeSize(*this);
  const int centreX = m_nRotateCenterX, centreY = m_nRotateCenterY;
  m_nRotateCenterX = m_nRotateCenterY = 0;
  DestroyScrollBars();
  int oldW, oldH;
  const bool hadPicture = ShownImage(&oldW, &oldH) != nullptr;
  RebuildTransformedImage(width, height, m_dAngle, TRUE, FALSE);
  int newW, newH;
  // Scroll offsets grow with the shown picture, so the same part stays in view: offset 40 in a
  // width of 200 becomes 60 when the width is 300.
  if (hadPicture && ShownImage(&newW, &newH))
    ScrollImageTo(DoubleToInt(std::floor(double(m_nScrollX) * newW / oldW + 0.5)),
                  DoubleToInt(std::floor(double(m_nScrollY) * newH / oldH + 0.5)));
  CreateScrollBars(nullptr);
  m_nRotateCenterX = centreX;
  m_nRotateCenterY = centreY;
}

// A stretched picture is rebuilt to the frame it already has; an unstretched one gets its stored
// percentage, or 100 when none is in force.
void FitPictureToFrame(CPageObject& o) {
  if (o.m_bStretch)
    o.SetImageRect(o.m_rect.left, o.m_rect.top, o.m_rect.right, o.m_rect.bottom);
  else
    o.ScaleImagePercent(o.m_bUsePercent ? o.m_nPercent : 100);
}
