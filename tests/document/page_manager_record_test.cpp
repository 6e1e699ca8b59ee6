/*
 * Writes page manager records with the fixture's writer, reads them back through
 * CPageManager::Serialize and compares the result with what was written. Writer and archive must
 * be given the same version, because it decides which fields are stored. Each test declares its
 * temporary folder before the managers that use it, so the folder outlives them.
 */
#include <gtest/gtest.h>

#include "document/page_manager.h"
#include "record_fixture.h"
#include "support/document_writer.h"
#include "support/message_log.h"
#include "support/standalone_copy.h"

namespace {

// The masters get names unlike the "Page 1" of a new page, so a test can tell a stored master from
// a default one. The mask's bytes must match its sizes: 2 x 2 = 4.
TestPageManager ThreePages() {
  TestPageManager pm;
  for (const char* name : {"One", "Two", "Three"}) {
    TestPage p;
    p.name = name;
    pm.pages.push_back(p);
  }
  pm.shapePolygon = {{0, 0}, {100, 0}, {50, -80}};
  pm.masterPage.name = "MP";
  pm.masterPage.colour = RGB(1, 1, 1);
  pm.masterLayer.name = "ML";
  pm.hasShapeMask = true;
  pm.cxShapeMask = 2;
  pm.cyShapeMask = 2;
  pm.shapeMask = {0, 255, 255, 0};
  pm.embedded.push_back({3, {1, 2, 3}, "tune.mid"});
  return pm;
}

}  // namespace

TEST(PageManagerRecord, FieldsByVersion) {
  // Versions 2 and 3 lie on either side of the stored masters, 6 and 7 on either side of the
  // embedded items.
  for (int v : {2, 3, 6, 7, 29}) {
    SCOPED_TRACE(v);
    CTestFolder folder;
    CArchiveWriter w;
    WritePageManagerRecord(w, ThreePages(), v);
    CArchive ar = ArchiveOf(w, v);
    CPageManager pm(folder.Path());
    pm.Serialize(ar);
    EXPECT_TRUE(ar.AtEnd());
    ASSERT_EQ(pm.m_pPages.size(), 3u);
    EXPECT_EQ(pm.m_nPageCount, 3);
    EXPECT_EQ(pm.m_pPages[2]->m_strName, "Three");
    EXPECT_EQ(pm.GetCurrentPage(), pm.m_pPages[0].get());
    EXPECT_EQ(pm.m_shapePolygon, (std::vector<POINT>{{0, 0}, {100, 0}, {50, -80}}));
    // Before version 3 the masters are not stored: both are new empty pages.
    EXPECT_EQ(pm.m_pMasterPage->m_strName, v > 2 ? "MP" : "Page 1");
    EXPECT_EQ(pm.m_pMasterLayer->m_strName, v > 2 ? "ML" : "Page 1");
    EXPECT_EQ(pm.m_pShapeMask, (std::vector<uint8_t>{0, 255, 255, 0}));
    EXPECT_EQ(pm.m_cxShapeMask, 2);
    EXPECT_EQ(pm.m_embeddedSounds.m_pItems.size(), v > 6 ? 1u : 0u);
  }
}

TEST(PageManagerRecord, NoPagesLeavesNoCurrentPage) {
  CTestFolder folder;
  CArchiveWriter w;
  WritePageManagerRecord(w, TestPageManager(), 29);
  CArchive ar = ArchiveOf(w, 29);
  CPageManager pm(folder.Path());
  pm.Serialize(ar);
  EXPECT_TRUE(ar.AtEnd());
  EXPECT_EQ(pm.GetCurrentPage(), nullptr);
  EXPECT_EQ(pm.m_nPageCount, 0);
}

// Counts larger than the data end the read at the end of the data, whatever they announce.
TEST(PageManagerRecord, CountsBeyondTheData) {
  CMessageLogCapture log;
  CTestFolder folder;
  TestPageManager pages = ThreePages();
  pages.declaredPageCount = 0xFFFFFFFF;
  CArchiveWriter w;
  WritePageManagerRecord(w, pages, 29);
  CArchive ar = ArchiveOf(w, 29);
  CPageManager pm(folder.Path());
  // Which exception comes first depends on how the misread bytes fall, so the test accepts any.
  EXPECT_ANY_THROW(pm.Serialize(ar));  // the data after the pages misread as pages, then its end

  CArchiveWriter polygon;
  // With a page count of zero, the polygon's point count is what the reader meets next.
  polygon.U32(0);
  polygon.U32(0x10000000);  // points announced, none stored
  CArchive ar2 = ArchiveOf(polygon, 29);
  CPageManager pm2(folder.Path());
  EXPECT_THROW(pm2.Serialize(ar2), CArchiveException);
  EXPECT_TRUE(pm2.m_shapePolygon.empty());
}

TEST(PageManagerRecord, RemoveAllPagesKeepsTheMasters) {
  CTestFolder folder;
  CArchiveWriter w;
  WritePageManagerRecord(w, ThreePages(), 29);
  CArchive ar = ArchiveOf(w, 29);
  CPageManager pm(folder.Path());
  pm.Serialize(ar);
  pm.RemoveAllPages();
  EXPECT_TRUE(pm.m_pPages.empty());
  // The current page was one of those removed, so it must become null and not point at a destroyed
  // page.
  EXPECT_EQ(pm.GetCurrentPage(), nullptr);
  EXPECT_EQ(pm.m_pMasterPage->m_strName, "MP");
}
