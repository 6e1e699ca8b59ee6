// Drawing a page's objects: linked objects draw their master in their own place, and the windows of
// windowed objects are cut to what stays visible of them at every paint.
#include <gtest/gtest.h>

#include "document/page_manager.h"
#include "document/page_object_types.h"
#include "drawing/canvas.h"
#include "page_objects.h"
#include "support/fake_object_windows.h"

namespace {

// Draws a page through CPage::DrawObjects and checks the canvas, the objects' rectangles and the
// clip regions handed to windows. The fixture has the current page Intro and a second page Shapes,
// whose hidden red block is the master that linked objects name as page::object. The manager
// passed to DrawObjects leads from that name to the master.
class DrawObjectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"Intro", "Shapes"}) {
      manager.m_pPages.push_back(std::make_unique<CPage>());
      manager.m_pPages.back()->m_strName = name;
    }
    page = manager.m_pPages[0].get();
    manager.m_pCurrentPage = page;
    // 20 x 10 in size and away from the copies, so drawing at the wrong place or size shows in the
    // ink.
    CPageObject& master = AddObject(*manager.m_pPages[1], OBJ_RECTANGLE, "block", {100, 100, 120, 110});
    master.m_clrColor1 = master.m_clrColor2 = kRed;
    master.m_bHidden = TRUE;
  }
  CPageManager manager{""};
  CPage* page = nullptr;
  Canvas canvas{160, 160};
};

TEST_F(DrawObjectsTest, ALinkedObjectDrawsItsMasterInItsPlaceAtTheMastersSize) {
  CPageObject& linked = AddObject(*page, OBJ_RECTANGLE, "copy", {10, 10, 80, 80});
  linked.m_bLinked = TRUE;
  // Both parts of the name are matched without regard to case.
  linked.m_strContent = "shapes::BLOCK";
  page->DrawObjects(&canvas.dc, nullptr, &manager);
  // Drawing writes the master's size into the linked object: 10 + 20 = 30 and 10 + 10 = 20. The
  // ink reaches one pixel further right and down than this rectangle.
  EXPECT_EQ((RECT{10, 10, 30, 20}), linked.m_rect);
  EXPECT_EQ((RECT{10, 10, 31, 21}), canvas.Ink());
  EXPECT_EQ(kRed, canvas.At(20, 15));
  // The master keeps its own place and flags, hidden as it was.
  const CPageObject& master = *manager.m_pPages[1]->m_objects[0];
  EXPECT_TRUE(master.m_bHidden);
  EXPECT_FALSE(master.m_bLinked);
  EXPECT_EQ(0, master.m_nDrawDx);
  EXPECT_EQ(0, master.m_nDrawDy);
  EXPECT_EQ((RECT{100, 100, 120, 110}), master.m_rect);
}

TEST_F(DrawObjectsTest, ALinkedObjectWithoutMasterOrHiddenDrawsNothing) {
  CPageObject& missing = AddObject(*page, OBJ_RECTANGLE, "lost", {10, 10, 80, 80});
  missing.m_bLinked = TRUE;
  // The page exists but has no object of this name.
  missing.m_strContent = "shapes::nothing";
  CPageObject& hidden = AddObject(*page, OBJ_RECTANGLE, "hidden copy", {40, 40, 90, 90});
  hidden.m_bLinked = TRUE;
  // The copy's own flag counts here, while the master's flag does not stop a visible copy.
  hidden.m_bHidden = TRUE;
  hidden.m_strContent = "shapes::block";
  page->DrawObjects(&canvas.dc, nullptr, &manager);
  EXPECT_EQ((RECT{10, 10, 80, 80}), missing.m_rect);
  EXPECT_EQ((RECT{40, 40, 90, 90}), hidden.m_rect);
  EXPECT_TRUE(canvas.Ink().IsEmpty());
}

TEST_F(DrawObjectsTest, EveryPaintCutsTheWindowsOfWindowedObjects) {
  WindowLog log;
  CPageObject& list = AddObject(*page, OBJ_LIST_VIEW, "list", {0, 0, 50, 50});
  list.m_pListView = std::make_unique<FakeListView>(&log, "list");
  AddObject(*page, OBJ_RECTANGLE, "above", {30, 30, 60, 60});
  AddObject(*manager.m_pMasterLayer, OBJ_TEXT, "layer", {0, 0, 10, 10});
  for (int paint = 0; paint < 2; ++paint) page->DrawObjects(&canvas.dc, nullptr, &manager);
  EXPECT_EQ((WindowLog{"list clip", "list clip"}), log);
  CRgn expected;
  expected.CreateRectRgn(0, 0, 50, 50);
  CRgn covered;
  // The layer lies above the page, and the rectangle 30, 30, 60, 60 covers the list only up to 50,
  // 50.
  const RECT cover[] = {{0, 0, 10, 10}, {30, 30, 50, 50}};
  covered.CreateFromRects(cover, 2);
  expected.CombineRgn(&expected, &covered, RGN_DIFF);
  EXPECT_EQ(expected, static_cast<FakeListView&>(*list.m_pListView).m_clip);
  // The fake writes to log when it is destroyed, and log goes before the fixture's page does, so
  // the fake has to go first.
  list.m_pListView.reset();
}

}  // namespace
