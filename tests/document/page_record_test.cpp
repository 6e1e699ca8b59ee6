/*
 * Stores page records through the fixture's writer and reads them with CPage::Serialize, checking
 * the fields by version, the background's storage forms and the handling of damaged input. Two
 * kinds of failure are kept apart: a block that breaks a rule throws CDocumentRefused and logs one
 * message, while data that merely ends too soon throws CArchiveException. Most tests use version
 * 29 for both writer and archive, which must agree.
 */
#include <gtest/gtest.h>

#include "support/allocation_probe.h"
#include "document/page.h"
#include "document/record_reading.h"
#include "record_fixture.h"
#include "support/document_writer.h"
#include "support/jpeg_writer.h"
#include "support/message_log.h"

namespace {

// The values are chosen to differ from those of a new page, so a field the reader skips shows up.
// The option is 0 for that reason, as a new page has 1, and the mask holds 2 x 3 = 6 bytes.
TestPage FullPage() {
  TestPage page;
  page.name = "Intro";
  page.cursor = 4;
  page.firstPageBackground = true;
  page.colour = RGB(10, 20, 30);
  page.tile = true;
  page.transitionPlugin = "fade.dll";
  page.masterBackground = true;
  page.transition = 7;
  page.transitionDuration = 1200;
  page.openScript = {StoredCommand(9, 0), StoredCommand(11, 1, "Next")};
  page.closeScript = {StoredCommand(12, 0)};
  page.cxTransitionMask = 2;
  page.cyTransitionMask = 3;
  page.transitionMask.bytes = {1, 2, 3, 4, 5, 6};
  page.transitionOption = 0;
  page.transitionInvert = true;
  return page;
}

// Reads the record of p, written at version 29, into page; whether the reading ended with the record.
bool ReadRecord(const TestPage& p, CPage& page) {
  CArchiveWriter w;
  WritePageRecord(w, p, 29);
  CArchive ar = ArchiveOf(w, 29);
  page.Serialize(ar);
  return ar.AtEnd();
}

}  // namespace

// Each version adds its fields; the record must end exactly where the writer stopped.
TEST(PageRecord, FieldsByVersion) {
  // The pairs 3 and 4, 10 and 11, 18 and 19 straddle the versions that add the open script, the
  // transition mask with its options, and the close script. Version 40 must read like 29.
  for (int v : {1, 3, 4, 10, 11, 18, 19, 29, 40}) {
    SCOPED_TRACE(v);
    CArchiveWriter w;
    WritePageRecord(w, FullPage(), v);
    // A reader that takes too few or too many bytes of the page gets another number here, or runs
    // out of data.
    w.U32(0xABCD);  // what follows the page
    CArchive ar = ArchiveOf(w, v);
    CPage page;
    page.Serialize(ar);
    EXPECT_EQ(ar.ReadU32(), 0xABCDu);
    EXPECT_TRUE(ar.AtEnd());
    EXPECT_EQ(page.m_strName, "Intro");
    // The stored cursor is one higher than the one kept: 4 becomes 3.
    EXPECT_EQ(page.m_nCursor, 3);
    EXPECT_TRUE(page.m_bFirstPageBackground);
    EXPECT_EQ(page.m_clrBackground, RGB(10, 20, 30));
    EXPECT_TRUE(page.m_bTile);
    EXPECT_EQ(page.m_strTransitionPlugin, "fade.dll");
    EXPECT_TRUE(page.m_bMasterBackground);
    EXPECT_EQ(page.m_nTransition, 7);
    EXPECT_EQ(page.m_nTransitionDuration, 1200);
    EXPECT_EQ(page.m_scriptOpen.m_pLines.size(), v > 3 ? 2u : 0u);
    EXPECT_EQ(page.m_scriptClose.m_pLines.size(), v > 18 ? 1u : 0u);
    EXPECT_EQ(page.m_cxTransitionMask, v > 10 ? 2 : 0);
    EXPECT_EQ(page.m_pTransitionMask.size(), v > 10 ? 6u : 0u);
    EXPECT_EQ(page.m_nTransitionOption, v > 10 ? 0 : 1);
    EXPECT_EQ(page.m_bTransitionInvert, v > 10 ? TRUE : FALSE);
  }
}

TEST(PageRecord, CursorBelowTwoIsTheDefault) {
  // Subtracting one without a check would turn 0 into -1 and 0x80000000 into 0x7FFFFFFF; both must
  // give 0, as must values negative when read as signed.
  for (uint32_t stored : {0u, 1u, 0xFFFFFFFFu, 0x80000000u}) {
    TestPage p;
    p.cursor = stored;
    CPage page;
    ReadRecord(p, page);
    EXPECT_EQ(page.m_nCursor, 0) << stored;
  }
}

TEST(PageRecord, BackgroundPictureForms) {
  for (auto form : {TestPicture::kPlain, TestPicture::kPackedRaw, TestPicture::kPackedZlib}) {
    SCOPED_TRACE(form);
    TestPage p;
    p.hasBackground = true;
    p.background = TestPicture::Solid(5, 3, RGB(200, 100, 50), form);
    p.name = "After";
    CPage page;
    // Ending exactly with the record shows that each form consumed just its own bytes.
    EXPECT_TRUE(ReadRecord(p, page));
    EXPECT_TRUE(page.m_bHasBackground);
    EXPECT_EQ(page.m_cxBackground, 5);
    EXPECT_EQ(page.m_cyBackground, 3);
    EXPECT_EQ(page.m_pBackground, p.background.bytes);
    EXPECT_EQ(page.m_strName, "After");
  }
}

// A JPEG picture takes its own size; one that does not decode leaves the page without a picture and
// the rest of the record reads as stored.
TEST(PageRecord, JpegBackground) {
  CJpegSpec spec;
  spec.m_nWidth = 4;
  spec.m_nHeight = 3;
  // One colour for the whole picture, so the check needs no pixel positions and compression
  // changes the values little.
  spec.m_sample = [](int, int, int c) { return static_cast<uint8_t>(c == 0 ? 200 : c == 1 ? 100 : 50); };
  const std::vector<uint8_t> jpeg = EncodeJpeg(spec);
  for (bool valid : {true, false}) {
    SCOPED_TRACE(valid);
    TestPage p;
    p.hasBackground = true;
    p.background.form = TestPicture::kPackedJpeg;
    // The record says 9 x 9 but the JPEG is 4 x 3, so the checks below can tell which size was
    // used.
    p.background.cx = 9;
    p.background.cy = 9;
    // Only the start and end markers of a JPEG, with no frame between them to decode.
    p.background.bytes = valid ? jpeg : std::vector<uint8_t>{0xFF, 0xD8, 0xFF, 0xD9};
    p.colour = RGB(1, 2, 3);
    CPage page;
    EXPECT_TRUE(ReadRecord(p, page));
    EXPECT_EQ(page.m_clrBackground, RGB(1, 2, 3));
    if (!valid) {
      EXPECT_TRUE(page.m_pBackground.empty());
      continue;
    }
    EXPECT_EQ(page.m_cxBackground, 4);
    EXPECT_EQ(page.m_cyBackground, 3);
    ASSERT_EQ(page.m_pBackground.size(), 4u * 3 * 3);
    for (size_t i = 0; i < page.m_pBackground.size(); i += 3) {
      // JPEG is lossy, so the decoded values may be off by a few steps.
      EXPECT_NEAR(page.m_pBackground[i], 200, 3);
      EXPECT_NEAR(page.m_pBackground[i + 1], 100, 3);
      EXPECT_NEAR(page.m_pBackground[i + 2], 50, 3);
    }
  }
}

TEST(PageRecord, DamagedBlocksRefuseTheDocumentWithTheirMessage) {
  struct Case {
    const char* what;
    TestPage page;
    const char* message;
  };
  std::vector<Case> cases;
  {
    TestPage p;  // a plain picture over the size limit; its bytes are not there
    p.hasBackground = true;
    // 5000 x 5001 x 3 is 75,015,000 bytes, one row more than the 75,000,000 of a 5000 x 5000
    // picture.
    p.background.cx = 5000;
    p.background.cy = 5001;
    cases.push_back({"plain picture too large", p, "ERROR 0: This file cannot be loaded!"});
  }
  {
    TestPage p;  // the 32-bit product of these sizes wraps to a small number
    p.hasBackground = true;
    // 0x10000 x 0x5556 x 3 is 0x100020000, which 32 bits cut to 0x20000, or 131,072 bytes. A limit
    // checked on the wrapped product would let this picture through.
    p.background.cx = 0x10000;
    p.background.cy = 0x5556;
    cases.push_back({"plain picture whose size wraps", p, "ERROR 0: This file cannot be loaded!"});
  }
  {
    TestPage p;
    p.hasBackground = true;
    p.background = TestPicture::Solid(2, 2, 0, TestPicture::kPackedJpeg);
    p.background.declaredSize = 75000001;
    cases.push_back({"packed size too large", p, "This file is corrupted"});
  }
  {
    TestPage p;
    p.hasBackground = true;
    p.background = TestPicture::Solid(4, 4, RGB(9, 9, 9), TestPicture::kPackedZlib);
    // The stream holds 4 x 4 x 3 = 48 bytes; a width of 5 asks for 60 and a width of 3 for 36.
    // Each push_back copies the page, so later changes to p leave the earlier cases alone.
    p.background.cx = 5;  // the data inflates to 4 x 4 pixels
    cases.push_back({"zlib picture of another size", p, "Uncompress failed"});
    p.background.cx = 3;  // the data goes on past the declared size
    cases.push_back({"zlib picture larger than declared", p, "Uncompress failed"});
    p.background.cx = 4;
    // A zlib stream ends in a four-byte checksum. Cutting it off leaves all 48 pixel bytes
    // readable, and the picture must still be refused.
    p.background.declaredSize = static_cast<uint32_t>(ZlibCompress(p.background.bytes).size() - 4);
    cases.push_back({"zlib picture without its checksum", p, "Uncompress failed"});
  }
  {
    TestPage p;
    p.transitionMask.bytes = {1, 2, 3, 4};
    p.transitionMask.packed = true;
    // The packed block inflates to 4 bytes, one fewer than declared here.
    p.transitionMask.declaredSize = 5;
    cases.push_back({"data block of another size", p, "Uncompression failed (2)"});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CMessageLogCapture log;
    CArchiveWriter w;
    WritePageRecord(w, c.page, 29);
    CArchive ar = ArchiveOf(w, 29);
    CPage page;
    EXPECT_THROW(page.Serialize(ar), CDocumentRefused);
    // Comparing the whole list also fails if a second message is logged.
    EXPECT_EQ(log.Texts(), std::vector<std::string>{c.message});
  }
}

// A large declared size is refused before memory is taken for it.
TEST(PageRecord, DeclaredSizesDoNotDecideAllocations) {
  TestPage p;
  p.hasBackground = true;
  p.background = TestPicture::Solid(1, 1, 0, TestPicture::kPackedRaw);
  p.background.cx = 4000;
  p.background.cy = 4000;  // 48 MB of raw pixels announced, 3 bytes present
  CArchiveWriter w;
  WritePageRecord(w, p, 29);
  // Shows first that the probe notices a 4 MB vector; if it saw nothing, the limit checked below
  // would hold without proving anything.
  ASSERT_GE(LargestAllocationDuring([] { std::vector<uint8_t> probe(1 << 22); }), 1u << 22);
  size_t largest = LargestAllocationDuring([&] {
    CArchive ar = ArchiveOf(w, 29);
    CPage page;
    // 48 MB is within the size limit, so it is the end of the data that stops the read, not a
    // refusal.
    EXPECT_THROW(page.Serialize(ar), CArchiveException);
  });
  EXPECT_LT(largest, 1u << 20);
}

TEST(PageRecord, ObjectCountBeyondTheDataEndsTheRead) {
  CMessageLogCapture log;
  TestPage p;
  p.objectCount = 1;  // and no object record
  CArchiveWriter w;
  WritePageRecord(w, p, 29);
  CArchive ar = ArchiveOf(w, 29);
  CPage page;
  EXPECT_THROW(page.Serialize(ar), CArchiveException);
  EXPECT_TRUE(page.m_objects.empty());
  // Running out of data is not reported by the page itself, unlike the damaged blocks above.
  EXPECT_TRUE(log.Texts().empty());
}
