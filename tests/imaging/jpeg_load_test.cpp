/*
 * Encodes JPEG data on the fly, decodes it with the memory and file loaders and compares the
 * pixels with a reference decode of the same bytes. The tests also read what a load leaves in the
 * thread's state: the last code, the comments and the density. That state describes the latest
 * load only, so the helpers copy the code into their result before another load can replace it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "imaging/img_lib.h"
#include "imaging/img_thread_state.h"
#include "tests/support/jpeg_writer.h"
#include "loaded_picture.h"
#include "support/standalone_copy.h"
#include "test_files.h"

namespace {

// Returns the live state and no snapshot, so each call sees what the latest load left there.
const CImgThreadState& State() { return *CImgTlsSlot::GetThreadState(); }

// An empty vector may have a null data pointer, which would be refused as a missing argument. The
// stand-by address lets the empty block reach the decoder and fail there.
CLoaded FromMemory(const std::vector<uint8_t>& data) {
  CLoaded r;
  static const BYTE kNothing = 0;  // an empty block still has an address
  r.m_picture = ImgLoadJpegMemory(data.empty() ? &kNothing : data.data(), data.size(), &r.m_nWidth, &r.m_nHeight);
  r.m_nCode = State().m_nLastCode;
  return r;
}

CLoaded FromFile(const std::string& path) {
  CLoaded r;
  r.m_picture = ImgLoadJpegFile(path.c_str(), &r.m_nWidth, &r.m_nHeight);
  r.m_nCode = State().m_nLastCode;
  return r;
}

}  // namespace

// Red ends and blue begins at column 10. The sampled columns 2 and 18 lie well away from that
// edge, and the limits 230 and 25 leave room for JPEG's losses.
TEST(ImgLoadJpeg, ColourFromMemoryAndFileAsLibjpegDecodesIt) {
  CJpegSpec spec;
  spec.m_nWidth = 21;  // not a multiple of the block size
  spec.m_nHeight = 13;
  spec.m_sample = [](int x, int, int c) { return static_cast<uint8_t>(x < 10 ? (c == 0 ? 255 : 0) : (c == 2 ? 255 : 0)); };
  const std::vector<uint8_t> data = EncodeJpeg(spec);
  const std::vector<uint8_t> reference = DecodeJpegReference(data);
  CTestFolder folder;
  const std::string path = folder.Write("colour.jpg", data);

  for (const CLoaded& r : {FromMemory(data), FromFile(path)}) {
    ExpectLoaded(r, 21, 13);
    // The ASSERT inside ExpectLoaded only leaves that helper, so a missing picture has to be
    // skipped here before its rows are read.
    if (!r.m_picture) continue;
    EXPECT_EQ(r.Pixels(), reference);
    // Red on the left, blue on the right, in that byte order.
    const BYTE* left = r.m_picture.Row(6) + 2 * 3;
    const BYTE* right = r.m_picture.Row(6) + 18 * 3;
    EXPECT_GT(left[0], 230);
    EXPECT_LT(left[2], 25);
    EXPECT_LT(right[0], 25);
    EXPECT_GT(right[2], 230);
  }
}

// A one-component file still gives three bytes a pixel, each holding the same grey. The loop
// covers baseline and progressive data with the same picture.
TEST(ImgLoadJpeg, GreyGivesEqualChannelsAndProgressiveDecodes) {
  CJpegSpec spec;
  spec.m_nComponents = 1;
  spec.m_sample = [](int x, int y, int) { return static_cast<uint8_t>(x * 15 + y * 3); };
  for (bool progressive : {false, true}) {
    spec.m_bProgressive = progressive;
    const std::vector<uint8_t> data = EncodeJpeg(spec);
    CLoaded r = FromMemory(data);
    ASSERT_TRUE(r.m_picture) << progressive;
    EXPECT_EQ(r.Pixels(), DecodeJpegReference(data));
    for (size_t i = 0; i < r.m_picture.Size(); i += 3) {
      EXPECT_EQ(r.m_picture.Bytes()[i], r.m_picture.Bytes()[i + 1]);
      EXPECT_EQ(r.m_picture.Bytes()[i], r.m_picture.Bytes()[i + 2]);
    }
  }
}

// Four-component data counts as a successful load with the right dimensions, but its colours are
// not converted: all 135 bytes are zero.
TEST(ImgLoadJpeg, CmykGivesABlackPictureOfTheRightSize) {
  CJpegSpec spec;
  spec.m_nComponents = 4;
  spec.m_nWidth = 9;
  spec.m_nHeight = 5;
  CLoaded r = FromMemory(EncodeJpeg(spec));
  ExpectLoaded(r, 9, 5);
  EXPECT_EQ(r.Pixels(), std::vector<uint8_t>(9 * 5 * 3, 0));
}

TEST(ImgLoadJpeg, CommentsAndDensityOfTheLastJpegAreKept) {
  CJpegSpec spec;
  // The second comment is seven bytes with a zero inside and is kept only up to that zero. The
  // empty one still takes its place in the list.
  spec.m_comments = {"first", std::string("sec\0ond", 7), ""};
  spec.m_nDensityUnit = 1;
  spec.m_nDensityX = 72;
  spec.m_nDensityY = 96;
  ASSERT_TRUE(FromMemory(EncodeJpeg(spec)).m_picture);
  EXPECT_EQ(State().m_comments, (std::vector<std::string>{"first", "sec", ""}));
  EXPECT_EQ(State().m_nDensityX, 72);
  EXPECT_EQ(State().m_nDensityY, 96);
  EXPECT_EQ(State().m_nDensityUnit, 1);

  // A file without the JFIF header has no density of its own. It must give 1, 1 and unit 0, not
  // the 72 and 96 left by the load before.
  CJpegSpec plain;
  plain.m_bJfif = false;
  CTestFolder folder;
  ASSERT_TRUE(FromFile(folder.Write("plain.jpg", EncodeJpeg(plain))).m_picture);
  EXPECT_TRUE(State().m_comments.empty());
  EXPECT_EQ(State().m_nDensityX, 1);
  EXPECT_EQ(State().m_nDensityY, 1);
  EXPECT_EQ(State().m_nDensityUnit, 0);

  // A failed decode still starts from an empty list.
  ASSERT_TRUE(FromMemory(EncodeJpeg(spec)).m_picture);
  const uint8_t garbage[] = {1, 2, 3};
  UINT w, h;
  EXPECT_FALSE(ImgLoadJpegMemory(garbage, sizeof garbage, &w, &h));
  EXPECT_TRUE(State().m_comments.empty());
}

TEST(ImgLoadJpeg, DataCutInsideTheScanDecodesAsFarAsItGoes) {
  CJpegSpec spec;
  spec.m_nWidth = 64;
  spec.m_nHeight = 64;
  const std::vector<uint8_t> data = EncodeJpeg(spec);
  const std::vector<uint8_t> whole = DecodeJpegReference(data);
  // Two thirds of the data reaches past the tables into the scan. From there on a cut is no error:
  // the height stays 64 and the rest is whatever libjpeg fills in.
  const std::vector<uint8_t> cut(data.begin(), data.begin() + data.size() * 2 / 3);
  CTestFolder folder;
  for (const CLoaded& r : {FromMemory(cut), FromFile(folder.Write("cut.jpg", cut))}) {
    EXPECT_EQ(r.m_nCode, IMG_OK);
    ASSERT_TRUE(r.m_picture);
    EXPECT_EQ(r.m_nHeight, 64u);
    // The first block rows came through whole.
    EXPECT_TRUE(std::equal(whole.begin(), whole.begin() + 64 * 3 * 8, r.m_picture.Bytes()));
    EXPECT_EQ(r.Pixels(), DecodeJpegReference(cut));
  }
}

// Unlike data cut inside the scan, a cut before it leaves nothing to decode and must fail, from
// memory and from a file alike.
TEST(ImgLoadJpeg, BrokenDataAndMissingFilesFail) {
  const std::vector<uint8_t> data = EncodeJpeg(CJpegSpec());
  const std::vector<uint8_t> headerOnly(data.begin(), data.begin() + 120);  // cut inside the tables
  const std::vector<uint8_t> garbage(500, 0x5A);
  CTestFolder folder;
  struct Case {
    const char* name;
    CLoaded loaded;
    int code;
  };
  Case cases[] = {
      {"cut in the header (memory)", FromMemory(headerOnly), IMG_ERR_JPEG},
      {"cut in the header (file)", FromFile(folder.Write("h.jpg", headerOnly)), IMG_ERR_JPEG},
      {"garbage (memory)", FromMemory(garbage), IMG_ERR_JPEG},
      {"garbage (file)", FromFile(folder.Write("g.jpg", garbage)), IMG_ERR_JPEG},
      {"empty block", FromMemory({}), IMG_ERR_JPEG},
      {"empty file", FromFile(folder.Write("e.jpg", {})), IMG_ERR_JPEG},
      {"missing file", FromFile(folder.File("none.jpg")), IMG_ERR_OPEN},
      {"a folder", FromFile(folder.Path()), IMG_ERR_OPEN},
  };
  for (Case& c : cases) {
    EXPECT_EQ(c.loaded.m_nCode, c.code) << c.name;
    EXPECT_FALSE(c.loaded.m_picture) << c.name;
    // CLoaded starts with 99 in both sizes, so 0 shows that the loader cleared them on failure.
    EXPECT_EQ(c.loaded.m_nWidth, 0u) << c.name;
    EXPECT_EQ(c.loaded.m_nHeight, 0u) << c.name;
  }
}

TEST(ImgLoadJpeg, LibjpegMessagesGoToTheDebugOutput) {
  const std::vector<uint8_t> garbage(100, 0x5A);
  // Capturing starts right before each load, so the text compared is that load's output alone. The
  // exact match also rules out further messages.
  testing::internal::CaptureStderr();
  EXPECT_EQ(FromMemory(garbage).m_nCode, IMG_ERR_JPEG);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Not a JPEG file: starts with 0x5a 0x5a\n");

  const std::vector<uint8_t> data = EncodeJpeg(CJpegSpec());
  testing::internal::CaptureStderr();
  // Without its last 40 bytes the file lacks the end marker. That gives a warning and still a
  // picture.
  EXPECT_EQ(FromMemory(std::vector<uint8_t>(data.begin(), data.end() - 40)).m_nCode, IMG_OK);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Premature end of JPEG file\n");
}

TEST(ImgLoadJpeg, MissingArgumentsGiveCode5) {
  const std::vector<uint8_t> data = EncodeJpeg(CJpegSpec());
  CTestFolder folder;
  const std::string path = folder.Write("a.jpg", data);
  UINT w = 7, h = 7;
  EXPECT_FALSE(ImgLoadJpegMemory(nullptr, 10, &w, &h));
  EXPECT_EQ(State().m_nLastCode, IMG_ERR_ARGUMENT);
  // Clears the code between calls; otherwise the error from the previous call would satisfy the
  // next check.
  ImgRecordResult(0);
  EXPECT_FALSE(ImgLoadJpegMemory(data.data(), data.size(), nullptr, &h));
  EXPECT_EQ(State().m_nLastCode, IMG_ERR_ARGUMENT);
  ImgRecordResult(0);
  EXPECT_FALSE(ImgLoadJpegMemory(data.data(), data.size(), &w, nullptr));
  EXPECT_EQ(State().m_nLastCode, IMG_ERR_ARGUMENT);
  ImgRecordResult(0);
  EXPECT_FALSE(ImgLoadJpegFile(nullptr, &w, &h));
  EXPECT_EQ(State().m_nLastCode, IMG_ERR_ARGUMENT);
  ImgRecordResult(0);
  EXPECT_FALSE(ImgLoadJpegFile(path.c_str(), &w, nullptr));
  EXPECT_EQ(State().m_nLastCode, IMG_ERR_ARGUMENT);
  // A refused call leaves the out value alone, whereas a failed decode sets it to 0.
  EXPECT_EQ(w, 7u);
}

TEST(ImgLoadJpeg, PicturesAboveTheSizeLimitAreRefused) {
  // 5000 x 5000 x 3 is exactly the limit; one more row is over it. The scan data of the small
  // fixture runs out at once and libjpeg fills the rest.
  const std::vector<uint8_t> data = EncodeJpeg(CJpegSpec());
  CLoaded atLimit = FromMemory(WithFrameSize(data, 5000, 5000));
  EXPECT_EQ(atLimit.m_nCode, IMG_OK);
  EXPECT_TRUE(atLimit.m_picture);
  atLimit.m_picture.Reset();

  // 5000 x 5001 x 3 is 75,015,000 bytes, just over the limit. 65500 x 65500 x 3 does not fit in 32
  // bits, so a size computed there would be wrong.
  for (auto [w, h] : {std::pair{5000, 5001}, {65500, 65500}}) {
    CJpegSpec spec;
    spec.m_bProgressive = true;  // the decoder would want a whole-image buffer of its own
    CLoaded over = FromMemory(WithFrameSize(EncodeJpeg(spec), w, h));
    EXPECT_EQ(over.m_nCode, IMG_ERR_MEMORY) << w << "x" << h;
    EXPECT_FALSE(over.m_picture);
    // The width was known from the frame header by then, but a refused picture must not report it.
    EXPECT_EQ(over.m_nWidth, 0u);
  }
}
