// Changing the current page by direction and by name, finding pages and objects by name, and the
// order in which the three pages are drawn (with the background they draw on) and asked for the
// object under the mouse.
#include <algorithm>

#include "document/page_manager.h"
#include "script/script_text.h"

namespace {

constexpr const char* kMasterPageName = "Master Page 000";
constexpr const char* kMasterLayerName = "Master Layer 000";

struct SplitName {
  std::string page;
  std::string object;
};

// "page::object" splits at its first "::"; a plain name is an object of the named current page.
SplitName Split(const std::string& name, const CPage* current) {
  // Only the first separator counts: "A::B::C" gives page "A" and object "B::C". Without a
  // separator and without a current page the page part stays empty.
  size_t at = name.find("::");
  if (at == std::string::npos) return {current ? current->m_strName : std::string(), name};
  return {name.substr(0, at), name.substr(at + 2)};
}

}  // namespace

// Serialize replaces both masters with new pages, so the lookups set the fixed names again instead
// of relying on the constructor.
void CPageManager::NameTheMasters() {
  m_pMasterPage->m_strName = kMasterPageName;
  m_pMasterLayer->m_strName = kMasterLayerName;
}

// What happens to the current page before every change: its windows close, even when no change
// follows; then, once the target is known, its bitmap goes unless it stays current.
void CPageManager::LeaveCurrentPage(CPage* target) {
  if (!m_pCurrentPage) return;
  if (target != m_pCurrentPage && m_pHost) m_pHost->DeleteBackgroundBitmap(*m_pCurrentPage);
  // The name is stored, not the pointer, so it stays usable after the page is deleted. It is
  // recorded even when the target is the page already shown.
  m_strLastPage = m_pCurrentPage->m_strName;
}

// The close script runs while m_pCurrentPage still points to the page being left, so the pointer
// changes last. The script takes the page's name first.
void CPageManager::EnterPage(CPage* target) {
  if (m_pCurrentPage && m_pHost) {
    m_pCurrentPage->m_scriptClose.m_strName = m_pCurrentPage->m_strName;
    m_pHost->RunScript(m_pCurrentPage->m_scriptClose);
  }
  m_pCurrentPage = target;
}

BOOL CPageManager::GoToPage(int code) {
  if (m_pCurrentPage && m_pHost) m_pHost->ClosePageWindows(*m_pCurrentPage);
  if (m_pPages.empty()) return FALSE;
  // Without a current page this is end(), so codes 2 and 3 find no target while 0 and 1 still
  // work. There is no wrapping: with three pages and the second current, code 3 gives the third,
  // and code 3 again gives FALSE.
  auto at = std::find_if(m_pPages.begin(), m_pPages.end(),
                         [&](const std::unique_ptr<CPage>& p) { return p.get() == m_pCurrentPage; });
  CPage* target = nullptr;
  switch (code) {
    case 0: target = m_pPages.front().get(); break;
    case 1: target = m_pPages.back().get(); break;
    case 2:
      if (at != m_pPages.end() && at != m_pPages.begin()) target = (at - 1)->get();
      break;
    case 3:
      if (at != m_pPages.end() && at + 1 != m_pPages.end()) target = (at + 1)->get();
      break;
    default: break;
  }
  if (!target) return FALSE;
  LeaveCurrentPage(target);
  if (target == m_pCurrentPage) return FALSE;
  EnterPage(target);
  return TRUE;
}

BOOL CPageManager::GoToPageByName(const std::string& name, bool ignoreCase) {
  if (m_pCurrentPage && m_pHost) m_pHost->ClosePageWindows(*m_pCurrentPage);
  // LASTPAGE swaps between two pages: after going from A to B it finds A, and leaving B then
  // stores B for the next use.
  const std::string wanted = name == "LASTPAGE" ? m_strLastPage : name;
  const std::string wantedLower = AsciiLower(wanted);
  CPage* found = nullptr;
  for (const auto& page : m_pPages) {
    // Of several pages with the same name, the first in page order wins.
    if (ignoreCase ? AsciiLower(page->m_strName) == wantedLower : page->m_strName == wanted) {
      found = page.get();
      break;
    }
  }
  if (!found) return FALSE;
  LeaveCurrentPage(found);
  // Unlike GoToPage, a page that is already current is entered again: its close script runs and
  // the result is TRUE, though its background bitmap is kept.
  EnterPage(found);
  return TRUE;
}

CPageObject* CPageManager::FindObject(const std::string& name) {
  if (name.find("::") == std::string::npos && !m_pCurrentPage) return nullptr;
  const SplitName split = Split(name, m_pCurrentPage);
  NameTheMasters();
  const std::string lower = AsciiLower(split.page);
  CPage* page = nullptr;
  // The master names are tested before the list, so a listed page called "master page" cannot be
  // reached here. Page names are compared without regard to ASCII case, unlike in FindPageByName.
  if (split.page == kMasterPageName || split.page == "Master Page" || lower == "master page") {
    page = m_pMasterPage.get();
  } else if (split.page == kMasterLayerName || split.page == "Master Layer" || lower == "master layer") {
    page = m_pMasterLayer.get();
  } else {
    for (const auto& p : m_pPages) {
      if (AsciiLower(p->m_strName) == lower) {
        page = p.get();
        break;
      }
    }
  }
  return page ? page->FindObject(split.object, true) : nullptr;
}

CPage* CPageManager::FindPageByName(const std::string& name) {
  // The argument is read as an object name: "Home::Logo" looks for page Home, while plain "Logo"
  // looks for the page that has the current page's name.
  const SplitName split = Split(name, m_pCurrentPage);
  NameTheMasters();
  if (split.page == kMasterPageName || split.page == "Master Page") return m_pMasterPage.get();
  if (split.page == kMasterLayerName || split.page == "Master Layer") return m_pMasterLayer.get();
  for (const auto& p : m_pPages)
    if (p->m_strName == split.page) return p.get();
  return nullptr;
}

std::vector<CPage*> CPageManager::DrawOrder() const {
  if (!m_pCurrentPage) return {};
  const bool master = m_pCurrentPage == m_pMasterPage.get() || m_pCurrentPage == m_pMasterLayer.get();
  // A master shown as the current page is drawn alone, otherwise it would appear twice.
  if (master) return {m_pCurrentPage};
  return {m_pMasterPage.get(), m_pCurrentPage, m_pMasterLayer.get()};
}

std::vector<CPage*> CPageManager::HitOrder() const {
  std::vector<CPage*> order{m_pMasterLayer.get()};
  if (m_pCurrentPage) order.push_back(m_pCurrentPage);
  order.push_back(m_pMasterPage.get());
  return order;
}

CPageManager::BackgroundChoice CPageManager::PrepareDraw() {
  if (!m_pCurrentPage) return {};
  CPage* first = m_pPages.empty() ? nullptr : m_pPages.front().get();
  // The current page is often the first page too; setting its size twice changes nothing.
  for (CPage* page : {m_pCurrentPage, m_pMasterPage.get(), m_pMasterLayer.get(), first}) {
    if (!page) continue;
    page->m_cxPage = m_cxPage;
    page->m_cyPage = m_cyPage;
  }
  // With the master background no first page is offered, so its first-page-background flag plays
  // no part.
  if (m_pCurrentPage->m_bMasterBackground) return {m_pMasterPage.get(), nullptr};
  return {m_pCurrentPage, first};
}
