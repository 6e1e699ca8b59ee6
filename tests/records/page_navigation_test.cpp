// Changing pages by direction and by name with the exit scripts run through the host, the
// lookups of pages and objects by name, and the draw and hit order of the three pages.
#include <gtest/gtest.h>

#include "document/page_manager.h"

namespace {

// Turns each host call into a line of text, so a test can compare one list and check which calls
// came and in what order. RunScript dereferences the current page, so a script may only be run
// while some page is current.
class RecordingHost : public CPageManagerHost {
 public:
  explicit RecordingHost(CPageManager& pm) : m_pm(pm) {}
  void ClosePageWindows(CPage& page) override { m_events.push_back("close " + page.m_strName); }
  void DeleteBackgroundBitmap(CPage& page) override { m_events.push_back("bitmap " + page.m_strName); }
  void RunScript(CScript& script) override {
    // Seen from the script: the page being left is still current, and already the last page.
    m_events.push_back("script " + script.m_strName + " of " + m_pm.GetCurrentPage()->m_strName +
                       " last " + m_pm.m_strLastPage + " lines " + std::to_string(script.m_pLines.size()));
  }
  CPageManager& m_pm;
  std::vector<std::string> m_events;
};

class Navigation : public testing::Test {
 protected:
  Navigation() : m_pm("/nonexistent/embedded"), m_host(m_pm) {
    for (const char* name : {"Intro", "Middle", "End"}) {
      auto page = std::make_unique<CPage>();
      page->m_strName = name;
      page->m_scriptClose.AddLine(std::make_shared<CScriptLine>());
      AddObject(*page, std::string("Button of ") + name);
      m_pm.m_pPages.push_back(std::move(page));
    }
    // A plain pointer into a page the list owns. It stays valid when the list grows, because the
    // list moves only the unique_ptrs, but not once the page is removed.
    m_pm.m_pCurrentPage = m_pm.m_pPages[0].get();
    m_pm.m_pHost = &m_host;
    AddObject(*m_pm.m_pMasterPage, "Logo");
    AddObject(*m_pm.m_pMasterLayer, "CBK_EXIT");
  }
  // The page takes ownership; the returned pointer is valid only while the object stays in that
  // page.
  static CPageObject* AddObject(CPage& page, const std::string& name) {
    auto object = std::make_unique<CPageObject>();
    object->m_strName = name;
    page.m_objects.push_back(std::move(object));
    return page.m_objects.back().get();
  }
  std::string Current() const { return m_pm.GetCurrentPage() ? m_pm.GetCurrentPage()->m_strName : "(none)"; }
  // Empties the list as it returns it, so each comparison sees only the events since the previous
  // call.
  std::vector<std::string> TakeEvents() { return std::exchange(m_host.m_events, {}); }

  // Must be declared before m_host: members are built in this order, and the host is given a
  // reference to the manager.
  CPageManager m_pm;
  RecordingHost m_host;
};

// The codes behave as 0 first, 1 last, 2 previous and 3 next; other values are refused.
TEST_F(Navigation, ByDirection) {
  // A successful move closes the old page's windows, drops its bitmap and then runs its exit
  // script, all before the current page changes.
  EXPECT_TRUE(m_pm.GoToPage(3));
  EXPECT_EQ(Current(), "Middle");
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"close Intro", "bitmap Intro",
                                                    "script Intro of Intro last Intro lines 1"}));
  EXPECT_TRUE(m_pm.GoToPage(1));
  EXPECT_EQ(Current(), "End");
  EXPECT_EQ(m_pm.m_strLastPage, "Middle");
  // Drops the events of the move to "End", so that the check below sees only those of the failed
  // move.
  TakeEvents();
  // No page after the last: only its windows were closed.
  EXPECT_FALSE(m_pm.GoToPage(3));
  EXPECT_EQ(Current(), "End");
  EXPECT_EQ(m_pm.m_strLastPage, "Middle");
  EXPECT_EQ(TakeEvents(), std::vector<std::string>{"close End"});
  EXPECT_TRUE(m_pm.GoToPage(2));
  EXPECT_EQ(Current(), "Middle");
  EXPECT_TRUE(m_pm.GoToPage(0));
  EXPECT_EQ(Current(), "Intro");
  TakeEvents();
  // There is no page before the first. As at the other end, the windows are closed before the move
  // is found impossible, so the false result does not mean nothing happened.
  EXPECT_FALSE(m_pm.GoToPage(2));
  EXPECT_EQ(TakeEvents(), std::vector<std::string>{"close Intro"});
  // The first page is current already: no change, no script, but it is recorded as the last page.
  EXPECT_FALSE(m_pm.GoToPage(0));
  EXPECT_EQ(m_pm.m_strLastPage, "Intro");
  EXPECT_EQ(TakeEvents(), std::vector<std::string>{"close Intro"});
  EXPECT_FALSE(m_pm.GoToPage(4));
  EXPECT_FALSE(m_pm.GoToPage(-1));
  EXPECT_EQ(Current(), "Intro");
}

// Next and previous need a current page to count from, while first and last need only a list that
// is not empty.
TEST_F(Navigation, WithoutCurrentPageOrPages) {
  m_pm.m_pCurrentPage = nullptr;
  EXPECT_FALSE(m_pm.GoToPage(3));
  EXPECT_FALSE(m_pm.GoToPage(2));
  EXPECT_TRUE(m_pm.GoToPage(1));
  EXPECT_EQ(Current(), "End");
  // Covers all three calls above: with no page to leave, even the successful move to "End" closes
  // no windows and runs no script.
  EXPECT_TRUE(TakeEvents().empty());
  m_pm.RemoveAllPages();
  EXPECT_FALSE(m_pm.GoToPage(0));
  EXPECT_FALSE(m_pm.GoToPageByName("Intro", true));
}

// The second argument of GoToPageByName chooses whether letter case is ignored: "end" finds "End"
// only with true.
TEST_F(Navigation, ByNameAndLastPage) {
  // Before any change the last page is empty, so "LASTPAGE" names no page.
  EXPECT_FALSE(m_pm.GoToPageByName("LASTPAGE", false));
  EXPECT_EQ(TakeEvents(), std::vector<std::string>{"close Intro"});
  EXPECT_FALSE(m_pm.GoToPageByName("end", false));
  EXPECT_EQ(Current(), "Intro");
  EXPECT_EQ(m_pm.m_strLastPage, "");
  EXPECT_EQ(TakeEvents(), std::vector<std::string>{"close Intro"});  // no match changes nothing else
  EXPECT_TRUE(m_pm.GoToPageByName("end", true));
  EXPECT_EQ(Current(), "End");
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"close Intro", "bitmap Intro",
                                                    "script Intro of Intro last Intro lines 1"}));
  // "LASTPAGE" only in exact case.
  EXPECT_FALSE(m_pm.GoToPageByName("LastPage", true));
  // "Intro" was recorded when it was left for "End", and the failed "LastPage" lookup did not
  // overwrite it. Going back now records "End" in its turn.
  EXPECT_TRUE(m_pm.GoToPageByName("LASTPAGE", false));
  EXPECT_EQ(Current(), "Intro");
  EXPECT_EQ(m_pm.m_strLastPage, "End");
  TakeEvents();
  // The current page by name: found, its exit script runs, and it becomes the last page.
  EXPECT_TRUE(m_pm.GoToPageByName("Intro", false));
  EXPECT_EQ(Current(), "Intro");
  EXPECT_EQ(m_pm.m_strLastPage, "Intro");
  // No "bitmap" event here, unlike a move to another page: the page stays current, so its
  // background is kept.
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"close Intro", "script Intro of Intro last Intro lines 1"}));
  // Another document keeps the last page's name.
  m_pm.RemoveAllPages();
  auto page = std::make_unique<CPage>();
  page->m_strName = "Intro";
  m_pm.m_pPages.push_back(std::move(page));
  // The last page is held as a name, not as a pointer, so it finds a new page object that happens
  // to have the same name.
  EXPECT_TRUE(m_pm.GoToPageByName("LASTPAGE", false));
  EXPECT_EQ(Current(), "Intro");
}

// The host is optional: page changes and the record of the last page must work without it. m_host
// still exists, so a call that reached it would show up in the events.
TEST_F(Navigation, WithoutHostPagesChangeAndNoScriptRuns) {
  m_pm.m_pHost = nullptr;
  EXPECT_TRUE(m_pm.GoToPage(3));
  EXPECT_TRUE(m_pm.GoToPageByName("End", false));
  EXPECT_EQ(Current(), "End");
  EXPECT_EQ(m_pm.m_strLastPage, "Middle");
  EXPECT_TRUE(TakeEvents().empty());
}

// A name is "page::object", or just "object" for the current page. Page and object names match in
// any letter case but only in full, so "Middle::Button" finds nothing. The masters have their own
// accepted spellings, listed in the table.
TEST_F(Navigation, FindObject) {
  m_pm.m_pMasterPage->m_strName = "Page 1";  // as a record leaves it
  m_pm.m_pMasterLayer->m_strName = "Page 1";
  CPage& middle = *m_pm.m_pPages[1];
  struct Case {
    std::string name;
    const CPageObject* found;
  };
  const CPageObject* intro = m_pm.m_pPages[0]->m_objects[0].get();
  const CPageObject* logo = m_pm.m_pMasterPage->m_objects[0].get();
  const CPageObject* exit = m_pm.m_pMasterLayer->m_objects[0].get();
  const Case cases[] = {
      {"Button of Intro", intro},
      {"BUTTON OF INTRO", intro},
      {"Button of Middle", nullptr},
      {"Middle::Button of Middle", middle.m_objects[0].get()},
      {"mIDDLE::button OF middle", middle.m_objects[0].get()},
      {"Middle::Button", nullptr},
      {"Nowhere::Button of Middle", nullptr},
      {"Master Page::Logo", logo},
      {"Master Page 000::logo", logo},
      {"master page::Logo", logo},
      {"MASTER PAGE::Logo", logo},
      {"MASTER PAGE 000::Logo", nullptr},
      {"Master Layer::CBK_EXIT", exit},
      {"Master Layer 000::cbk_exit", exit},
      {"MaStEr LaYeR::CBK_EXIT", exit},
      {"Master Page::CBK_EXIT", nullptr},
      {"::Button of Intro", nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(m_pm.FindObject(c.name), c.found) << c.name;
  // The lookups have a side effect: they put the fixed names back on both masters, replacing the
  // "Page 1" set above.
  EXPECT_EQ(m_pm.m_pMasterPage->m_strName, "Master Page 000");
  EXPECT_EQ(m_pm.m_pMasterLayer->m_strName, "Master Layer 000");
  // Without a current page a bare object name has nowhere to be searched, but a name with its page
  // part still works.
  m_pm.m_pCurrentPage = nullptr;
  EXPECT_EQ(m_pm.FindObject("Button of Intro"), nullptr);
  EXPECT_EQ(m_pm.FindObject("Intro::Button of Intro"), intro);
}

// Unlike FindObject, this lookup tells "master layer" from "Master Layer". The added page carries
// the lower-case name to show that it is found instead of the master.
TEST_F(Navigation, FindPageByNameIsCaseSensitive) {
  auto lower = std::make_unique<CPage>();
  lower->m_strName = "master layer";
  // Taken before the move below, which leaves the unique_ptr empty.
  CPage* lowerPage = lower.get();
  m_pm.m_pPages.push_back(std::move(lower));
  struct Case {
    std::string name;
    const CPage* found;
  };
  // Only the part before "::" matters: "x" names no object on these pages, and the object part may
  // even be empty.
  const Case cases[] = {
      {"Master Page::x", m_pm.m_pMasterPage.get()},
      {"Master Page 000::x", m_pm.m_pMasterPage.get()},
      {"Master Layer::x", m_pm.m_pMasterLayer.get()},
      {"Master Layer 000::", m_pm.m_pMasterLayer.get()},
      {"master layer::x", lowerPage},
      {"master page::x", nullptr},
      {"Middle::x", m_pm.m_pPages[1].get()},
      {"middle::x", nullptr},
      {"End", m_pm.m_pPages[0].get()},  // no page part: the current page
  };
  for (const Case& c : cases) EXPECT_EQ(m_pm.FindPageByName(c.name), c.found) << c.name;
}

// Drawing goes from back to front and hit testing from front to back, so the page drawn on top is
// the first to be asked.
TEST_F(Navigation, DrawAndHitOrder) {
  CPage* page = m_pm.GetCurrentPage();
  CPage* master = m_pm.m_pMasterPage.get();
  CPage* layer = m_pm.m_pMasterLayer.get();
  EXPECT_EQ(m_pm.DrawOrder(), (std::vector<CPage*>{master, page, layer}));
  EXPECT_EQ(m_pm.HitOrder(), (std::vector<CPage*>{layer, page, master}));
  // The masters shown as the page are not drawn a second time.
  m_pm.m_pCurrentPage = master;
  EXPECT_EQ(m_pm.DrawOrder(), std::vector<CPage*>{master});
  m_pm.m_pCurrentPage = layer;
  EXPECT_EQ(m_pm.DrawOrder(), std::vector<CPage*>{layer});
  m_pm.m_pCurrentPage = nullptr;
  EXPECT_TRUE(m_pm.DrawOrder().empty());
  // The two orders are not simply reversed copies: without a current page nothing is drawn, yet
  // both masters stay in the hit order.
  EXPECT_EQ(m_pm.HitOrder(), (std::vector<CPage*>{layer, master}));
}

TEST_F(Navigation, PrepareDrawSharesThePageSizeAndChoosesTheBackground) {
  m_pm.m_cxPage = 640;
  m_pm.m_cyPage = 480;
  // The last page is made current so that current, first and neither are three different pages;
  // "Middle" is then the one that must stay untouched.
  m_pm.m_pCurrentPage = m_pm.m_pPages[2].get();
  CPageManager::BackgroundChoice choice = m_pm.PrepareDraw();
  EXPECT_EQ(choice.page, m_pm.m_pPages[2].get());
  EXPECT_EQ(choice.firstPage, m_pm.m_pPages[0].get());
  for (CPage* page : {m_pm.m_pPages[2].get(), m_pm.m_pPages[0].get(), m_pm.m_pMasterPage.get(),
                      m_pm.m_pMasterLayer.get()}) {
    EXPECT_EQ(page->m_cxPage, 640);
    EXPECT_EQ(page->m_cyPage, 480);
  }
  EXPECT_EQ(m_pm.m_pPages[1]->m_cxPage, 0);  // not drawn, not offered
  // With this flag the page gives up its own background: the master page is chosen, and no first
  // page is offered beside it.
  m_pm.m_pPages[2]->m_bMasterBackground = TRUE;
  choice = m_pm.PrepareDraw();
  EXPECT_EQ(choice.page, m_pm.m_pMasterPage.get());
  EXPECT_EQ(choice.firstPage, nullptr);
  m_pm.m_pCurrentPage = nullptr;
  choice = m_pm.PrepareDraw();
  EXPECT_EQ(choice.page, nullptr);
}

}  // namespace
