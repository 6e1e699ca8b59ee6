// Reading GIF files: which ones load, what their frames hold, and the limits of hostile ones.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "objects/gif_decoder.h"
#include "platform/drawing/gdi_types.h"
#include "support/allocation_probe.h"
#include "support/gif_writer.h"

namespace {

// Red, green and blue bytes of each colour: index 0 is black, index 1 white.
const std::vector<uint8_t> kTwoColors = {0, 0, 0, 255, 255, 255};

// An image given by its colour indexes, which the writer packs. A minimum code size of 2 has room
// for indexes 0 to 3, so larger ones need a larger size.
TestGifImage Pixels(uint16_t w, uint16_t h, std::vector<uint8_t> pixels, int minCodeSize = 2) {
  TestGifImage image;
  image.width = w;
  image.height = h;
  image.pixels = std::move(pixels);
  image.minCodeSize = minCodeSize;
  return image;
}

// An image given by its raw LZW codes instead of pixels, so a test can store sequences that are
// broken or that end early.
TestGifImage Codes(uint16_t w, uint16_t h, const std::vector<int>& codes, int minCodeSize = 2) {
  TestGifImage image = Pixels(w, h, {}, minCodeSize);
  image.data = PackGifCodes(codes, minCodeSize);
  return image;
}

// The block is gone when this returns, while the tests read frames afterwards, so the decoder must
// not keep pointing into it.
bool Load(CGifDecoder& gif, const CTestGif& file) {
  std::vector<uint8_t> block = file.Block();
  return gif.LoadFromMemory(block.data(), block.size());
}

// The colour indexes of a frame, rows top-down.
std::vector<uint8_t> Indexes(const CGifDecoder& gif, int frame) {
  const std::vector<BYTE>& dib = gif.FrameDib(frame);
  BITMAPINFOHEADER h;
  std::memcpy(&h, dib.data(), sizeof h);
  // DIB rows are padded to a multiple of 4 bytes: a width of 3 gives a stride of 4, a width of 5
  // gives 8.
  const size_t stride = (size_t(h.biWidth) + 3) & ~size_t(3);
  const BYTE* bits = dib.data() + sizeof h + 256 * 4;
  std::vector<uint8_t> out;
  // The DIB holds its bottom row first, so walking from the last stored row to row 0 gives picture
  // order. Only biWidth bytes are taken, which leaves out the padding.
  for (LONG row = h.biHeight - 1; row >= 0; --row) out.insert(out.end(), bits + row * stride, bits + row * stride + h.biWidth);
  return out;
}

// Clear code 4 and end code 5 of minimum code size 2; the table's first free code F is 6.
constexpr int kClear = 4, kEnd = 5;

// Codes that fill the table of minimum code size 8 to 4096 entries, then the given tail.
std::vector<int> FullTable(std::vector<int> tail) {
  // 256 is the clear code, 257 the end code and 258 the first free one. The first code after a
  // clear adds no entry, hence the extra 1: 3,839 zeros add 3,838 entries, 258 to 4095. They give
  // 3,839 pixels, which still fit the 64 x 64 images that use this.
  std::vector<int> codes{256};
  codes.insert(codes.end(), 1 + (4096 - 258), 0);
  codes.insert(codes.end(), tail.begin(), tail.end());
  return codes;
}

TEST(GifDecoder, LoadsOrRefusesFiles) {
  struct Case {
    std::string name;
    std::function<CTestGif()> file;
    bool loads;
    int frames;
  };
  auto base = [] { return CTestGif(2, 2, kTwoColors); };
  auto one = [](CTestGif g) { return g.Image(Pixels(2, 2, {0, 1, 1, 0})); };
  // The control rows show that its sub-blocks are joined before their length is checked: 2 + 2
  // bytes pass as 4, while 3 or 5 are refused. The code rows turn on F: it may be used once a code
  // came before it, but not as the first code.
  const Case cases[] = {
      {"plain", [&] { return one(base()).Trailer(); }, true, 1},
      {"87a", [&] { return one(CTestGif(2, 2, kTwoColors, 0, "GIF87a")).Trailer(); }, true, 1},
      {"88a", [&] { return one(CTestGif(2, 2, kTwoColors, 0, "GIF88a")).Trailer(); }, false, 0},
      {"no trailer", [&] { return one(base()); }, true, 1},
      {"nothing after the screen", [&] { return base(); }, true, 0},
      {"control of 2 + 2 bytes", [&] { return one(base().Extension(0xF9, {{0, 0}, {0, 0}})); }, true, 1},
      {"control of 5 bytes", [&] { return one(base().Extension(0xF9, {{0, 0, 0, 0, 0}})); }, false, 0},
      {"control of 3 bytes", [&] { return one(base().Extension(0xF9, {{0, 0, 0}})); }, false, 0},
      {"other extensions are skipped", [&] { return one(base().Extension(0xFE, {{'h', 'i'}, {'!'}})); }, true, 1},
      {"a label and nothing after it", [&] { return one(base()).Bytes({'!', 0xFE}); }, false, 0},
      {"cut sub-block", [&] { return one(base()).Bytes({'!', 0xFE, 5, 'a', 'b'}); }, false, 0},
      {"sub-blocks without their end", [&] { return one(base()).Bytes({'!', 0xFE, 1, 'a'}); }, false, 0},
      {"0x00 between blocks", [&] { return one(base()).Bytes({0}).Trailer(); }, false, 0},
      {"short image descriptor", [&] { return one(base()).Bytes({',', 0, 0, 0, 0, 1}); }, false, 0},
      {"local table cut", [&] { return one(base()).Bytes({',', 0, 0, 0, 0, 1, 0, 1, 0, 0x81, 1, 2}); }, false, 0},
      {"no code size", [&] { return one(base()).Bytes({',', 0, 0, 0, 0, 1, 0, 1, 0, 0}); }, false, 0},
      {"code size 9", [&] { return base().Image(Codes(2, 2, {}, 9)); }, false, 0},
      {"first code at F", [&] { return base().Image(Codes(2, 2, {kClear, 6, kEnd})); }, false, 0},
      {"KwKwK", [&] { return base().Image(Codes(2, 2, {kClear, 1, 6, kEnd})); }, true, 1},
      {"code above F", [&] { return base().Image(Codes(2, 2, {kClear, 1, 7, kEnd})); }, false, 0},
      {"full table, then a data code", [&] { return base().Image(Codes(64, 64, FullTable({0, 257}), 8)); }, false, 0},
      {"full table, then the end code", [&] { return base().Image(Codes(64, 64, FullTable({257}), 8)); }, true, 1},
      {"full table, then a clear", [&] { return base().Image(Codes(64, 64, FullTable({256, 0, 257}), 8)); }, true, 1},
      {"no end code", [&] { return base().Image(Codes(2, 2, {kClear, 1, 0})); }, true, 1},
  };
  for (const Case& c : cases) {
    CGifDecoder gif;
    EXPECT_EQ(Load(gif, c.file()), c.loads ? TRUE : FALSE) << c.name;
    // Several refused files hold a good image ahead of the damage, and 0 is expected for them too:
    // a failed load keeps no frames.
    EXPECT_EQ(gif.GetFrameCount(), c.frames) << c.name;
  }
}

TEST(GifDecoder, FrameInfoTakesTheControlBeforeEachImage) {
  CGifDecoder gif;
  TestGifImage image = Pixels(2, 1, {0, 1});
  image.left = 3;
  image.top = 4;
  ASSERT_TRUE(Load(gif, CTestGif(8, 8, kTwoColors).Control(0, 0).Image(image).Trailer()));
  GifFrameInfo info;
  ASSERT_TRUE(gif.GetFrameInfo(0, &info));
  EXPECT_EQ(info.delay, 0);  // alone, a delay of 0 stays 0
  EXPECT_EQ((std::vector<int>{info.left, info.top, info.width, info.height}), (std::vector<int>{3, 4, 2, 1}));
  // 0xFFFF stands for no transparent index; a real one fits in a byte.
  EXPECT_EQ(info.transparentIndex, 0xFFFF);
  EXPECT_FALSE(gif.GetFrameInfo(1, &info));

  // The same decoder loads again, and the new file's three frames replace the single one from
  // before.
  ASSERT_TRUE(Load(gif, CTestGif(8, 8, kTwoColors).Control(0, 0).Image(image).Control(3, 25, 1).Image(image)
                            .Image(image)));
  ASSERT_TRUE(gif.GetFrameInfo(0, &info));
  EXPECT_EQ(info.delay, 10);  // with more images, 0 becomes 10
  ASSERT_TRUE(gif.GetFrameInfo(1, &info));
  EXPECT_EQ(info.delay, 25);
  // Disposal 3 comes out as 12, that is 3 * 4, because the field keeps its place two bits up in
  // the control's packed byte.
  EXPECT_EQ(info.disposal, 12);
  EXPECT_EQ(info.transparentIndex, 1);
  EXPECT_EQ(info.transparent, 1);
  // A control serves only the image that follows it, so the third image does not inherit delay 25,
  // disposal or transparency from the second.
  ASSERT_TRUE(gif.GetFrameInfo(2, &info));  // no control of its own
  EXPECT_EQ(info.delay, 10);
  EXPECT_EQ(info.disposal, 0);
  EXPECT_EQ(info.transparent, 0);
}

TEST(GifDecoder, InterlacedRowsComeOutInPictureOrder) {
  // 16 rows use all four interlace passes. With 3 rows the pass starting at row 4 is empty, and
  // with 1 row only the first pass has anything.
  for (uint16_t h : {16, 3, 1}) {
    std::vector<uint8_t> pixels;
    // Each pixel holds its row number, so a misplaced row shows at once. Rows up to 15 need the
    // minimum code size of 4 below.
    for (uint16_t row = 0; row < h; ++row) pixels.insert(pixels.end(), {uint8_t(row), uint8_t(row)});
    TestGifImage image = Pixels(2, h, pixels, 4);
    image.interlaced = true;
    CGifDecoder gif;
    ASSERT_TRUE(Load(gif, CTestGif(2, h).Image(image).Trailer()));
    EXPECT_EQ(Indexes(gif, 0), pixels) << h;
  }
  // What the file stores for 3 rows: 0, 2, 1.
  TestGifImage stored = Pixels(1, 3, {}, 2);
  stored.interlaced = true;
  // The rows are put in stored order by hand here, so the check does not rest on the writer's own
  // interlacing.
  stored.data = EncodeGifLzw({0, 2, 1}, 2);
  CGifDecoder gif;
  ASSERT_TRUE(Load(gif, CTestGif(1, 3).Image(stored)));
  EXPECT_EQ(Indexes(gif, 0), (std::vector<uint8_t>{0, 1, 2}));
}

TEST(GifDecoder, CodesFillTheIndexesAsFarAsTheyReach) {
  struct Case {
    std::string name;
    uint16_t w, h;
    std::vector<int> codes;
    std::vector<uint8_t> indexes;
  };
  // In the second row, 2 and then 6 (2 2) fill three of four places; the next 6 needs two and is
  // dropped whole, yet the 3 after it still fits. In the last row, 6 meant 1 2 before the clear
  // and means 3 3 after it.
  const Case cases[] = {
      {"KwKwK repeats the previous string and its first byte", 2, 2, {kClear, 1, 6, kEnd}, {1, 1, 1, 0}},
      {"a string that does not fit is dropped", 2, 2, {kClear, 2, 6, 6, 3, kEnd}, {2, 2, 2, 3}},
      {"no end code: a partial image, the rest zero", 3, 2, {kClear, 3}, {3, 0, 0, 0, 0, 0}},
      {"a clear starts the table again", 3, 2, {kClear, 1, 2, kClear, 3, 6, kEnd}, {1, 2, 3, 3, 3, 0}},
  };
  for (const Case& c : cases) {
    CGifDecoder gif;
    ASSERT_TRUE(Load(gif, CTestGif(c.w, c.h).Image(Codes(c.w, c.h, c.codes)))) << c.name;
    EXPECT_EQ(Indexes(gif, 0), c.indexes) << c.name;
  }
}

TEST(GifDecoder, LargeImagesRoundTripThroughTheEncoder) {
  // Long enough that the table fills and clears several times.
  const uint16_t w = 320, h = 240;
  std::vector<uint8_t> pixels(size_t(w) * h);
  // The values run up to 255, which is why the image is written with a minimum code size of 8.
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = uint8_t((i * 7919) ^ (i >> 5));
  CGifDecoder gif;
  ASSERT_TRUE(Load(gif, CTestGif(w, h).Image(Pixels(w, h, pixels, 8)).Trailer()));
  EXPECT_EQ(Indexes(gif, 0), pixels);
}

TEST(GifDecoder, TheDibHoldsThePaletteOf256AndRowsBottomUp) {
  TestGifImage image = Pixels(3, 2, {0, 1, 3, 3, 2, 0});
  image.localColors = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120};
  CGifDecoder gif;
  ASSERT_TRUE(Load(gif, CTestGif(3, 2, kTwoColors).Image(image).Image(Pixels(1, 1, {1}))));
  const std::vector<BYTE>& dib = gif.FrameDib(0);
  // Header of 40 bytes, 256 palette entries of 4 bytes, then two rows of 3 indexes, each padded to
  // 4.
  ASSERT_EQ(dib.size(), 40u + 1024 + 8);
  BITMAPINFOHEADER h;
  std::memcpy(&h, dib.data(), sizeof h);
  EXPECT_EQ(h.biWidth, 3);
  EXPECT_EQ(h.biHeight, 2);
  EXPECT_EQ(h.biBitCount, 8);
  EXPECT_EQ(h.biSizeImage, 8u);
  EXPECT_EQ(h.biClrUsed, 256u);
  const BYTE* colors = dib.data() + 40;
  // Palette entries are stored blue, green, red, zero, so the file's 10, 20, 30 comes out
  // reversed.
  EXPECT_EQ((std::vector<int>{colors[0], colors[1], colors[2], colors[3]}), (std::vector<int>{30, 20, 10, 0}));
  EXPECT_EQ((std::vector<int>{colors[12], colors[13], colors[14]}), (std::vector<int>{120, 110, 100}));
  for (int i = 4 * 4; i < 1024; ++i) ASSERT_EQ(colors[i], 0) << i;  // padded with black
  EXPECT_EQ((std::vector<int>{dib[1064], dib[1065], dib[1066]}), (std::vector<int>{3, 2, 0}));  // bottom row first
  // Without a local table an image takes the global one.
  const BYTE* second = gif.FrameDib(1).data() + 40;
  EXPECT_EQ((std::vector<int>{second[4], second[5], second[6]}), (std::vector<int>{255, 255, 255}));
}

TEST(GifDecoder, HostileSizesAndCountsFailWithoutTakingMemory) {
  // A 65,535 x 65,535 image in 40 bytes: more than all frames may hold.
  CTestGif huge(1, 1, kTwoColors);
  huge.Image(Codes(65535, 65535, {kClear, 1, kEnd}));
  CGifDecoder gif;
  // The probe shows that the size is refused before a buffer is taken for it: the 65,535 x 65,535
  // indexes would need about 4 GB, and no single allocation may reach 1 MiB.
  size_t largest = LargestAllocationDuring([&] { EXPECT_FALSE(Load(gif, huge)); });
  EXPECT_LT(largest, size_t(1) << 20);
  EXPECT_EQ(gif.GetFrameCount(), 0);

  // One row beyond what all frames may hold.
  largest = LargestAllocationDuring([&] {
    // 16,384 x 16,385 is 268,451,840 indexes, one row of 16,384 more than 2^28.
    EXPECT_FALSE(Load(gif, CTestGif(1, 1, kTwoColors).Image(Codes(16384, 16385, {kClear, 1, kEnd}))));
  });
  EXPECT_LT(largest, size_t(1) << 20);

  // More images than a 16-bit frame number counts.
  CTestGif images(1, 1, kTwoColors);
  for (int i = 0; i < 70000; ++i) images.Image(Codes(1, 1, {kClear, 1, kEnd}));
  largest = LargestAllocationDuring([&] { EXPECT_FALSE(Load(gif, images)); });
  // The bound is wider here because Load builds the file's bytes inside the probe, and 70,000
  // images of about 15 bytes already take some 1 MB.
  EXPECT_LT(largest, size_t(8) << 20);
  EXPECT_EQ(gif.GetFrameCount(), 0);

  // A zero side gives an empty frame.
  EXPECT_TRUE(Load(gif, CTestGif(1, 1).Image(Codes(0, 5, {kClear, 1, kEnd}))));
  // The empty frame still counts, and its one pixel code is dropped because there is no place for
  // it.
  EXPECT_EQ(gif.GetFrameCount(), 1);
  EXPECT_EQ(Indexes(gif, 0), std::vector<uint8_t>{});
}

TEST(GifDecoder, BlocksTooShortForAFileLoadNothing) {
  CGifDecoder gif;
  const std::vector<uint8_t> block = CTestGif(1, 1).Block();
  for (size_t n : {size_t(0), size_t(3), size_t(9)}) EXPECT_FALSE(gif.LoadFromMemory(block.data(), n)) << n;
  // The whole block loads although it holds no image, so the refusals around this line come from
  // the length alone.
  EXPECT_TRUE(gif.LoadFromMemory(block.data(), block.size()));
  // 4 bytes ahead of the file, 6 of signature and only 6 of the screen descriptor's 7.
  EXPECT_FALSE(gif.LoadFromMemory(block.data(), 4 + 6 + 6));  // the screen cut short
}

}  // namespace
