// Pictures drawn into and read from colour surfaces directly give the pixels of the general path
// through bitmaps and mask blits: keyed and plain drawing, reading what lies below, and the blend.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "document/page_object.h"
#include "drawing/canvas.h"
#include "imaging/img_lib.h"
#include "imaging/img_thread_state.h"

namespace {

// The code belongs to the calling thread and must be read before another imaging call can change
// it.
int LastImgCode() { return CImgTlsSlot::GetThreadState()->m_nLastCode; }

constexpr int kWidth = 40, kHeight = 30;
constexpr COLORREF kKey = RGB(10, 200, 30);

// A picture whose border holds the key colour at every other pixel, with a few inside, and
// colours one step away from the key elsewhere.
std::vector<BYTE> Picture(int w, int h) {
  // Rows follow one another without padding, three bytes a pixel in the order red, green, blue.
  std::vector<BYTE> rgb(size_t(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      BYTE* p = &rgb[(size_t(y) * w + x) * 3];
      const bool border = x == 0 || y == 0 || x == w - 1 || y == h - 1;
      // Inside, the second test scatters the key: at (3, 4), 21 + 12 = 33 is a multiple of 11, so
      // that pixel gets it.
      if ((border && (x + y) % 2 == 0) || (x * 7 + y * 3) % 11 == 0) {
        p[0] = GetRValue(kKey), p[1] = GetGValue(kKey), p[2] = GetBValue(kKey);
      } else if ((x + y) % 5 == 0) {
        // Blue becomes 31 or 32 against the key's 30, so a draw that compares colours loosely
        // would drop these pixels.
        p[0] = GetRValue(kKey), p[1] = GetGValue(kKey), p[2] = BYTE(GetBValue(kKey) + 1 + (x % 2));
      } else {
        p[0] = BYTE(x * 37 + y * 11), p[1] = BYTE(x * 5 + y * 53), p[2] = BYTE(x * y + 7);
      }
    }
  return rgb;
}

// A surface whose pixels all differ, so that every pixel left or taken shows; optionally a window
// origin and a clip rectangle (logical) on the DC that draws.
struct Surface {
  // Both DCs share one bitmap. The tests draw through dc; reader never gets the origin or the
  // clip, so it fills and reads the bitmap by its own coordinates.
  CDC dc, reader;
  CScreenDC screen;
  CBitmap bitmap;

  Surface(bool monochrome, POINT origin, const std::optional<RECT>& clip) {
    dc.CreateCompatibleDC(nullptr);
    reader.CreateCompatibleDC(nullptr);
    if (monochrome)
      bitmap.CreateBitmap(kWidth, kHeight, 1, 1, nullptr);
    else
      bitmap.CreateCompatibleBitmap(&screen, kWidth, kHeight);  // a memory DC's would be monochrome
    dc.SelectObject(bitmap);
    reader.SelectObject(bitmap);
    // The largest values are 39 * 6 = 234 and 29 * 8 = 232, so no colour wraps round.
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        reader.FillSolidRect({x, y, x + 1, y + 1}, (x + y) % 3 ? RGB(x * 6, y * 8, 90) : RGB(255, 255, 255));
    // The origin comes first, because the clip rectangle is given in logical coordinates. With
    // origin (5, 3), a clip from x = 18 to 40 covers the surface's columns 13 to 34.
    dc.SetWindowOrg(origin.x, origin.y);
    if (clip) dc.IntersectClipRect(*clip);
  }
  std::vector<COLORREF> Pixels() const {
    std::vector<COLORREF> all;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) all.push_back(reader.GetPixel(x, y));
    return all;
  }
};

// Where two surfaces' pixels first differ, for readable failures; empty when they are the same.
std::string FirstDifference(const Surface& a, const Surface& b) {
  const std::vector<COLORREF> pa = a.Pixels(), pb = b.Pixels();
  // An index is turned back into a position by the width: 85 is x = 5, y = 2.
  for (size_t i = 0; i < pa.size(); ++i)
    if (pa[i] != pb[i])
      return testing::PrintToString(i % kWidth) + "," + testing::PrintToString(i / kWidth) + ": " +
             testing::PrintToString(pa[i]) + " against " + testing::PrintToString(pb[i]);
  return "";
}

// The keyed draw through monochrome masks, each step a blit of the drawing layer.
void DrawMasked(CDC& dc, const std::vector<BYTE>& rgb, int w, int h, int x, int y, COLORREF key) {
  CBitmap picture = ImgRgbToHbitmap(rgb.data(), w, h, nullptr);
  CDC source, back, object, memory;
  CBitmap backBits, objectBits, memoryBits;
  // A failed assertion leaves this helper only; the calling test runs on and then compares an
  // unfinished surface.
  ASSERT_TRUE(source.CreateCompatibleDC(&dc) && back.CreateCompatibleDC(&dc) && object.CreateCompatibleDC(&dc) &&
              memory.CreateCompatibleDC(&dc));
  ASSERT_TRUE(backBits.CreateBitmap(w, h, 1, 1, nullptr) && objectBits.CreateBitmap(w, h, 1, 1, nullptr) &&
              memoryBits.CreateCompatibleBitmap(&dc, w, h));
  source.SelectObject(picture);
  back.SelectObject(backBits);
  object.SelectObject(objectBits);
  memory.SelectObject(memoryBits);
  const COLORREF background = source.SetBkColor(key);  // the key's pixels turn white in the mask
  object.BitBlt(0, 0, w, h, &source, 0, 0, SRCCOPY);
  // Has to be restored before source becomes a target below: a monochrome mask blitted onto a
  // colour DC takes that DC's background colour for its white bits, and the key would spoil the
  // picture there.
  source.SetBkColor(background);
  // The inverse mask, white where the picture shows and black at the key.
  back.BitBlt(0, 0, w, h, &object, 0, 0, NOTSRCCOPY);
  // The result is built on a copy of what lies below, and dc is written once, at the end.
  memory.BitBlt(0, 0, w, h, &dc, x, y, SRCCOPY);
  // Keeps what lies below at the key pixels and makes the rest black.
  memory.BitBlt(0, 0, w, h, &object, 0, 0, SRCAND);
  // The counterpart: the picture keeps its colours and turns black at the key pixels.
  source.BitBlt(0, 0, w, h, &back, 0, 0, SRCAND);
  // At each pixel one of the two sides is now black, so OR joins them without mixing colours.
  memory.BitBlt(0, 0, w, h, &source, 0, 0, SRCPAINT);
  dc.BitBlt(x, y, w, h, &memory, 0, 0, SRCCOPY);
}

// The plain draw through a bitmap of the picture.
void DrawThroughBitmap(CDC& dc, const std::vector<BYTE>& rgb, int w, int h, int x, int y) {
  CBitmap picture = ImgRgbToHbitmap(rgb.data(), w, h, nullptr);
  CDC source;
  ASSERT_TRUE(source.CreateCompatibleDC(&dc));
  source.SelectObject(picture);
  dc.BitBlt(x, y, w, h, &source, 0, 0, SRCCOPY);
}

// What lies below, through a compatible bitmap read back by the screen.
CRgbBuffer ReadThroughBitmap(CDC& dc, int x, int y, int w, int h) {
  // Reads by copying the area to a bitmap of its own size, so an area that reaches past the
  // surface still gives a full buffer.
  CDC memory;
  CBitmap area;
  memory.CreateCompatibleDC(&dc);
  area.CreateCompatibleBitmap(&dc, w, h);
  CBitmap previous = memory.SelectObject(area);
  memory.BitBlt(0, 0, w, h, &dc, x, y, SRCCOPY);
  // The bitmap is taken out of the DC before its bits are read, as reading a bitmap's bits
  // requires.
  memory.SelectObject(previous);
  return ImgHbitmapToRgb(area, nullptr, nullptr, nullptr);
}

// One case: the picture's size, its logical position, and the state of the DC that draws it.
struct Placement {
  const char* name;
  int w, h, x, y;
  POINT origin;
  std::optional<RECT> clip;
  bool monochrome;
};

// The cases cut the picture at each edge. At (-5, -3), the 33 x 17 picture shows its columns 5 to
// 32 and rows 3 to 16. Under origin (5, 3), the one at (20, 10) lands at (15, 7), and the clip
// leaves 5 of its 9 rows. "beyond the surface" starts at column 43 of 40 and changes nothing.
const Placement kPlacements[] = {
    {"inside", 7, 5, 3, 2, {0, 0}, std::nullopt, false},
    {"one pixel", 1, 1, 0, 0, {0, 0}, std::nullopt, false},
    {"over the top-left edges", 33, 17, -5, -3, {0, 0}, std::nullopt, false},
    {"over the bottom-right edges", 33, 17, kWidth - 10, kHeight - 6, {0, 0}, std::nullopt, false},
    {"wider and taller than the surface", 45, 37, -2, -4, {0, 0}, std::nullopt, false},
    {"clipped", 13, 9, 4, 4, {0, 0}, RECT{6, 5, 12, 30}, false},
    {"through a window origin, clipped", 13, 9, 20, 10, {5, 3}, RECT{18, 9, 40, 15}, false},
    {"beyond the surface", 5, 5, kWidth + 3, 2, {0, 0}, std::nullopt, false},
    {"onto a monochrome surface", 9, 7, 30, 20, {0, 0}, std::nullopt, true},
};

TEST(DirectPixels, KeyedAndPlainDrawsMatchTheBitmapPath) {
  for (const Placement& p : kPlacements) {
    SCOPED_TRACE(p.name);
    const std::vector<BYTE> rgb = Picture(p.w, p.h);
    // Each path gets a fresh surface with the same start, so a pixel written by one path alone
    // shows as a difference.
    Surface direct(p.monochrome, p.origin, p.clip), general(p.monochrome, p.origin, p.clip);
    // Success is expected even where no pixel falls on the surface.
    EXPECT_TRUE(ImgDrawRgbTransparent(&direct.dc, rgb.data(), p.w, p.h, p.x, p.y, kKey));
    DrawMasked(general.dc, rgb, p.w, p.h, p.x, p.y, kKey);
    EXPECT_EQ(FirstDifference(direct, general), "");
    // A monochrome surface stores a DIB's colours by their brightness, which no blit reproduces.
    if (p.monochrome) continue;
    Surface plain(p.monochrome, p.origin, p.clip), plainGeneral(p.monochrome, p.origin, p.clip);
    EXPECT_TRUE(ImgDrawRgb(&plain.dc, rgb.data(), p.w, p.h, p.x, p.y, p.w, p.h));
    DrawThroughBitmap(plainGeneral.dc, rgb, p.w, p.h, p.x, p.y);
    EXPECT_EQ(FirstDifference(plain, plainGeneral), "");
  }
}

TEST(DirectPixels, KeyColourHighByteIsIgnored) {
  const std::vector<BYTE> rgb = Picture(6, 4);
  Surface direct(false, {0, 0}, std::nullopt), general(false, {0, 0}, std::nullopt);
  // Just the direct draw gets the extra high byte; the masked draw uses the plain key, so equal
  // surfaces show that the byte has no effect.
  EXPECT_TRUE(ImgDrawRgbTransparent(&direct.dc, rgb.data(), 6, 4, 1, 1, kKey | 0x02000000));
  DrawMasked(general.dc, rgb, 6, 4, 1, 1, kKey);
  EXPECT_EQ(FirstDifference(direct, general), "");
}

TEST(DirectPixels, ReadingBelowMatchesTheBitmapPath) {
  for (const Placement& p : kPlacements) {
    SCOPED_TRACE(p.name);
    Surface s(p.monochrome, p.origin, p.clip);
    CRgbBuffer direct = ImgDcAreaToRgb(&s.dc, p.x, p.y, p.w, p.h);
    EXPECT_EQ(LastImgCode(), IMG_OK);
    CRgbBuffer general = ReadThroughBitmap(s.dc, p.x, p.y, p.w, p.h);
    // The buffers must hold something before their bytes are compared below.
    ASSERT_FALSE(direct.IsEmpty());
    ASSERT_FALSE(general.IsEmpty());
    // The size is the one asked for, not the part that lies on the surface.
    EXPECT_EQ(direct.Width(), UINT(p.w));
    EXPECT_EQ(direct.Height(), UINT(p.h));
    EXPECT_EQ(std::vector<BYTE>(direct.Bytes(), direct.Bytes() + direct.Size()),
              std::vector<BYTE>(general.Bytes(), general.Bytes() + general.Size()));
  }
}

TEST(DirectPixels, ReadingBelowRefusesWhatNoBitmapCouldHold) {
  Surface s(false, {0, 0}, std::nullopt);
  // One row of 40000 pixels is refused as a memory failure, although the surface itself is valid.
  EXPECT_TRUE(ImgDcAreaToRgb(&s.dc, 0, 0, 40000, 1).IsEmpty());
  EXPECT_EQ(LastImgCode(), IMG_ERR_MEMORY);
  EXPECT_TRUE(ImgDcAreaToRgb(&s.dc, 0, 0, 0, 5).IsEmpty());
  // Never created, so it has no DC behind it, and that gets a code of its own.
  CDC none;
  EXPECT_TRUE(ImgDcAreaToRgb(&none, 0, 0, 3, 3).IsEmpty());
  EXPECT_EQ(LastImgCode(), IMG_ERR_NO_DC);
}

// The blend pixel by pixel, as written.
std::vector<BYTE> BlendOneByOne(std::vector<BYTE> dst, int dstW, int dstH, const std::vector<BYTE>& src, int srcW,
                                int srcH, const std::vector<BYTE>& mask, int maskW, int maskH, int x, int y,
                                double opacity, bool keyed) {
  // NaN is caught first, because clamp would hand it back unchanged; it counts as 0.
  opacity = std::isnan(opacity) ? 0.0 : std::clamp(opacity, 0.0, 1.0);
  // The loops cover just the overlap of source and destination; without one they do not run and
  // dst returns as it came.
  for (int i = std::max(y, 0); i < std::min(dstH, y + srcH); ++i)
    for (int j = std::max(x, 0); j < std::min(dstW, x + srcW); ++j) {
      const BYTE* s = &src[(size_t(i - y) * srcW + (j - x)) * 3];
      if (keyed && s[0] == GetRValue(kKey) && s[1] == GetGValue(kKey) && s[2] == GetBValue(kKey)) continue;
      // The mask repeats from the destination's corner, not the source's: with the source at (-4,
      // -3), destination pixel (0, 0) takes source pixel (4, 3) but mask pixel (0, 0). The first
      // of the mask's three bytes is the one that counts.
      const double a = std::min(opacity * mask[(size_t(i % maskH) * maskW + j % maskW) * 3] / 255, 1.0);
      BYTE* d = &dst[(size_t(i) * dstW + j) * 3];
      // The cast cuts off the fraction: with a = 0.5, 101 and 200 mix to 150.5, stored as 150. The
      // tested blend must round the same way, as the bytes are compared exactly.
      for (int c = 0; c < 3; ++c) d[c] = static_cast<BYTE>((1 - a) * d[c] + a * s[c]);
    }
  return dst;
}

TEST(DirectPixels, BlendMatchesThePixelByPixelBlend) {
  constexpr int dstW = 37, dstH = 23, srcW = 13, srcH = 11;
  std::vector<BYTE> below(size_t(dstW) * dstH * 3);
  for (size_t i = 0; i < below.size(); ++i) below[i] = BYTE(i * 29 + (i >> 4));
  const std::vector<BYTE> src = Picture(srcW, srcH);
  struct Mask {
    int w, h;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The masks are as large as the source, smaller, a single pixel, and larger, so that the repeat
  // is tried both within the source and beyond it.
  for (Mask m : {Mask{srcW, srcH}, Mask{5, 3}, Mask{1, 1}, Mask{17, 19}}) {
    std::vector<BYTE> mask = Picture(m.w, m.h);
    // The places are the corner, over the top left, over the bottom right (7 columns and 5 rows
    // remain), inside, and just past the right edge, where nothing may change.
    for (POINT at : {POINT{0, 0}, POINT{-4, -3}, POINT{30, 18}, POINT{5, 7}, POINT{dstW, 0}})
      for (double opacity : {0.6, 1.0, 2.0, 0.0, -1.0, nan})
        for (bool keyed : {false, true}) {
          SCOPED_TRACE(testing::Message() << "mask " << m.w << "x" << m.h << " at " << at.x << "," << at.y
                                          << " opacity " << opacity << " keyed " << keyed);
          // The blend writes into its first argument, so each round starts from a new copy.
          std::vector<BYTE> blended = below;
          EXPECT_TRUE(CPageObject::BlendWithMask(blended.data(), dstW, dstH, src.data(), srcW, srcH, mask.data(),
                                                 m.w, m.h, at.x, at.y, opacity, kKey, keyed));
          EXPECT_EQ(blended, BlendOneByOne(below, dstW, dstH, src, srcW, srcH, mask, m.w, m.h, at.x, at.y, opacity,
                                           keyed));
        }
  }
}

}  // namespace
