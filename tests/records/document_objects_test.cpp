// Whole documents whose pages hold objects: every version with one object of every type on a
// page, the master page and the master layer, read through the document reader.
#include <gtest/gtest.h>

#include "tests/support/allocation_probe.h"
#include "document/page.h"
#include "object_samples.h"
#include "platform/archive.h"
#include "player/player_app.h"
#include "player/player_dlg.h"
#include "tests/support/document_writer.h"
#include "tests/support/message_log.h"

namespace {

// The position in the result follows kAllTypes. The tests pick single objects by index, so at
// least four types are needed.
std::vector<TestObject> OneOfEveryType() {
  std::vector<TestObject> objects;
  for (int type : kAllTypes) objects.push_back(SampleObject(type));
  return objects;
}

// Count and bytes are set together because the reader takes the number of records from the count.
// The version must be the document's own, since it decides the layout of a record.
void PutObjects(TestPage& page, const std::vector<TestObject>& objects, int version) {
  page.objectCount = static_cast<uint32_t>(objects.size());
  page.objectRecords = WriteObjectRecords(objects, version);
}

// The size is asserted first so that the loop cannot index past the objects that were read. The
// version is passed on because it decides which fields can be expected back.
void ExpectObjects(const CPage& page, const std::vector<TestObject>& objects, int version) {
  ASSERT_EQ(page.m_objects.size(), objects.size());
  for (size_t i = 0; i < objects.size(); ++i) {
    SCOPED_TRACE("object " + std::to_string(i));
    ExpectAsWritten(*page.m_objects[i], objects[i], version);
  }
}

// Each version is written and read back as a whole document. A record read one byte too short or
// too long would shift everything after it, which the text after the objects and the check for the
// archive's end bring out.
TEST(DocumentObjects, EveryVersionReadsOneObjectOfEveryTypeOnEveryPage) {
  const std::vector<TestObject> objects = OneOfEveryType();
  for (int v = 1; v <= 29; ++v) {
    SCOPED_TRACE("version " + std::to_string(v));
    CMessageLogCapture log;
    TestDocument d = TestDocument::Simple("Objects", 64, 48, RGB(1, 2, 3));
    d.version = v;
    PutObjects(d.pageManager.pages[0], objects, v);
    // Stored behind the object records, so it reads back correctly only if the objects used up
    // exactly their own bytes.
    d.pageManager.pages[0].transitionPlugin = "after the objects";
    TestPage second;
    second.name = "Second";
    // Index 3 before index 0: a reader that sorted the objects by type would fail the comparison
    // below.
    PutObjects(second, {objects[3], objects[0]}, v);
    d.pageManager.pages.push_back(second);
    PutObjects(d.pageManager.masterPage, {objects[1]}, v);
    PutObjects(d.pageManager.masterLayer, {objects[2]}, v);
    std::vector<uint8_t> bytes = WriteDocument(d, TestContainerForm::kPlain);
    CArchive ar(bytes.data(), bytes.size());
    CPlayerDlg dlg;
    dlg.Serialize(ar);
    EXPECT_FALSE(dlg.m_bLoadError);
    EXPECT_TRUE(ar.AtEnd());
    EXPECT_TRUE(log.Texts().empty());
    ASSERT_EQ(dlg.m_pages.m_pPages.size(), 2u);
    const CPage& first = *dlg.m_pages.m_pPages[0];
    ExpectObjects(first, objects, v);
    EXPECT_EQ(first.m_strTransitionPlugin, "after the objects");
    // Stored order is drawing order.
    ExpectObjects(*dlg.m_pages.m_pPages[1], {objects[3], objects[0]}, v);
    // The master page and master layer are compared from version 3 on. For versions 1 and 2 only
    // the pages are.
    if (v > 2) {
      ExpectObjects(*dlg.m_pages.m_pMasterPage, {objects[1]}, v);
      ExpectObjects(*dlg.m_pages.m_pMasterLayer, {objects[2]}, v);
    }
  }
}

TEST(DocumentObjects, RefusedObjectPictureStopsTheDocumentWithItsMessage) {
  CMessageLogCapture log;
  TestDocument d = TestDocument::Simple("Refused", 64, 48, RGB(1, 2, 3));
  TestObject bad = SampleObject(3);
  // A picture mode the reader refuses, in the second object, so that the failure comes after one
  // object has been read well.
  bad.pictures[1].mode = 9;
  PutObjects(d.pageManager.pages[0], {SampleObject(1), bad}, 29);
  std::vector<uint8_t> bytes = WriteDocument(d, TestContainerForm::kPlain);
  CArchive ar(bytes.data(), bytes.size());
  CPlayerDlg dlg;
  // The failure does not leave Serialize as an exception. It ends in the error flag and a single
  // message.
  dlg.Serialize(ar);
  EXPECT_TRUE(dlg.m_bLoadError);
  EXPECT_EQ(log.Texts(), std::vector<std::string>{"Error 1001: Corrupted file"});
}

// Ties kMinObjectRecordBytes to what the writer really produces. If the constant were larger than
// the smallest record, the count check could refuse valid pages.
TEST(DocumentObjects, SmallestObjectRecordMatchesTheCountCheck) {
  TestObject smallest;
  smallest.linked = 1;
  smallest.extended = false;
  smallest.font.faceName = "";
  CArchiveWriter w;
  WriteObjectRecord(w, smallest, 1);
  EXPECT_EQ(w.m_bytes.size(), kMinObjectRecordBytes);

  // A page that claims more objects than its bytes can hold is refused before any is made.
  TestPage page;
  // The page claims 4294967295 objects but carries no object bytes, so the count cannot be true.
  page.objectCount = 0xFFFFFFFF;
  CArchiveWriter pw;
  WritePageRecord(pw, page, 29);
  CArchive ar(pw.m_bytes.data(), pw.m_bytes.size());
  // Set by hand because the page is read alone, without the document that would otherwise supply
  // the version.
  ar.m_nDocVersion = 29;
  CPage read;
  // The exception alone would not prove an early refusal. The limit of 4096 bytes shows that no
  // storage was reserved in proportion to the claimed count.
  size_t largest = LargestAllocationDuring([&] { EXPECT_THROW(read.Serialize(ar), CArchiveException); });
  EXPECT_LT(largest, 4096u);
}

}  // namespace
