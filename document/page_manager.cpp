/*
 * Creates the page manager, fills it from an archive and empties it. Loading drops the old pages,
 * makes new masters and reads the fields in the order the record stores them, so the reads cannot
 * be rearranged. The list owns its pages, while the current page is a plain pointer that has to be
 * cleared with them.
 */
#include "document/page_manager.h"

#include "platform/archive.h"

namespace {

std::unique_ptr<CPage> NamedPage(const char* name) {
  auto page = std::make_unique<CPage>();
  page->m_strName = name;
  return page;
}

}  // namespace

CPageManager::CPageManager(std::string embeddedFolder)
    : m_pMasterPage(NamedPage("Master Page 000")),
      m_pMasterLayer(NamedPage("Master Layer 000")),
      m_embeddedSounds(std::move(embeddedFolder)) {}

// The panorama is declared before the pages and would otherwise be destroyed after them; here it
// goes first.
CPageManager::~CPageManager() { m_pPanorama.reset(); }

void CPageManager::RemoveAllPages() {
  m_pPages.clear();
  m_pCurrentPage = nullptr;
}

void CPageManager::Serialize(CArchive& ar) {
  const int v = ar.m_nDocVersion;
  RemoveAllPages();
  m_pMasterPage = std::make_unique<CPage>();
  m_pMasterLayer = std::make_unique<CPage>();
  m_nPageCount = ar.ReadInt();
  // Each page record takes bytes of its own, so a count larger than the data ends the read there.
  for (uint32_t i = 0; i < static_cast<uint32_t>(m_nPageCount); ++i) {
    auto page = std::make_unique<CPage>();
    page->Serialize(ar);
    m_pPages.push_back(std::move(page));
    if (i == 0) m_pCurrentPage = m_pPages.front().get();
  }
  m_shapePolygon.clear();
  uint32_t points = ar.ReadU32();
  // The product is formed in 64 bits: 0x20000000 points times 8 would wrap to 0 in 32 bits and
  // make the check before the reserve meaningless.
  ar.Require(uint64_t{points} * 8);
  m_shapePolygon.reserve(points);
  for (uint32_t i = 0; i < points; ++i) {
    POINT p;
    p.x = ar.ReadInt();
    p.y = ar.ReadInt();
    m_shapePolygon.push_back(p);
  }
  if (v > 2) {
    m_pMasterPage->Serialize(ar);
    m_pMasterLayer->Serialize(ar);
  }
  for (int i = 0; i < 3; ++i) ar.ReadString();
  if (ar.ReadU32()) {
    m_pShapeMask.clear();
    m_cxShapeMask = ar.ReadInt();
    m_cyShapeMask = ar.ReadInt();
    uint32_t size = ar.ReadU32();
    m_pShapeMask = ar.ReadBytes(size);
  }
  ar.Skip(5 * 4);
  if (v > 6) m_embeddedSounds.Serialize(ar);
}
