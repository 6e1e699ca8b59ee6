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
class CPageInputHost;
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
  int m_nFading = 0;  // objects of this page fading out now

  // The objects (page_draw.cpp) into the composing DC in list order; pClipDC (pDC when null)
  // decides what is visible.
  void DrawObjects(CDC* pDC, CDC* pClipDC, CPageManager* pManager);

  // The mouse and the keys (page_input.cpp, page_input_keys.cpp). main may be null: nothing is
  // then shown, invalidated or run. The object under a point: the top-most one that is not a
  // Group, not hidden, and a Paragraph, clickable or a drag-scrolled Bitmap, that its hit test takes.
  CPageObject* ObjectFromPoint(int x, int y, int tolerance);
  // Hides the "CBK_Menu" objects that the pointer is not on.
  void HideMenus(CPageInputHost* main, int x, int y);
  BOOL ObjectNameExists(const std::string& name) const;
  // Hover, press and release; each returns the object under the pointer or none. The release
  // starts from code 0 and an empty text and acts only for the object pressed on this page; the
  // code and text tell the main window what to do (5 open text, 6 close, 7 and above go to pages).
  CPageObject* OnMouseMove(CPageInputHost* main, UINT keys, int x, int y, CPageManager* manager,
                           BOOL runHoverScripts);
  CPageObject* OnLButtonDown(CPageInputHost* main, int x, int y, CPageManager* manager);
  CPageObject* OnLButtonUp(CPageInputHost* main, int x, int y, int* code, std::string* text);
  void ResetInteraction();
  // The key goes to the focused field of a shown Input; edit is cleared first and set by the field
  // for an editing key.
  CPageObject* SendKeyToInput(BYTE* edit, CPageInputHost* main, UINT key, BOOL keyDown);
  void KillInputFocus(CPageInputHost* main);
  // Tab: the next Input of the list with a field, or the first one.
  CPageObject* FocusNextInput(CPageInputHost* main);
  // The first Script object bound to the event name and, unless anyKey, to that key and modifiers.
  CPageObject* FindScriptObject(const std::string& eventName, int key, int modifier1, int modifier2,
                                BOOL anyKey) const;

  // Editing by scripts (page_editing.cpp): new objects with unique names, appended on top.
  CPageObject* CreateCircle(int x1, int y1, int x2, int y2, COLORREF colour, const std::string& name);
  CPageObject* CreateRectangle(int x1, int y1, int x2, int y2, COLORREF colour, const std::string& name);
  CPageObject* CreateHotSpot(int x1, int y1, int x2, int y2, const std::string& name);
  CPageObject* CreateLine(int x1, int y1, int x2, int y2, COLORREF colour, const std::string& name);
  CPageObject* CreateParagraph(int x1, int y1, int x2, int y2, const std::string& text, const std::string& name);
  CPageObject* CreateScript(int x, int y, const std::string& name);
  CPageObject* CreateText(int x, int y, const std::string& text, const std::string& name);
  CPageObject* CreateTextButton(int x, int y, const std::string& text, const std::string& name);
  // The name, or the default when it is empty, made free on this page by a number after it.
  std::string UniqueObjectName(const std::string& name, const std::string& defaultName) const;
  // A Group moves its members by the same offset first. main, when given, moves the windows of
  // windowed objects along.
  void MoveObjectTo(CPageObject* object, int x, int y, BOOL movePicture, CPageInputHost* main = nullptr);
  void BringToFront(CPageObject* object);
  void SendToBack(CPageObject* object);
  // One place toward the head (drawn one step earlier) or the tail; a Group's members follow it.
  void MoveBackward(CPageObject* object);
  void MoveForward(CPageObject* object);
  // Deletes the object; nothing of this page, and nothing of main when given, points to it after.
  void RemoveObject(CPageObject* object, CPageInputHost* main = nullptr);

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
