// A page of the document: its background, transition settings, scripts and objects.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "document/page_object.h"
#include "platform/win_types.h"
#include "script/script.h"

class CArchive;
class CDC;
class CPageManager;

class CPage {
 public:
  CPage();
  virtual ~CPage();
  CPage(const CPage&) = delete;
  CPage& operator=(const CPage&) = delete;

  // Reads the page record; a record that cannot be read whole refuses the document.
  virtual void Serialize(CArchive& ar);
  // The packed form of the background picture, w and h as stored before it; true when a picture
  // was stored.
  bool ReadBackgroundImage(CArchive& ar, uint32_t w, uint32_t h);
  // The page data block into m_pTransitionMask.
  void ReadBlob(CArchive& ar);
  void FreeBackground();
  // The first object of the list with that name (both in lower case with ignoreCase), or none.
  CPageObject* FindObject(const std::string& name, bool ignoreCase) const;

  // Drawing (page_draw.cpp) into the composing DC; pClipDC (pDC when null) decides what is
  // visible. The background: the page's picture at its own size, or the first page's when the
  // page takes that one. The objects: each one's Draw, in list order.
  void DrawBackground(CDC* pDC, CPage* firstPage);
  void DrawObjects(CDC* pDC, CDC* pClipDC, CPageManager* pManager);

  std::string m_strTransitionPlugin;
  int m_nTransition = 0;
  int m_nTransitionDuration = 500;
  std::vector<uint8_t> m_pTransitionMask;
  int m_cxTransitionMask = 0;
  int m_cyTransitionMask = 0;
  int m_nTransitionOption = 1;
  BOOL m_bTransitionInvert = FALSE;
  std::string m_strName = "Page 1";
  CScript m_scriptOpen;
  CScript m_scriptClose;
  BOOL m_bFirstPageBackground = FALSE;
  BOOL m_bMasterBackground = FALSE;
  std::vector<uint8_t> m_pBackground;  // m_cxBackground x m_cyBackground x 3 RGB bytes, rows top-down
  int m_cxBackground = 0;
  int m_cyBackground = 0;
  int m_cxPage = 0;
  int m_cyPage = 0;
  BOOL m_bTile = FALSE;
  COLORREF m_clrBackground = 0xFFFFFF;
  BOOL m_bHasBackground = FALSE;
  int m_nCursor = 0;
  // The page's objects in drawing order: the first drawn first, the last on top.
  std::vector<std::unique_ptr<CPageObject>> m_objects;

 private:
  void ReadBackground(CArchive& ar);
  void ReadObjects(CArchive& ar);
};
