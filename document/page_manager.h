// The document's pages in order, the page being shown, the master page drawn under every page and
// the master layer drawn over it, the window-shape polygon and mask, and the embedded-files store.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "document/embedded_store.h"
#include "document/page.h"
#include "document/page_manager_host.h"
#include "platform/win_types.h"

class CArchive;
class CDC;
class CPageDisplayHost;
class CPageInputHost;
class CPlayerDlg;

class CPageManager {
 public:
  // embeddedFolder: where the store writes the document's files.
  explicit CPageManager(std::string embeddedFolder);
  virtual ~CPageManager();
  CPageManager(const CPageManager&) = delete;
  CPageManager& operator=(const CPageManager&) = delete;

  // Reads the page-manager record; its callers have removed the pages first.
  virtual void Serialize(CArchive& ar);
  // Deletes every page of the list; the master page and layer stay.
  void RemoveAllPages();
  CPage* GetCurrentPage() const { return m_pCurrentPage; }

  // Changing pages (page_navigation.cpp): code 0 first, 1 last, 2 previous, 3 next; TRUE when the
  // current page changed. By name: TRUE when a page of that name was found, even the current one.
  BOOL GoToPage(int code);
  BOOL GoToPageByName(const std::string& name, bool ignoreCase);
  // "page::object" or an object of the current page; the master page and layer by their names.
  CPageObject* FindObject(const std::string& name);
  CPage* FindPageByName(const std::string& name);
  // The pages in the order they are drawn (master page, current page, master layer) and in the
  // order they are asked for the object under the mouse (master layer, current page, master page).
  std::vector<CPage*> DrawOrder() const;
  std::vector<CPage*> HitOrder() const;
  // Before drawing: the page size goes to the current page, the masters and the first page; the
  // result is the page whose background is drawn and the first page it is offered (for its
  // first-page-background flag). Nothing without a current page.
  struct BackgroundChoice {
    CPage* page = nullptr;
    CPage* firstPage = nullptr;
  };
  BackgroundChoice PrepareDraw();
  // Prepares the current page for showing (page_manager_activation.cpp): the masters' windows on
  // the first call, a new panorama window, the page's activation, then its page variables. main
  // may be null.
  void ActivateCurrentPage(CPageDisplayHost* main);
  // Composes the current page (page_draw.cpp): its background unless noBackground, then the
  // objects of the master page, the page and the master layer. pClipDC may be null.
  void Draw(CDC* pDC, CDC* pClipDC, BOOL noBackground);

  // Mouse dispatch (page_manager_input.cpp): the master layer, the current page and the master page
  // are asked in turn, until one finds an object; each page asked has updated its own hover or
  // press state. ResetAll clears that state on all three.
  CPageObject* HitTest(CPageInputHost* main, POINT point);
  CPageObject* HoverTest(CPageInputHost* main, UINT keys, POINT point, BOOL runHoverScripts);
  void ResetAll();

  std::unique_ptr<CPanoramaPart> m_pPanorama;
  int m_nPageCount = 2;
  std::string m_strImagesFolder = "Images";
  std::vector<uint8_t> m_pShapeMask;
  int m_cxShapeMask = 0;
  int m_cyShapeMask = 0;
  int m_nShapeTolerance = 5;
  BYTE m_bMastersActivated = 0;
  std::vector<std::unique_ptr<CPage>> m_pPages;
  CPage* m_pCurrentPage = nullptr;
  std::string m_strLastPage;
  std::unique_ptr<CPage> m_pMasterPage;
  std::unique_ptr<CPage> m_pMasterLayer;
  CEmbeddedSoundList m_embeddedSounds;
  std::vector<POINT> m_shapePolygon;
  int m_cxPage = 0;
  int m_cyPage = 0;
  CPlayerDlg* m_pOwner = nullptr;
  // Closes windows, drops bitmaps and runs exit scripts on page changes; set by the main window.
  CPageManagerHost* m_pHost = nullptr;

 private:
  void LeaveCurrentPage(CPage* target);
  // The current page's close script runs, then the target becomes the current page.
  void EnterPage(CPage* target);
  void NameTheMasters();
};
