/*
 * Runs the crop, overlay, keyed overlay and resize functions on small RGB buffers and checks the
 * resulting bytes against offsets and blends computed in the tests. Pictures are plain byte
 * vectors, three bytes a pixel with no row padding, so pixel x, y starts at (y * width + x) * 3.
 * The functions report through their return value and through the thread's last code. Several
 * tests set that code beforehand to see whether a call replaces it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "imaging/img_lib.h"
#include "imaging/img_result.h"
#include "imaging/img_thread_state.h"

namespace {

using Bytes = std::vector<uint8_t>;

int LastCode() { return CImgTlsSlot::GetThreadState()->m_nLastCode; }

// A picture whose every byte tells where it is.
Bytes Pattern(int width, int height, int seed = 0) {
  // The factor 7 is odd, so a value comes back only after 256 bytes and a copy from a wrong offset
  // nearby does not match.
  Bytes out(size_t(width) * height * 3);
  for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<uint8_t>(i * 7 + seed);
  return out;
}

Bytes Solid(int width, int height, uint8_t r, uint8_t g, uint8_t b) {
  Bytes out;
  for (int i = 0; i < width * height; ++i) out.insert(out.end(), {r, g, b});
  return out;
}

Bytes BytesOf(const CRgbBuffer& picture) { return {picture.Bytes(), picture.Bytes() + picture.Size()}; }

}  // namespace

// Right and bottom are exclusive: columns 2 to 5 and rows 1 to 4 make a 3 x 3 picture. Its first
// pixel is source pixel 9, at byte 27.
TEST(ImgCropRgb, CopiesTheRectangle) {
  const Bytes src = Pattern(7, 5);
  CRgbBuffer whole = ImgCropRgb(src.data(), 7, 5, 0, 0, 7, 5);
  ASSERT_TRUE(whole);
  EXPECT_EQ(BytesOf(whole), src);

  CRgbBuffer part = ImgCropRgb(src.data(), 7, 5, 2, 1, 5, 4);
  ASSERT_TRUE(part);
  EXPECT_EQ(part.Width(), 3u);
  EXPECT_EQ(part.Height(), 3u);
  for (UINT y = 0; y < 3; ++y)
    EXPECT_EQ(Bytes(part.Row(y), part.Row(y) + 9), Bytes(&src[((y + 1) * 7 + 2) * 3], &src[((y + 1) * 7 + 5) * 3]));
}

// The JPEG code serves as a marker no crop would set, so finding it again means nothing was
// recorded. In the last rectangle right minus left is only 15; a check of the width alone would
// let it pass.
TEST(ImgCropRgb, RefusedRectanglesRecordNothing) {
  const Bytes src = Pattern(20, 30);
  struct Case {
    UINT left, top, right, bottom;
  };
  // Empty, inverted, reaching outside; and a missing picture.
  for (Case c : {Case{10, 10, 10, 20}, Case{0, 5, 20, 5}, Case{5, 0, 4, 30}, Case{0, 9, 20, 8},
                 Case{0, 0, 21, 30}, Case{0, 0, 20, 31}, Case{0xFFFFFFF0, 0, 0xFFFFFFFF, 1}}) {
    ImgRecordResult(IMG_ERR_JPEG);
    EXPECT_FALSE(ImgCropRgb(src.data(), 20, 30, c.left, c.top, c.right, c.bottom));
    EXPECT_EQ(LastCode(), IMG_ERR_JPEG);
  }
  EXPECT_FALSE(ImgCropRgb(nullptr, 20, 30, 0, 0, 1, 1));
  // A successful crop leaves the marker in place as well.
  EXPECT_TRUE(ImgCropRgb(src.data(), 20, 30, 0, 0, 1, 1));
  EXPECT_EQ(LastCode(), IMG_ERR_JPEG);
  // The code belongs to the thread and outlives the test, so it is put back.
  ImgRecordResult(IMG_OK);
}

// An empty rectangle gives no picture but counts as IMG_OK, while an inverted or outside one is an
// argument error.
TEST(ImgCropRgb, CodesOfTheOperation) {
  // The entry point records none, so the operation's own result object shows them.
  const Bytes src = Pattern(20, 30);
  struct Case {
    UINT left, top, right, bottom;
    int code;
  };
  for (Case c : {Case{10, 10, 10, 20, IMG_OK}, Case{0, 9, 20, 8, IMG_ERR_ARGUMENT}, Case{0, 0, 21, 30, IMG_ERR_ARGUMENT},
                 Case{0, 0, 20, 30, IMG_OK}}) {
    CImgResult result;
    const bool got = static_cast<bool>(result.CropRgb(src.data(), 20, 30, c.left, c.top, c.right, c.bottom));
    EXPECT_EQ(result.m_nCode, c.code) << c.left << "," << c.top << "," << c.right << "," << c.bottom;
    // True for the last case alone, the one that covers the full picture.
    EXPECT_EQ(got, c.right == 20 && c.bottom == 30 && c.top == 0);
  }
  CImgResult missing;
  EXPECT_FALSE(missing.CropRgb(nullptr, 20, 30, 0, 0, 1, 1));
  EXPECT_EQ(missing.m_nCode, IMG_ERR_ARGUMENT);

  // A copy above the library's 75,000,000-byte limit is refused as memory that cannot be had.
  const Bytes large(size_t{5001} * 5000 * 3);
  CImgResult tooLarge;
  EXPECT_FALSE(tooLarge.CropRgb(large.data(), 5001, 5000, 0, 0, 5001, 5000));
  EXPECT_EQ(tooLarge.m_nCode, IMG_ERR_MEMORY);
  CImgResult atLimit;
  // Leaving out column 0 brings the copy to exactly 75,000,000 bytes. The limit applies to the
  // copy, not to the source, which is larger.
  EXPECT_TRUE(atLimit.CropRgb(large.data(), 5001, 5000, 1, 0, 5001, 5000));
  EXPECT_EQ(atLimit.m_nCode, IMG_OK);
}

// With x at -10 the first ten source columns fall away, so destination column 0 shows source
// column 10. The source's two rows land on rows 1 and 2.
TEST(ImgOverlayRgb, PartlyOutsideOnTheLeft) {
  Bytes dst = Solid(100, 4, 1, 2, 3);
  const Bytes src = Pattern(20, 2);
  EXPECT_TRUE(ImgOverlayRgb(dst.data(), 100, 4, src.data(), 20, 2, -10, 1, 1.0));
  EXPECT_EQ(LastCode(), IMG_OK);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 100; ++x) {
      const uint8_t* got = &dst[(y * 100 + x) * 3];
      const bool covered = x < 10 && (y == 1 || y == 2);
      const Bytes want = covered ? Bytes(&src[((y - 1) * 20 + x + 10) * 3], &src[((y - 1) * 20 + x + 10) * 3 + 3])
                                 : Bytes{1, 2, 3};
      EXPECT_EQ(Bytes(got, got + 3), want) << x << "," << y;
    }
  }
}

// Opacity above 1 acts as 1 and below 0 as 0. At 0.5 over black, 255, 100 and 3 give 127.5, 50 and
// 1.5, which are cut to 127, 50 and 1.
TEST(ImgOverlayRgb, OpacityIsLimitedAndBlendsByTruncation) {
  const Bytes src = Solid(4, 4, 255, 100, 3);
  const Bytes black = Solid(8, 8, 0, 0, 0);
  Bytes opaque = black, over = black, negative = black, half = black;
  EXPECT_TRUE(ImgOverlayRgb(opaque.data(), 8, 8, src.data(), 4, 4, 2, 2, 1.0));
  EXPECT_TRUE(ImgOverlayRgb(over.data(), 8, 8, src.data(), 4, 4, 2, 2, 1.5));
  EXPECT_EQ(over, opaque);
  EXPECT_NE(opaque, black);
  EXPECT_TRUE(ImgOverlayRgb(negative.data(), 8, 8, src.data(), 4, 4, 2, 2, -0.2));
  EXPECT_EQ(negative, black);
  EXPECT_TRUE(ImgOverlayRgb(half.data(), 8, 8, src.data(), 4, 4, 2, 2, 0.5));
  EXPECT_EQ(Bytes(&half[(3 * 8 + 3) * 3], &half[(3 * 8 + 3) * 3 + 3]), (Bytes{127, 50, 1}));
  // Row 1 lies just above the overlay, which starts at row 2, and must stay black.
  EXPECT_EQ(Bytes(&half[(1 * 8 + 3) * 3], &half[(1 * 8 + 3) * 3 + 3]), (Bytes{0, 0, 0}));
}

// 10 is the first position past the far edge, and -5 puts the last source column or row at -1.
// Drawing nothing is still a success.
TEST(ImgOverlayRgb, OutsideTheDestinationChangesNothing) {
  const Bytes src = Pattern(5, 5);
  const Bytes before = Pattern(10, 10, 3);
  for (auto [x, y] : {std::pair{10, 0}, {-5, 0}, {0, 10}, {0, -5}, {0x7FFFFFF0, 0x7FFFFFF0}}) {
    Bytes dst = before;
    EXPECT_TRUE(ImgOverlayRgb(dst.data(), 10, 10, src.data(), 5, 5, x, y, 1.0));
    EXPECT_TRUE(ImgOverlayRgbKeyed(dst.data(), 10, 10, src.data(), 5, 5, x, y, 1.0, RGB(0, 0, 0)));
    EXPECT_EQ(dst, before);
  }
}

TEST(ImgOverlayRgb, MissingOrIdenticalBuffersGiveCode5) {
  Bytes dst = Pattern(4, 4);
  const Bytes src = Pattern(2, 2);
  EXPECT_FALSE(ImgOverlayRgb(nullptr, 4, 4, src.data(), 2, 2, 0, 0, 1));
  EXPECT_EQ(LastCode(), IMG_ERR_ARGUMENT);
  EXPECT_FALSE(ImgOverlayRgb(dst.data(), 4, 4, nullptr, 2, 2, 0, 0, 1));
  EXPECT_EQ(LastCode(), IMG_ERR_ARGUMENT);
  // The calls above left the argument error behind; without this reset the next check would pass
  // on it.
  ImgRecordResult(IMG_OK);
  EXPECT_FALSE(ImgOverlayRgbKeyed(dst.data(), 4, 4, dst.data(), 4, 4, 0, 0, 1, 0));
  EXPECT_EQ(LastCode(), IMG_ERR_ARGUMENT);
  EXPECT_EQ(dst, Pattern(4, 4));
}

TEST(ImgOverlayRgbKeyed, MagentaLeavesTheDestinationVisible) {
  // Source: magenta with one green pixel in the middle.
  Bytes src = Solid(3, 3, 255, 0, 255);
  // Pixel 4 is the centre of the 3 x 3 source. Placed at 1, 1 it lands on destination pixel 2, 2.
  src[4 * 3 + 0] = 0;
  src[4 * 3 + 1] = 200;
  src[4 * 3 + 2] = 0;
  const Bytes before = Solid(5, 5, 10, 20, 30);
  Bytes dst = before;
  EXPECT_TRUE(ImgOverlayRgbKeyed(dst.data(), 5, 5, src.data(), 3, 3, 1, 1, 1.0, RGB(255, 0, 255)));
  Bytes expected = before;
  expected[(2 * 5 + 2) * 3 + 0] = 0;
  expected[(2 * 5 + 2) * 3 + 1] = 200;
  expected[(2 * 5 + 2) * 3 + 2] = 0;
  EXPECT_EQ(dst, expected);

  dst = before;
  // Pixels of the key colour are skipped, not blended: at half opacity their destination still
  // holds exactly 10, 20, 30.
  EXPECT_TRUE(ImgOverlayRgbKeyed(dst.data(), 5, 5, src.data(), 3, 3, 1, 1, 0.5, RGB(255, 0, 255)));
  expected[(2 * 5 + 2) * 3 + 0] = 5;    // trunc(0 * 0.5 + 10 * 0.5)
  expected[(2 * 5 + 2) * 3 + 1] = 110;  // trunc(200 * 0.5 + 20 * 0.5)
  expected[(2 * 5 + 2) * 3 + 2] = 15;
  EXPECT_EQ(dst, expected);

  // A key that only matches red and green leaves the source drawn.
  dst = before;
  // The key misses the blue value by one, so matching allows no tolerance.
  EXPECT_TRUE(ImgOverlayRgbKeyed(dst.data(), 5, 5, src.data(), 3, 3, 1, 1, 1.0, RGB(255, 0, 254)));
  EXPECT_EQ(Bytes(&dst[(1 * 5 + 1) * 3], &dst[(1 * 5 + 1) * 3 + 3]), (Bytes{255, 0, 255}));
}

// Output pixel x samples the source at x * 2 / 4. Pixel 1 falls at 0.5 and gives 127.5, cut to
// 127; pixel 3 falls at 1.5, past the last source pixel, and repeats it.
TEST(ImgResizeRgb, TwoPixelsToFourInterpolateAndClamp) {
  const Bytes row = {0, 0, 0, 255, 255, 255};
  Bytes out(4 * 3, 0xEE);
  EXPECT_TRUE(ImgResizeRgb(row.data(), 2, 1, out.data(), 4, 1));
  EXPECT_EQ(LastCode(), IMG_OK);
  EXPECT_EQ(out, (Bytes{0, 0, 0, 127, 127, 127, 255, 255, 255, 255, 255, 255}));
  // The same vertically.
  Bytes column(4 * 3, 0xEE);
  EXPECT_TRUE(ImgResizeRgb(row.data(), 1, 2, column.data(), 1, 4));
  EXPECT_EQ(column, out);
}

TEST(ImgResizeRgb, BothDirectionsFollowTheWeights) {
  // 2 x 2 grey 0, 100 / 200, 50 to 3 x 3: ratio 2/3, so the middle samples at 2/3.
  const Bytes src = {0, 0, 0, 100, 100, 100, 200, 200, 200, 50, 50, 50};
  Bytes out(9 * 3);
  EXPECT_TRUE(ImgResizeRgb(src.data(), 2, 2, out.data(), 3, 3));
  const double t = 2.0 / 3;
  const double top = 0 * (1 - t) + 100 * t, bottom = 200 * (1 - t) + 50 * t;
  EXPECT_EQ(out[1 * 3], static_cast<int>(top));
  EXPECT_EQ(out[3 * 3], static_cast<int>(0 * (1 - t) + 200 * t));
  // The centre mixes 66.7 from the top row and 100 from the bottom one by 1/3 and 2/3, which gives
  // 88.9 and is cut to 88. Rounding the row values first could shift such results.
  EXPECT_EQ(out[4 * 3], static_cast<int>(top * (1 - t) + bottom * t));
  // The corner samples at 4/3 in both directions and is held at the last source pixel.
  EXPECT_EQ(out[8 * 3], 50);
}

// At equal sizes each sample falls on a source pixel, so nothing may be lost to blending. A source
// one pixel wide has no right neighbour to blend with and repeats its only column.
TEST(ImgResizeRgb, SameSizeCopiesAndThinPicturesRepeat) {
  const Bytes src = Pattern(9, 6);
  Bytes same(src.size());
  EXPECT_TRUE(ImgResizeRgb(src.data(), 9, 6, same.data(), 9, 6));
  EXPECT_EQ(same, src);

  const Bytes column = Pattern(1, 3);
  Bytes wide(5 * 3 * 3);
  EXPECT_TRUE(ImgResizeRgb(column.data(), 1, 3, wide.data(), 5, 3));
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x)
      EXPECT_EQ(Bytes(&wide[(y * 5 + x) * 3], &wide[(y * 5 + x) * 3 + 3]), Bytes(&column[y * 3], &column[y * 3 + 3]));
}

// The output itself would be 6,000,000 bytes, below the picture limit. The call returns false yet
// replaces the marker with IMG_OK, so only the return value reveals this failure.
TEST(ImgResizeRgb, AWorkBufferBeyondTheLimitFailsWithoutACode) {
  const Bytes src = Pattern(2, 2);
  Bytes dst(12, 0);  // never reached: the work rows are refused first
  ImgRecordResult(IMG_ERR_JPEG);
  EXPECT_FALSE(ImgResizeRgb(src.data(), 2, 2, dst.data(), 2'000'000, 1));
  EXPECT_EQ(LastCode(), IMG_OK);
  EXPECT_EQ(dst, Bytes(12, 0));
}

// Each case spoils one argument of an otherwise valid call, and the code is reset before each so
// that an earlier error cannot stand in for it.
TEST(ImgResizeRgb, MissingArgumentsAndZeroSizesGiveCode5) {
  const Bytes src = Pattern(2, 2);
  Bytes dst(12);
  struct Case {
    const uint8_t* src;
    UINT sw, sh;
    uint8_t* dst;
    UINT dw, dh;
  };
  for (Case c : {Case{nullptr, 2, 2, dst.data(), 2, 2}, Case{src.data(), 0, 2, dst.data(), 2, 2},
                 Case{src.data(), 2, 0, dst.data(), 2, 2}, Case{src.data(), 2, 2, nullptr, 2, 2},
                 Case{src.data(), 2, 2, dst.data(), 0, 2}, Case{src.data(), 2, 2, dst.data(), 2, 0}}) {
    ImgRecordResult(IMG_OK);
    EXPECT_FALSE(ImgResizeRgb(c.src, c.sw, c.sh, c.dst, c.dw, c.dh));
    EXPECT_EQ(LastCode(), IMG_ERR_ARGUMENT);
  }
  EXPECT_EQ(dst, Bytes(12, 0));
}
