// What covers a windowed object on each kind of page, and the clip region its window keeps.
#include <gtest/gtest.h>

#include "document/page_manager.h"
#include "document/page_object_types.h"
#include "platform/scroll_bar_window.h"
#include "page_objects.h"
#include "support/fake_object_windows.h"

namespace {

// Checks the regions that CPage::GetCoveringRegion and GetClipRegion compute from the objects'
// rectangles. The fixture stacks three pages: the master page at the bottom, the current page, and
// the master layer on top; within a page a later object lies above an earlier one.
// GetCoveringRegion gathers what lies above the object at an index, in page coordinates.
// GetClipRegion gives what is left of the object, measured from its own corner.
CPageObject& Add(CPage& page, int type, RECT rect, BOOL hidden = FALSE) {
  CPageObject& o = AddObject(page, type, "", rect);
  o.m_bHidden = hidden;
  return o;
}

// Overlapping rectangles merge, and an empty list gives an empty region, which the top object of
// the layer needs.
CRgn Rects(std::vector<RECT> rects) {
  CRgn region;
  region.CreateFromRects(rects.data(), static_cast<int>(rects.size()));
  return region;
}

class RegionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manager.m_pPages.push_back(std::make_unique<CPage>());
    page = manager.m_pPages.back().get();
    manager.m_pCurrentPage = page;
    CPage& layer = *manager.m_pMasterLayer;
    CPage& master = *manager.m_pMasterPage;
    Add(layer, OBJ_BROWSER, {0, 0, 10, 10});
    Add(layer, OBJ_TEXT, {100, 0, 110, 10});
    Add(*page, OBJ_FLASH, {20, 20, 60, 60});
    Add(*page, OBJ_RECTANGLE, {40, 40, 80, 80});
    Add(*page, OBJ_RECTANGLE, {200, 200, 210, 210}, TRUE);  // hidden
    Add(*page, OBJ_SCRIPT, {300, 300, 310, 310});
    // Groups, scripts and hidden objects cover nothing: if it counted, this group would hide the
    // page's other objects and the master page's.
    Add(*page, OBJ_GROUP, {0, 0, 400, 400});
    Add(master, OBJ_LIST_VIEW, {0, 50, 30, 90});
    Add(master, OBJ_TEXT, {5, 85, 15, 95});
  }
  CWnd parent;  // of the scroll-bar windows, which go before it
  CPageManager manager{""};
  CPage* page = nullptr;
};

TEST_F(RegionsTest, WhatIsAboveAnObjectOnEachKindOfPage) {
  struct Case {
    const char* what;
    CPage* page;
    int position;
    std::vector<RECT> covering;
  } cases[] = {
      {"page: the master layer and the objects after it", page, 0, {{0, 0, 10, 10}, {100, 0, 110, 10}, {40, 40, 80, 80}}},
      {"master page: the master layer, the whole page and its own objects after it",
       manager.m_pMasterPage.get(),
       0,
       {{0, 0, 10, 10}, {100, 0, 110, 10}, {20, 20, 60, 60}, {40, 40, 80, 80}, {5, 85, 15, 95}}},
      {"master layer: its own objects after it", manager.m_pMasterLayer.get(), 0, {{100, 0, 110, 10}}},
      {"the top object of the layer", manager.m_pMasterLayer.get(), 1, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Rects(c.covering), c.page->GetCoveringRegion(c.position, &manager)) << c.what;
}

TEST_F(RegionsTest, AClipRegionIsTheObjectLessWhatCoversItInItsOwnCoordinates) {
  // The Flash object at 20, 20, 60, 60 loses its lower right 20 x 20 to the rectangle that starts
  // at 40, 40; an L made of two rectangles remains.
  EXPECT_EQ(Rects({{0, 0, 40, 20}, {0, 20, 20, 40}}), page->GetClipRegion(0, &manager));
  // The list view (0, 50, 30, 90) lies under the Flash window and the master page's text.
  CRgn expected = Rects({{0, 0, 30, 40}});
  // The overlaps are 20, 50, 30, 60 with the Flash object and 5, 85, 15, 90 with the text, each
  // moved up by the list view's top of 50.
  CRgn covered = Rects({{20, 0, 30, 10}, {5, 35, 15, 40}});
  expected.CombineRgn(&expected, &covered, RGN_DIFF);
  EXPECT_EQ(expected, manager.m_pMasterPage->GetClipRegion(0, &manager));
}

TEST_F(RegionsTest, AVideoWithAShapeIsClippedToItsShape) {
  CPageObject& video = *page->m_objects[0];
  video.m_nType = OBJ_VIDEO;
  auto window = std::make_unique<FakeVideo>(nullptr, "v");
  // In the video's own coordinates. The rectangle above the video starts at 20, 20 there, so it
  // takes nothing from this strip.
  window->m_shape.CreateRectRgn(0, 0, 10, 40);  // the left strip of the picture
  video.m_pVideo = std::move(window);
  EXPECT_EQ(Rects({{0, 0, 10, 40}}), page->GetClipRegion(0, &manager));
}

TEST_F(RegionsTest, ScrollBarWindowsWidenAnObjectsFullRectangle) {
  CPageObject& o = *page->m_objects[1];
  EXPECT_EQ(o.m_rect, o.GetFullRect());
  ASSERT_TRUE(parent.Create(nullptr, RECT{0, 0, 200, 200}));
  o.m_pHScrollBar = std::make_unique<CScrollBarWnd>();
  o.m_pVScrollBar = std::make_unique<CScrollBarWnd>();
  ASSERT_TRUE(o.m_pHScrollBar->Create(&parent, RECT{40, 40, 80, 100}, SB_HORZ, 1));
  ASSERT_TRUE(o.m_pVScrollBar->Create(&parent, RECT{40, 40, 100, 80}, SB_VERT, 2));
  RECT client;
  o.m_pHScrollBar->GetClientRect(&client);
  // The window was created 60 high, from 40 to 100; what its client area lacks is taken as the
  // bar's thickness, measured here and not assumed.
  const int bar = 60 - client.Height();
  ASSERT_GT(bar, 0);
  EXPECT_EQ((RECT{40, 40, 80 + bar, 80 + bar}), o.GetFullRect());
  // The rectangle goes into what covers the objects below.
  EXPECT_TRUE(page->GetCoveringRegion(0, &manager).PtInRegion(80 + bar - 1, 50));
}

}  // namespace
