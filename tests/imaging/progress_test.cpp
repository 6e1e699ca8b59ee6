// The progress protocol, cancellation and the per-thread results of the operations.
#include <gtest/gtest.h>

#include <functional>
#include <latch>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/bmp_writer.h"
#include "imaging/img_lib.h"
#include "imaging/img_thread_state.h"
#include "tests/support/jpeg_writer.h"
#include "support/standalone_copy.h"
#include "test_files.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Questions = std::vector<std::pair<int, int>>;

// Thread state belongs to the calling thread, so a test must read it on the thread that ran the
// operation.
CImgThreadState& State() { return *CImgTlsSlot::GetThreadState(); }

// The callback's behaviour for the test running on this thread.
thread_local Questions t_questions;
thread_local int t_nStopAt = -1;  // the question (from 0) that says stop; -1 never
// Runs inside each question, once the question is recorded; empty means no extra work.
thread_local std::function<void()> t_whileAsked;

// A plain function carries no captures, so it takes its orders from the thread-local variables
// above. The index is read before the question is stored: with t_nStopAt at 1, question 0 gets
// TRUE and question 1 gets FALSE, while -1 matches no index.
BOOL Progress(int current, int total) {
  const int index = static_cast<int>(t_questions.size());
  t_questions.emplace_back(current, total);
  if (t_whileAsked) t_whileAsked();
  return index != t_nStopAt;
}

class ImgProgress : public ::testing::Test {
 protected:
  void SetUp() override {
    t_questions.clear();
    t_nStopAt = -1;
    t_whileAsked = nullptr;
    State().m_pfnProgress = Progress;
  }
  // The thread state outlives the fixture, so a callback left in it would also be asked by later
  // tests on this thread. The hook may hold references to locals of the finished test body and is
  // dropped too.
  void TearDown() override {
    State().m_pfnProgress = nullptr;
    t_whileAsked = nullptr;
  }

  CTestFolder m_folder;
};

// Rising(3) gives {0,3}, {1,3}, {2,3}.
Questions Rising(int n) {
  Questions q;
  for (int i = 0; i < n; ++i) q.emplace_back(i, n);
  return q;
}

CBmpSpec Bmp24(int width, int height) {
  CBmpSpec spec;
  spec.m_nWidth = width;
  spec.m_nHeight = height;
  // Rows are padded to a multiple of four bytes: width 2 needs 6, and (6 + 3) / 4 * 4 makes 8. A
  // negative height marks a top-down file and only its size counts here, so -3 gives 24 bytes.
  spec.m_pixelData.assign(size_t((width * 3 + 3) / 4 * 4) * (height < 0 ? -height : height), 0x40);
  return spec;
}

CBmpSpec Rle8(Bytes data, int height) {
  CBmpSpec spec;
  spec.m_nWidth = 2;
  spec.m_nHeight = height;
  spec.m_nBitCount = 8;
  spec.m_nCompression = 1;
  // With all 256 entries filled, each index byte in the data has a colour.
  spec.m_palette.assign(256, 0xFFFFFF);
  spec.m_pixelData = std::move(data);
  return spec;
}

bool Loaded(const CRgbBuffer& picture) { return static_cast<bool>(picture); }
UINT g_nUnused;  // width and height out, not looked at here
UINT* const g_pnUnused = &g_nUnused;

// One operation run through its entry point; true when it gave a result.
struct COperation {
  const char* m_pszName;
  std::function<bool()> m_run;
  Questions m_expected;
};

// The lambdas capture the paths by value because those strings end with this function; the pixel
// buffers are static, so the lambdas can use them without capturing.
std::vector<COperation> Operations(const CTestFolder& folder) {
  static const Bytes jpeg = EncodeJpeg(CJpegSpec());  // 16 x 8
  static const Bytes src = Bytes(6 * 4 * 3, 9);
  static Bytes dst;
  const std::string jpegPath = folder.Write("p.jpg", jpeg);
  const std::string bottomUp = folder.Write("b.bmp", WriteBmp(Bmp24(2, 3)));
  const std::string topDown = folder.Write("t.bmp", WriteBmp(Bmp24(2, -3)));
  // Rows 3 and 2 by runs, then a delta from row 2 to row 0.
  const std::string rle = folder.Write("r.bmp", WriteBmp(Rle8({2, 1, 0, 0, 2, 1, 0, 2, 0, 2, 0, 1}, 4)));
  // For a BMP the question's number is the row's distance from the bottom of the picture, so a
  // top-down file of 3 rows starts at 2. In the run-length file the delta jumps from row 2 to row
  // 0, which is why question 2 is missing. Crop asks for each of the 4 source rows, not just for
  // those it keeps.
  return {
      {"JPEG file", [jpegPath] { return Loaded(ImgLoadJpegFile(jpegPath.c_str(), g_pnUnused, g_pnUnused)); }, Rising(8)},
      {"JPEG memory", [] { return Loaded(ImgLoadJpegMemory(jpeg.data(), jpeg.size(), g_pnUnused, g_pnUnused)); }, Rising(8)},
      {"BMP bottom-up", [bottomUp] { return Loaded(ImgLoadBmpFile(bottomUp.c_str(), g_pnUnused, g_pnUnused)); }, Rising(3)},
      {"BMP top-down", [topDown] { return Loaded(ImgLoadBmpFile(topDown.c_str(), g_pnUnused, g_pnUnused)); }, {{2, 3}, {1, 3}, {0, 3}}},
      {"BMP run-length", [rle] { return Loaded(ImgLoadBmpFile(rle.c_str(), g_pnUnused, g_pnUnused)); }, {{0, 4}, {1, 4}, {3, 4}}},
      {"crop", [] { return Loaded(ImgCropRgb(src.data(), 6, 4, 1, 1, 3, 2)); }, Rising(4)},
      {"overlay",
       [] {
         // At y = 2 in a target of 5 rows, only rows 2, 3 and 4 receive source rows, hence three
         // questions.
         dst.assign(5 * 5 * 3, 0);
         return ImgOverlayRgb(dst.data(), 5, 5, src.data(), 6, 4, 1, 2, 0.5) != FALSE;
       },
       Rising(3)},
      {"keyed overlay",
       [] {
         dst.assign(5 * 5 * 3, 0);
         // An offset of -2 puts the first two of the four source rows above the target, which
         // leaves two questions.
         return ImgOverlayRgbKeyed(dst.data(), 5, 5, src.data(), 6, 4, -1, -2, 1.0, 0) != FALSE;
       },
       Rising(2)},
      {"resize",
       [] {
         dst.assign(3 * 5 * 3, 0);
         // Questions follow the 5 target rows, not the 4 source rows.
         return ImgResizeRgb(src.data(), 6, 4, dst.data(), 3, 5) != FALSE;
       },
       Rising(5)},
  };
}

}  // namespace

TEST_F(ImgProgress, EachOperationAsksOncePerRow) {
  for (const COperation& op : Operations(m_folder)) {
    t_questions.clear();
    EXPECT_TRUE(op.m_run()) << op.m_pszName;
    EXPECT_EQ(t_questions, op.m_expected) << op.m_pszName;
    // A depth above 0 here would make the next operation count as nested, and it would ask
    // nothing.
    EXPECT_EQ(State().m_nDepth, 0) << op.m_pszName;
  }
}

TEST_F(ImgProgress, StoppingAtTheFirstQuestionLeavesNothingBehind) {
  t_nStopAt = 0;
  for (const COperation& op : Operations(m_folder)) {
    t_questions.clear();
    // Clears the code of the previous operation; otherwise its IMG_ERR_CANCELLED would pass for
    // this one's, and crop could not be seen to record nothing.
    ImgRecordResult(IMG_OK);
    EXPECT_FALSE(op.m_run()) << op.m_pszName;
    EXPECT_EQ(t_questions.size(), 1u) << op.m_pszName;
    const int expected = std::string(op.m_pszName) == "crop" ? IMG_OK : IMG_ERR_CANCELLED;  // crop records none
    EXPECT_EQ(State().m_nLastCode, expected) << op.m_pszName;
    EXPECT_EQ(State().m_nDepth, 0) << op.m_pszName;
  }
  // The cancelled loads must also have closed their files.
  for (const char* name : {"p.jpg", "b.bmp", "t.bmp", "r.bmp"})
    EXPECT_EQ(OpenDescriptorsFor(m_folder.File(name)), 0) << name;
}

// A question comes after its row is written: refusing question 1 still leaves rows 0 and 1 in the
// target, that is 2 * 4 * 3 = 24 of 48 bytes at 200, and the rest stay 0.
TEST_F(ImgProgress, StoppingLaterKeepsTheRowsDone) {
  const Bytes src = Bytes(4 * 4 * 3, 200);
  Bytes dst(4 * 4 * 3, 0);
  t_nStopAt = 1;
  EXPECT_FALSE(ImgOverlayRgb(dst.data(), 4, 4, src.data(), 4, 4, 0, 0, 1.0));
  EXPECT_EQ(State().m_nLastCode, IMG_ERR_CANCELLED);
  EXPECT_EQ(dst, [] {
    Bytes two(4 * 4 * 3, 0);
    std::fill(two.begin(), two.begin() + 2 * 4 * 3, 200);
    return two;
  }());
}

// The outer load holds the depth at 1 while the callback runs, so the operations started there are
// nested and go unasked. If they did ask, this hook would call itself again without end.
TEST_F(ImgProgress, CallsFromInsideTheCallbackAreNotAsked) {
  const Bytes jpeg = EncodeJpeg(CJpegSpec());
  int inner = 0;
  t_whileAsked = [&] {
    // Already includes the question being answered, because Progress stores it before calling the
    // hook.
    const size_t before = t_questions.size();
    const Bytes src(3 * 3 * 3, 1);
    Bytes dst(6 * 6 * 3);
    EXPECT_TRUE(ImgResizeRgb(src.data(), 3, 3, dst.data(), 6, 6));
    UINT w, h;
    EXPECT_TRUE(ImgLoadJpegMemory(jpeg.data(), jpeg.size(), &w, &h));
    EXPECT_EQ(State().m_nDepth, 1);
    EXPECT_EQ(t_questions.size(), before);
    ++inner;
  };
  UINT w, h;
  EXPECT_TRUE(ImgLoadJpegMemory(jpeg.data(), jpeg.size(), &w, &h));
  EXPECT_EQ(t_questions, Rising(8));
  EXPECT_EQ(inner, 8);
  EXPECT_EQ(State().m_nDepth, 0);
}

TEST(ImgThreads, EachThreadSeesItsOwnCodeCommentsAndDensity) {
  CJpegSpec a;
  a.m_comments = {"from A"};
  a.m_nDensityUnit = 1;
  a.m_nDensityX = a.m_nDensityY = 72;
  CJpegSpec b;
  b.m_comments = {"from B", "second"};
  b.m_nDensityUnit = 2;
  b.m_nDensityX = 300;
  b.m_nDensityY = 150;
  const Bytes jpegA = EncodeJpeg(a), jpegB = EncodeJpeg(b);
  // Neither thread reads its results until both have decoded; with shared state, one of them would
  // then find the other's values.
  std::latch bothDecoded(2);
  auto run = [&](const Bytes& jpeg, bool fail, std::vector<std::string> comments, int unit, int dx, int dy) {
    UINT w, h;
    EXPECT_TRUE(ImgLoadJpegMemory(jpeg.data(), jpeg.size(), &w, &h));
    // The failed load replaces only the code: the comments and density of the JPEG decoded before
    // it must remain.
    if (fail) {
      EXPECT_FALSE(ImgLoadBmpFile("/nonexistent/x.bmp", &w, &h));
    }
    bothDecoded.arrive_and_wait();
    const CImgThreadState& state = *CImgTlsSlot::GetThreadState();
    EXPECT_EQ(state.m_nLastCode, fail ? IMG_ERR_OPEN : IMG_OK);
    EXPECT_EQ(state.m_comments, comments);
    EXPECT_EQ(state.m_nDensityUnit, unit);
    EXPECT_EQ(state.m_nDensityX, dx);
    EXPECT_EQ(state.m_nDensityY, dy);
  };
  // std::thread copies its arguments, so std::cref passes the encoded files by reference; they
  // stay alive until both joins.
  std::thread ta(run, std::cref(jpegA), true, std::vector<std::string>{"from A"}, 1, 72, 72);
  std::thread tb(run, std::cref(jpegB), false, std::vector<std::string>{"from B", "second"}, 2, 300, 150);
  ta.join();
  tb.join();
}

// Each recorded code differs from the one before it, so an entry point that recorded nothing would
// be noticed.
TEST(ImgRecording, EveryEntryPointButCropRecordsItsCode) {
  const Bytes src(4 * 4 * 3, 1);
  Bytes dst(4 * 4 * 3, 0);
  UINT w, h;
  ImgRecordResult(IMG_ERR_JPEG);
  EXPECT_TRUE(ImgOverlayRgb(dst.data(), 4, 4, src.data(), 4, 4, 0, 0, 1));
  EXPECT_EQ(State().m_nLastCode, IMG_OK);
  EXPECT_FALSE(ImgLoadBmpFile(nullptr, &w, &h));
  EXPECT_EQ(State().m_nLastCode, IMG_ERR_ARGUMENT);
  EXPECT_TRUE(ImgOverlayRgbKeyed(dst.data(), 4, 4, src.data(), 4, 4, 0, 0, 1, 0));
  EXPECT_EQ(State().m_nLastCode, IMG_OK);
  EXPECT_FALSE(ImgLoadJpegFile("/nonexistent/x.jpg", &w, &h));
  EXPECT_EQ(State().m_nLastCode, IMG_ERR_OPEN);
  EXPECT_TRUE(ImgResizeRgb(src.data(), 4, 4, dst.data(), 4, 4));
  EXPECT_EQ(State().m_nLastCode, IMG_OK);
  // The 48 bytes of value 1 do not begin with a JPEG marker.
  EXPECT_FALSE(ImgLoadJpegMemory(src.data(), src.size(), &w, &h));
  EXPECT_EQ(State().m_nLastCode, IMG_ERR_JPEG);
  // One crop succeeds and one fails, and the code of the JPEG load before them survives both.
  EXPECT_TRUE(ImgCropRgb(src.data(), 4, 4, 0, 0, 2, 2));
  EXPECT_FALSE(ImgCropRgb(src.data(), 4, 4, 0, 0, 5, 5));
  EXPECT_EQ(State().m_nLastCode, IMG_ERR_JPEG);
  ImgRecordResult(IMG_OK);
}
