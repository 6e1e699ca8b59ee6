// A page of the document: its background, transition settings, scripts and objects.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "document/page_object.h"
#include "platform/drawing/gdi_objects.h"
#include "platform/drawing/region.h"
#include "platform/win_types.h"
#include "script/script.h"

class CArchive;
class CDC;
class CPageDisplayHost;
class CPageManager;
class CScrollBarWnd;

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
  // The object's place in the list, or -1.
  int FindPosition(const CPageObject* object) const;

  // The background (page_background.cpp): this page's, or the first page's when this page asks
  // for it. The device bitmap made on the first drawing is kept until the page is left.
  void DrawBackground(CDC* pDC, CPage* firstPage);
  void PaintBackground(CDC& dc);
  void BlitBitmap(CDC& dc, const CBitmap& bitmap, const CPalette* palette, int x, int y);
  void MakeBackgroundBitmap();
  void DeleteBackgroundBitmap();
  // A JPEG or BMP file as the background picture, cut to the page; true when the page then has one.
  BOOL LoadBackgroundImage(const std::string& fileName);

  // Activation and leaving (page_activation.cpp). main may be null where noted.
  void Activate(CPageDisplayHost* main, CPageManager* manager);
  void PositionChildWindows(CPageDisplayHost* main, CPageManager* manager);
  // Ends the page's fades and releases its objects' windows and devices (no main window needed).
  void CloseObjectWindows();
  void RefreshVideos();

  // What covers a windowed object, and what of its window stays visible (page_regions.cpp). The
  // objects above one are those after it in its page and all of the pages drawn after its page.
  // position: a place in this page's list; -1 in AddObjectsAboveToRegion takes all of page's objects.
  CRgn GetCoveringRegion(int position, CPageManager* manager) const;
  // In the child window's own coordinates.
  CRgn GetClipRegion(int position, CPageManager* manager) const;
  static void AddObjectsAboveToRegion(CPageManager* manager, const CPage& page, int position, CRgn& region);

  // Showing and hiding (page_show_object.cpp); main and manager may be null.
  void ShowObject(CPageDisplayHost* main, CPageObject* object, BOOL hide, BOOL setAtStart, CPageManager* manager);

  // A scroll-bar notification goes to the object whose bar window sent it (page_regions.cpp).
  void OnHScroll(const CScrollBarWnd* bar, int code);
  void OnVScroll(const CScrollBarWnd* bar, int code);

  // Timers (page_timers.cpp): fades, the held Paragraph arrow, the objects' own timers, effects.
  void StartFade(CPageDisplayHost* main, CPageObject* object, double opacity);
  // claimed: shared by the three pages for timer 200; the first page with a pressed Paragraph sets it.
  void OnTimer(BOOL* claimed, CPageDisplayHost* main, uintptr_t id);
  CPageObject* FindObjectByTimer(uintptr_t id) const;
  void KillObjectTimers(CPageDisplayHost* main);
  BOOL StepEffects(CRgn& region);
  // The fade timer of this page, chosen by its name.
  uintptr_t FadeTimerId() const;

  std::string m_strProgramDir;  // the executable's folder, without a trailing separator
  CBitmap m_hBackgroundBitmap;
  // The interaction state of the mouse and keyboard on this page.
  CPageObject* m_pFocusInput = nullptr;
  CPageObject* m_pPressedParagraph = nullptr;
  CPageObject* m_pHoverShown = nullptr;
  CPageObject* m_pPressShown = nullptr;
  CPageObject* m_pPressShown2 = nullptr;
  CPageObject* m_pHoverObject = nullptr;
  CPageObject* m_pMouseDownObject = nullptr;
  BOOL m_bMouseDown = FALSE;
  int m_nScrollHit = 0;
  int m_nScrollGrab = 0;
  int m_nFading = 0;  // objects of this page fading out now

  // The objects (page_draw.cpp) into the composing DC in list order; pClipDC (pDC when null)
  // decides what is visible.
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
  // The clip region of a windowed object's window, when it has one.
  void SetClipOfWindow(CPageObject& object, int position, CPageManager* manager);
  // groups: the groups being handled, which are not entered again.
  void ShowObjectIn(CPageDisplayHost* main, CPageObject* object, BOOL hide, BOOL setAtStart,
                    CPageManager* manager, std::vector<const CPageObject*>& groups);
  void StartFadeIn(CPageDisplayHost* main, CPageObject* object, double opacity,
                   std::vector<const CPageObject*>& groups);
  void ReadBackground(CArchive& ar);
  void ReadObjects(CArchive& ar);
};
