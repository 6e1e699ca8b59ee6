/*
 * Writes small bitmap files to a test folder, loads them through ImgLoadBmpFile and compares the
 * decoded RGB bytes, or the recorded result code, with values worked out by hand. The spec
 * builders describe one 3 x 2 picture at several bit counts and in both row orders, so a single
 * expected byte list serves most of them. The fixture's Load turns a spec into a file, loads it
 * and copies the thread's last code at once, because that code is shared state which the next load
 * overwrites.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "support/bmp_writer.h"
#include "imaging/img_lib.h"
#include "imaging/img_thread_state.h"
#include "loaded_picture.h"
#include "support/standalone_copy.h"
#include "test_files.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Gives each test its own folder and a file counter, so several loads in one test never reuse a
// name.
class ImgLoadBmp : public ::testing::Test {
 protected:
  // Also checks after each load, failed ones included, that no descriptor for the file is still
  // open. A loader path that returns early without closing shows up here.
  CLoaded Load(const Bytes& file) {
    const std::string path = m_folder.Write("p" + std::to_string(m_nFiles++) + ".bmp", file);
    CLoaded r;
    r.m_picture = ImgLoadBmpFile(path.c_str(), &r.m_nWidth, &r.m_nHeight);
    r.m_nCode = CImgTlsSlot::GetThreadState()->m_nLastCode;
    EXPECT_EQ(OpenDescriptorsFor(path), 0);
    return r;
  }
  CLoaded Load(const CBmpSpec& spec) { return Load(WriteBmp(spec)); }

  CTestFolder m_folder;
  int m_nFiles = 0;
};

// Entries are 0xRRGGBB. 0x102030 has three different channels, so a swapped red and blue cannot go
// unnoticed.
const std::vector<uint32_t> kPalette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF, 0x102030, 0xFFFFFF};

// RGB bytes of palette indexes.
Bytes Colours(std::initializer_list<int> indexes) {
  Bytes out;
  for (int i : indexes) {
    out.push_back(static_cast<uint8_t>(kPalette[i] >> 16));
    out.push_back(static_cast<uint8_t>(kPalette[i] >> 8));
    out.push_back(static_cast<uint8_t>(kPalette[i]));
  }
  return out;
}

// A picture of width 3, height 2: top row indexes 1 2 3, bottom row 4 5 0.
const std::vector<std::vector<int>> kTopRow = {{1, 2, 3}};
const Bytes kExpected = Colours({1, 2, 3, 4, 5, 0});

// A negative height marks a top-down file, so rows and sign must change together for the picture
// to stay the same. The palette is cut or filled to 2^bits entries: 2 at 1 bit, 256 at 8 bits. The
// grey filler 0x777777 occurs nowhere in the expected pixels, so a misread index is visible.
CBmpSpec PaletteSpec(int bits, bool topDown) {
  std::vector<std::vector<int>> rows = {{4, 5, 0}, {1, 2, 3}};  // file order, bottom-up
  if (topDown) std::swap(rows[0], rows[1]);
  CBmpSpec spec;
  spec.m_nWidth = 3;
  spec.m_nHeight = topDown ? -2 : 2;
  spec.m_nBitCount = static_cast<uint16_t>(bits);
  spec.m_palette = kPalette;
  spec.m_palette.resize(size_t{1} << bits, 0x777777);
  spec.m_pixelData = PackIndexRows(rows, bits);
  return spec;
}

// Takes its pixels from kExpected, bottom row first, and stores them as blue, green, red. At 32
// bits the fourth byte is 0xAB rather than 0, to show that it has no effect on the result.
CBmpSpec DirectSpec(int bits, bool topDown) {
  std::vector<Bytes> rows;  // file order
  for (int y : {1, 0}) {
    Bytes row;
    for (int x = 0; x < 3; ++x) {
      const uint8_t* rgb = &kExpected[(y * 3 + x) * 3];
      if (bits == 16) {
        // Only the top five bits of each channel survive.
        const unsigned v = ((rgb[0] >> 3) << 10) | ((rgb[1] >> 3) << 5) | (rgb[2] >> 3);
        // Low byte first. Colour 0x102030 gives 2, 4 and 6 as five-bit values, so v is 0x0886 and
        // the file holds 0x86, 0x08.
        row.push_back(static_cast<uint8_t>(v));
        row.push_back(static_cast<uint8_t>(v >> 8));
      } else {
        row.insert(row.end(), {rgb[2], rgb[1], rgb[0]});
        if (bits == 32) row.push_back(0xAB);
      }
    }
    rows.push_back(row);
  }
  if (topDown) std::swap(rows[0], rows[1]);
  CBmpSpec spec;
  spec.m_nWidth = 3;
  spec.m_nHeight = topDown ? -2 : 2;
  spec.m_nBitCount = static_cast<uint16_t>(bits);
  spec.m_pixelData = PadRows(rows);
  return spec;
}

// The compression field follows the bit count, 1 for RLE8 and 2 for RLE4. The data goes in as
// given, so a test can pass broken streams.
CBmpSpec RleSpec(int bits, int width, int height, Bytes data) {
  CBmpSpec spec;
  spec.m_nWidth = width;
  spec.m_nHeight = height;
  spec.m_nBitCount = static_cast<uint16_t>(bits);
  spec.m_nCompression = bits == 8 ? 1 : 2;
  spec.m_palette = kPalette;
  spec.m_palette.resize(size_t{1} << bits, 0x777777);
  spec.m_pixelData = std::move(data);
  return spec;
}


// kExpected as a 16-bit file gives it: five bits per channel, the low three set.
Bytes Expected16() {
  // Setting the low three bits equals dropping them and filling with ones: 0x10 is stored as 2 and
  // comes back as 0x17.
  Bytes out = kExpected;
  for (uint8_t& b : out) b = static_cast<uint8_t>(b | 7);
  return out;
}

}  // namespace

TEST_F(ImgLoadBmp, EveryBitCountBottomUpAndTopDown) {
  for (bool topDown : {false, true}) {
    for (int bits : {1, 4, 8, 16, 24, 32}) {
      SCOPED_TRACE("bits " + std::to_string(bits) + (topDown ? " top-down" : " bottom-up"));
      CBmpSpec spec = bits <= 8 ? PaletteSpec(bits, topDown) : DirectSpec(bits, topDown);
      if (bits == 1) {
        // Two colours only: index 1 where the picture has an odd index.
        spec.m_pixelData = PackIndexRows(topDown ? std::vector<std::vector<int>>{{1, 0, 1}, {0, 1, 0}}
                                                 : std::vector<std::vector<int>>{{0, 1, 0}, {1, 0, 1}},
                                         1);
      }
      CLoaded r = Load(spec);
      ExpectLoaded(r, 3, 2);
      const Bytes expected = bits == 1 ? Colours({1, 0, 1, 0, 1, 0}) : bits == 16 ? Expected16() : kExpected;
      EXPECT_EQ(r.Pixels(), expected);
    }
  }
}

// A five-bit value v becomes v * 8 + 7, so 31 gives 255 and 0 gives 7, not black.
TEST_F(ImgLoadBmp, SixteenBitExtremesAndOneBitRowLength) {
  CBmpSpec grey;
  grey.m_nWidth = 2;
  grey.m_nBitCount = 16;
  grey.m_pixelData = {0xFF, 0x7F, 0x00, 0x00};
  EXPECT_EQ(Load(grey).Pixels(), (Bytes{255, 255, 255, 7, 7, 7}));

  // Width 9 at 1 bit: 2 data bytes, 4 bytes a row in the file.
  CBmpSpec mono;
  mono.m_nWidth = 9;
  mono.m_nHeight = 2;
  mono.m_nBitCount = 1;
  mono.m_palette = {0x000000, 0xFFFFFF};
  // The first file row is the bottom one and sets pixel 8, the top bit of its second byte. The
  // second file row sets pixel 0 of the top row.
  mono.m_pixelData = {0x00, 0x80, 0, 0, 0x80, 0x00, 0, 0};
  CLoaded r = Load(mono);
  ASSERT_TRUE(r.m_picture);
  EXPECT_EQ(r.m_picture.Row(0)[0], 255);   // top row from the second file row
  EXPECT_EQ(r.m_picture.Row(1)[8 * 3], 255);
  EXPECT_EQ(r.m_picture.Row(1)[0], 0);
  // Only a padding byte of the last row goes missing, yet the load must fail: rows are required at
  // their full padded length.
  mono.m_pixelData.pop_back();
  CLoaded cut = Load(mono);
  EXPECT_EQ(cut.m_nCode, IMG_ERR_SHORT_FILE);
  EXPECT_FALSE(cut.m_picture);
}

// The palette begins after however many header bytes the file states. A reader fixed at 40 would
// take the rest of a 108-byte or 124-byte header for colours.
TEST_F(ImgLoadBmp, PaletteFollowsTheHeaderItsFileDeclares) {
  for (uint32_t infoSize : {40u, 108u, 124u}) {
    CBmpSpec spec = PaletteSpec(8, false);
    spec.m_nInfoSize = infoSize;
    spec.m_nClrUsed = 6;
    spec.m_palette.resize(6);
    CLoaded r = Load(spec);
    EXPECT_EQ(r.m_nCode, IMG_OK) << infoSize;
    EXPECT_EQ(r.Pixels(), kExpected) << infoSize;
  }
}

// With three entries, indexes 3, 4 and 5 have no colour, so 1 2 3 / 4 5 0 turns into 1 2 0 / 0 0
// 0.
TEST_F(ImgLoadBmp, IndexesBeyondTheDeclaredPaletteAreBlack) {
  CBmpSpec spec = PaletteSpec(8, false);
  spec.m_nClrUsed = 3;
  spec.m_palette.resize(3);
  EXPECT_EQ(Load(spec).Pixels(), Colours({1, 2, 0, 0, 0, 0}));
}

// Pins the code for each refusal. Width 0 and negative widths give no picture but still IMG_OK, so
// a caller has to test the picture and not the code alone.
TEST_F(ImgLoadBmp, RejectedForms) {
  const CBmpSpec good = DirectSpec(24, false);
  const Bytes goodFile = WriteBmp(good);
  struct Case {
    const char* name;
    CLoaded loaded;
    int code;
  };
  // Changes one or two fields of a valid 24-bit spec and leaves its pixel data as it was, so the
  // changed field is what decides the result.
  auto with = [&](auto change) {
    CBmpSpec spec = good;
    change(spec);
    return Load(spec);
  };
  // The whole file is 78 bytes: 54 of headers and two rows of 9 bytes padded to 12. Lengths 10 and
  // 30 therefore end inside the first and the second header.
  auto cutTo = [&](size_t n) { return Load(Bytes(goodFile.begin(), goodFile.begin() + n)); };
  // The loads run while this array is being filled, which is why each CLoaded keeps its own code.
  // The 100000 x 100000 case is also above the size limit but must report a short file, so the
  // rows are measured against the file first.
  Case cases[] = {
      {"bit fields", with([](CBmpSpec& s) { s.m_nBitCount = 16; s.m_nCompression = 3; }), IMG_ERR_NOT_BMP},
      {"JPEG compression", with([](CBmpSpec& s) { s.m_nCompression = 4; }), IMG_ERR_NOT_BMP},
      {"RLE8 at 4 bits", with([](CBmpSpec& s) { s.m_nBitCount = 4; s.m_nCompression = 1; }), IMG_ERR_NOT_BMP},
      {"RLE4 at 8 bits", with([](CBmpSpec& s) { s.m_nBitCount = 8; s.m_nCompression = 2; }), IMG_ERR_NOT_BMP},
      {"2 bits", with([](CBmpSpec& s) { s.m_nBitCount = 2; }), IMG_ERR_NOT_BMP},
      {"0 bits", with([](CBmpSpec& s) { s.m_nBitCount = 0; }), IMG_ERR_NOT_BMP},
      {"48 bits", with([](CBmpSpec& s) { s.m_nBitCount = 48; }), IMG_ERR_NOT_BMP},
      {"no signature", with([](CBmpSpec& s) { s.m_bBadSignature = true; }), IMG_ERR_NOT_BMP},
      {"width 0", with([](CBmpSpec& s) { s.m_nWidth = 0; }), IMG_OK},
      {"width -3", with([](CBmpSpec& s) { s.m_nWidth = -3; }), IMG_OK},
      {"height 0", with([](CBmpSpec& s) { s.m_nHeight = 0; }), IMG_ERR_MEMORY},
      {"top-down RLE", Load(RleSpec(8, 3, -2, {0, 1})), IMG_ERR_MEMORY},
      {"file header cut", cutTo(10), IMG_ERR_SHORT_FILE},
      {"info header cut", cutTo(30), IMG_ERR_SHORT_FILE},
      {"12-byte info header", Load([] {
         // The palette's first entries would read as a 24-bit uncompressed header.
         CBmpSpec s = PaletteSpec(8, false);
         s.m_nInfoSize = 12;
         // Stored as blue, green, red, reserved this is 00 00 18 00. Right behind a 12-byte
         // header, the 0x18 lands where a 40-byte header keeps its bit count.
         s.m_palette[0] = 0x180000;
         s.m_palette[1] = 0;
         // Enough bytes for two 24-bit rows of width 3, so the refusal cannot come from missing
         // pixels.
         s.m_pixelData.resize(2 * 12, 0);
         return s;
       }()),
       IMG_ERR_NOT_BMP},
      {"pixel rows cut", cutTo(goodFile.size() - 1), IMG_ERR_SHORT_FILE},
      {"palette cut", Load([] {
         Bytes f = WriteBmp(PaletteSpec(8, false));
         // Both headers and 25 of the 256 palette entries.
         f.resize(54 + 100);
         return f;
       }()),
       IMG_ERR_SHORT_FILE},
      {"rows far beyond the file", with([](CBmpSpec& s) { s.m_nWidth = 100000; s.m_nHeight = 100000; }),
       IMG_ERR_SHORT_FILE},
  };
  for (Case& c : cases) {
    EXPECT_EQ(c.loaded.m_nCode, c.code) << c.name;
    EXPECT_FALSE(c.loaded.m_picture) << c.name;
  }
  // With no file opened, the code still tells a missing file from a missing path.
  UINT w, h;
  EXPECT_FALSE(ImgLoadBmpFile(m_folder.File("missing.bmp").c_str(), &w, &h));
  EXPECT_EQ(CImgTlsSlot::GetThreadState()->m_nLastCode, IMG_ERR_OPEN);
  EXPECT_FALSE(ImgLoadBmpFile(nullptr, &w, &h));
  EXPECT_EQ(CImgTlsSlot::GetThreadState()->m_nLastCode, IMG_ERR_ARGUMENT);
}

TEST_F(ImgLoadBmp, PicturesAboveTheSizeLimitAreRefused) {
  // 1 bit keeps the file small: 5000 x 5000 x 3 bytes is exactly the limit.
  CBmpSpec spec;
  spec.m_nBitCount = 1;
  spec.m_palette = {0x000000, 0xFFFFFF};
  spec.m_nWidth = 5000;
  spec.m_nHeight = 5000;
  // A row of 5000 bits is 625 bytes, padded to 628. One row more than needed is written now, so
  // the 5001-row load below fails on its size and not on a short file.
  spec.m_pixelData.assign(size_t{628} * 5001, 0xFF);
  CLoaded atLimit = Load(spec);
  EXPECT_EQ(atLimit.m_nCode, IMG_OK);
  ASSERT_TRUE(atLimit.m_picture);
  // The last byte of the last pixel, at 5000 * 3 - 1, shows that the picture is filled to its end.
  EXPECT_EQ(atLimit.m_picture.Row(4999)[14999], 255);
  atLimit.m_picture.Reset();
  spec.m_nHeight = 5001;
  CLoaded over = Load(spec);
  EXPECT_EQ(over.m_nCode, IMG_ERR_MEMORY);
  EXPECT_FALSE(over.m_picture);

  // The length of RLE data does not follow from the dimensions, so here the picture's size alone
  // has to cause the refusal.
  EXPECT_EQ(Load(RleSpec(8, 60000, 60000, {0, 1})).m_nCode, IMG_ERR_MEMORY);
}


TEST_F(ImgLoadBmp, Rle8RunsAbsoluteRunsDeltasAndEnds) {
  // Width 5, height 3, bottom row first.
  const Bytes data = {
      2, 1,              // row 2: two pixels of 1
      0, 3, 2, 3, 4, 0,  // absolute run of three (2 3 4) and its padding byte
      0, 0,              // end of line
      0, 2, 1, 1,        // delta: one right, one up (row 0, column 1)
      2, 5,              // two pixels of 5
      0, 1,              // end of picture, row 1 never written
  };
  CLoaded r = Load(RleSpec(8, 5, 3, data));
  ExpectLoaded(r, 5, 3);
  // Pixels the stream skips come out black: column 0 and the last two of the top row, and the
  // whole middle row.
  EXPECT_EQ(r.Pixels(), Colours({0, 5, 5, 0, 0, 0, 0, 0, 0, 0, 1, 1, 2, 3, 4}));
}

// Padding counts bytes, not pixels. A decoder that padded after an odd number of pixels would
// swallow the byte after 0x50 and read the rest of the stream out of step.
TEST_F(ImgLoadBmp, Rle4RunsPadToTwoBytesAsTheFormatSays) {
  // Width 8, height 2.
  const Bytes data = {
      5, 0x12,                 // 1 2 1 2 1
      0, 3, 0x34, 0x50,        // absolute run of three: 3 4 5 in two bytes, no padding
      0, 0,                    // end of line
      0, 5, 0x51, 0x23, 0x40, 0,  // absolute run of five: 5 1 2 3 4 in three bytes and a padding byte
      1, 0x30,                 // one pixel of 3
      0, 1,
  };
  CLoaded r = Load(RleSpec(4, 8, 2, data));
  EXPECT_EQ(r.m_nCode, IMG_OK);
  EXPECT_EQ(r.Pixels(), Colours({5, 1, 2, 3, 4, 3, 0, 0, 1, 2, 1, 2, 1, 3, 4, 5}));
}

// The picture is 3 x 2. Deltas add up, so two steps of 2 reach column 4 and fail. A stream that
// stops without an end marker is a short file even when its pixels are complete.
TEST_F(ImgLoadBmp, RleDataThatLeavesThePictureOrEndsEarly) {
  struct Case {
    const char* name;
    Bytes data;
    int code;
  };
  const Case cases[] = {
      {"run past the right edge", {4, 1, 0, 1}, IMG_ERR_NOT_BMP},
      {"absolute run past the right edge", {2, 1, 0, 3, 1, 2, 3, 0, 0, 1}, IMG_ERR_NOT_BMP},
      {"delta past the right edge", {0, 2, 4, 0, 0, 1}, IMG_ERR_NOT_BMP},
      {"deltas past the right edge", {0, 2, 2, 0, 0, 2, 2, 0, 0, 1}, IMG_ERR_NOT_BMP},
      {"delta below the picture", {0, 2, 0, 2, 0, 1}, IMG_ERR_NOT_BMP},
      {"end of line after the top row", {3, 1, 0, 0, 3, 2, 0, 0, 0, 1}, IMG_ERR_NOT_BMP},
      {"end of picture after the top row", {3, 1, 0, 0, 3, 2, 0, 1}, IMG_OK},
      {"no end of picture", {3, 1, 0, 0, 3, 2}, IMG_ERR_SHORT_FILE},
      {"cut inside a run", {3}, IMG_ERR_SHORT_FILE},
  };
  for (const Case& c : cases) {
    CLoaded r = Load(RleSpec(8, 3, 2, c.data));
    EXPECT_EQ(r.m_nCode, c.code) << c.name;
    EXPECT_EQ(static_cast<bool>(r.m_picture), c.code == IMG_OK) << c.name;
  }
}

// Entry 255 is the only coloured one, so the pixel proves both that the last kept entry is read
// and that the data after it is found in the right place.
TEST_F(ImgLoadBmp, PaletteKeepsItsFirst256Entries) {
  // 300 entries declared, 256 in the file, then four bytes of data: reading more would hit the end.
  CBmpSpec rle = RleSpec(8, 1, 1, {1, 255, 0, 1});
  CBmpSpec plain = PaletteSpec(8, false);
  plain.m_nWidth = plain.m_nHeight = 1;
  plain.m_pixelData = {255, 0, 0, 0};
  for (CBmpSpec spec : {rle, plain}) {
    SCOPED_TRACE(spec.m_nCompression);
    spec.m_nClrUsed = 300;
    spec.m_palette.assign(256, 0);
    spec.m_palette[255] = 0x123456;
    CLoaded r = Load(spec);
    EXPECT_EQ(r.m_nCode, IMG_OK);
    EXPECT_EQ(r.Pixels(), (Bytes{0x12, 0x34, 0x56}));
  }
}

TEST_F(ImgLoadBmp, PlayerPathsAreResolvedAndOnlyRegularFilesOpen) {
  m_folder.Write("photo.bmp", WriteBmp(DirectSpec(24, false)));
  CLoaded r;
  // The file was written as photo.bmp, so both the backslash and the different letter case have to
  // be resolved.
  const std::string written = m_folder.Path() + "\\Photo.BMP";
  r.m_picture = ImgLoadBmpFile(written.c_str(), &r.m_nWidth, &r.m_nHeight);
  EXPECT_EQ(CImgTlsSlot::GetThreadState()->m_nLastCode, IMG_OK);
  EXPECT_EQ(r.Pixels(), kExpected);

  // A pipe would block a reader that waits for a writer; it is not opened at all.
  const std::string pipe = m_folder.File("pipe.bmp");
  // Nothing ever writes to this pipe, so a loader that did a blocking open would hang the test
  // instead of failing it.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  UINT w, h;
  EXPECT_FALSE(ImgLoadBmpFile(pipe.c_str(), &w, &h));
  EXPECT_EQ(CImgTlsSlot::GetThreadState()->m_nLastCode, IMG_ERR_OPEN);
  EXPECT_FALSE(ImgLoadJpegFile(pipe.c_str(), &w, &h));
  EXPECT_EQ(CImgTlsSlot::GetThreadState()->m_nLastCode, IMG_ERR_OPEN);
}
