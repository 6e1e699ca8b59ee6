// What a document may take in memory: inflated sizes are capped before inflating, the pixels of its
// pictures share one budget and so does the other data it keeps, and embedded files inflate
// straight into their files.
#include <filesystem>

#include <gtest/gtest.h>

#include "document/embedded_store.h"
#include "document/page.h"
#include "document/page_object_types.h"
#include "document/record_reading.h"
#include "platform/archive.h"
#include "player/player_dlg.h"
#include "record_fixture.h"
#include "support/allocation_probe.h"
#include "support/document_writer.h"
#include "support/jpeg_writer.h"
#include "support/malloc_probe.h"
#include "support/message_log.h"
#include "support/object_record_writer.h"
#include "support/standalone_copy.h"

namespace fs = std::filesystem;

namespace {

// A stream of zeros far larger than any allocation a refusal may make.
constexpr uint64_t kZeros = uint64_t{64} << 20;
constexpr size_t kSmall = size_t{4} << 20;

const std::vector<uint8_t>& ZerosStream() {
  static const std::vector<uint8_t> stream = ZlibZeros(kZeros);
  return stream;
}

struct Loaded {
  std::vector<std::string> messages;
  bool refused = false;
  size_t largest = 0;
};

Loaded ReadDocumentBytes(const std::vector<uint8_t>& bytes) {
  CMessageLogCapture log;
  Loaded result;
  result.largest = LargestAllocationDuring([&] {
    CPlayerDlg dlg;
    CArchive ar(bytes.data(), bytes.size());
    dlg.Serialize(ar);
    result.refused = dlg.m_bLoadError;
  });
  result.messages = log.Texts();
  return result;
}

}  // namespace

// A packed document declaring more than a document may be is refused before anything is inflated,
// and so is a packed document inside one when both together would be more.
TEST(DocumentBudget, PackedDocumentsAreCappedBeforeInflating) {
  TestPackedContainer big;
  big.declaredU = static_cast<uint32_t>(kMaxDocumentBytes + 1);
  big.zlibData = ZerosStream();
  Loaded one = ReadDocumentBytes(WritePackedContainer(big));
  EXPECT_TRUE(one.refused);
  EXPECT_EQ(one.messages, std::vector<std::string>{"Uncompression failed (Secure layer)"});
  EXPECT_LT(one.largest, kSmall);

  // The outer one holds the inner one raw; the inner one may take what is left of the limit only.
  TestPackedContainer inner;
  inner.zlibData = ZerosStream();
  std::vector<uint8_t> innerBytes = WritePackedContainer(inner);
  TestPackedContainer outer;
  outer.zlib = false;
  outer.inner = innerBytes;
  inner.declaredU = static_cast<uint32_t>(kMaxDocumentBytes - innerBytes.size() + 1);
  outer.inner = WritePackedContainer(inner);
  Loaded nested = ReadDocumentBytes(WritePackedContainer(outer));
  EXPECT_TRUE(nested.refused);
  EXPECT_EQ(nested.messages, std::vector<std::string>{"Uncompression failed (Secure layer)"});
  EXPECT_LT(nested.largest, kSmall);
}

// A page data block above the block limit is refused with its own message before inflating.
TEST(DocumentBudget, PageDataBlocksAreCappedBeforeInflating) {
  TestDocument doc = TestDocument::Simple("Mask", 20, 10, 0);
  doc.pageManager.pages[0].transitionMask.declaredSize = 0xFFFFFFFFu;
  doc.pageManager.pages[0].transitionMask.zlibData = ZerosStream();
  Loaded loaded = ReadDocumentBytes(WritePlainDocument(doc));
  EXPECT_TRUE(loaded.refused);
  EXPECT_EQ(loaded.messages, std::vector<std::string>{"Uncompression failed (2)"});
  EXPECT_LT(loaded.largest, kSmall);
}

// Files inflate in pieces straight into their file; sounds, which stay in memory, are refused
// before inflating when they would take more than a document may hold.
TEST(DocumentBudget, EmbeddedFilesInflateIntoTheirFileAndSoundsShareABudget) {
  CTestFolder folder;
  {
    CMessageLogCapture log;
    TestEmbeddedItem file{10, {}, "zeros.bin", true, static_cast<uint32_t>(kZeros), ZerosStream()};
    CArchiveWriter w;
    WriteEmbeddedStore(w, {file}, 29);
    CEmbeddedSoundList store(folder.Path());
    size_t largest = LargestAllocationDuring([&] {
      CArchive ar = ArchiveOf(w, 29);
      store.Serialize(ar);
    });
    EXPECT_LT(largest, size_t{1} << 20);
    EXPECT_EQ(fs::file_size(folder.File("zeros.bin")), kZeros);
    EXPECT_TRUE(log.Texts().empty());
  }
  EXPECT_TRUE(fs::is_empty(folder.Path()));

  // Declaring more than the stream holds: the file is removed again and the document refused.
  for (uint32_t type : {10u, 1u}) {
    SCOPED_TRACE(type);
    CMessageLogCapture log;
    TestEmbeddedItem item{type, {}, "more.bin", true, 0xFFFFFFFFu, ZerosStream()};
    CArchiveWriter w;
    WriteEmbeddedStore(w, {item}, 29);
    CEmbeddedSoundList store(folder.Path());
    size_t largest = LargestAllocationDuring([&] {
      CArchive ar = ArchiveOf(w, 29);
      StartDocumentBudgets(ar);
      EXPECT_THROW(store.Serialize(ar), CDocumentRefused);
    });
    EXPECT_LT(largest, size_t{1} << 20);
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"Uncompression failed (Embedded Sound)"});
    EXPECT_FALSE(fs::exists(folder.File("more.bin")));
  }
}

// Every picture of a document takes its pixels from one budget: past it the document is refused
// as corrupted, also by pictures that store no pixels, and a JPEG's claimed size counts before it
// is decoded. (The budget here is smaller than a document's, so that the test takes little memory.)
TEST(DocumentBudget, PicturesShareOneBudget) {
  constexpr uint64_t kBudget = 40000000;
  TestObjectPicture empty;
  empty.form = TestObjectPicture::kTaggedStored;
  empty.cx = 1000;
  empty.cy = 1000;  // 3,000,000 bytes of pixels, none stored
  std::vector<TestObject> objects(4);
  for (TestObject& o : objects) {
    o.type = OBJ_BITMAP;
    o.pictures = {empty, empty, empty};
    o.picture4 = empty;
  }
  TestPage page;
  page.objectCount = static_cast<uint32_t>(objects.size());
  page.objectRecords = WriteObjectRecords(objects, 29);
  CArchiveWriter w;
  WritePageRecord(w, page, 29);
  {
    CMessageLogCapture log;
    CArchive ar = ArchiveOf(w, 29);
    ar.m_nPictureBytesLeft = kBudget;  // 16 pictures of 3 MB do not fit
    CPage read;
    EXPECT_THROW(read.Serialize(ar), CDocumentRefused);
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"This file is corrupted"});
  }
  CJpegSpec spec;
  std::vector<uint8_t> claims = WithFrameSize(EncodeJpeg(spec), 5000, 5000);
  TestObjectPicture jpeg;
  jpeg.form = TestObjectPicture::kTaggedJpeg;
  jpeg.cx = jpeg.cy = 16;
  jpeg.bytes = claims;
  TestObject o;
  o.type = OBJ_BITMAP;
  o.pictures[0] = jpeg;
  CArchiveWriter j;
  WriteObjectRecord(j, o, 29);
  CMessageLogCapture log;
  size_t largest = LargestMallocDuring([&] {
    CArchive ar = ArchiveOf(j, 29);
    ar.m_nPictureBytesLeft = kBudget;
    CPageObject read;
    EXPECT_THROW(read.Serialize(ar), CDocumentRefused);
  });
  if (CanProbeMalloc()) {
    EXPECT_LT(largest, kSmall);
  }
  EXPECT_EQ(log.Texts(), std::vector<std::string>{"This file is corrupted"});
}

// Reading a whole document gives it the budgets; its pictures are taken from them.
TEST(DocumentBudget, TheDocumentReaderSetsTheBudgets) {
  TestDocument doc = TestDocument::Simple("Budgets", 20, 10, 0);
  doc.pageManager.pages[0].hasBackground = true;
  doc.pageManager.pages[0].background = TestPicture::Solid(10, 10, RGB(1, 2, 3));
  doc.pageManager.pages[0].transitionMask.bytes = {1, 2, 3};
  std::vector<uint8_t> bytes = WritePlainDocument(doc);
  CMessageLogCapture log;
  CPlayerDlg dlg;
  CArchive ar(bytes.data(), bytes.size());
  dlg.Serialize(ar);
  ASSERT_FALSE(dlg.m_bLoadError);
  EXPECT_EQ(ar.m_nPictureBytesLeft, kMaxPictureBudgetBytes - 300);
  EXPECT_EQ(ar.m_nHeldBytesLeft, kMaxHeldBudgetBytes - 3);
}
