// The hint window: an object's tooltip text shown near the pointer once it has rested for 500 ms.
// The main window's mouse handling drives it: Track when the pointer is over an object with a
// hint, CheckPointer on every move, Cancel when the pointer leaves or presses.
#pragma once
#include <string>

#include "platform/window.h"

class CBubble : public CWnd {
 public:
  CBubble() = default;
  ~CBubble() override;

  // The window, owned by owner, and the font that all hints share, made at the first Create from
  // the font size set before. FALSE when the window cannot be made.
  BOOL Create(CWnd* owner);
  int GetLineHeight() const;
  // When showing: hidden.
  void Hide();
  BOOL IsCreated() const { return m_bCreated; }
  void SetFontSize(int points) { m_nFontSize = -points; }
  // Shows the text at a screen point, kept inside the desktop; a negative x centres it on -x.
  void ShowAt(int x, int y, const std::string& text);
  // The pointer rests at a point of the owner's client area over an object with this hint: the
  // hint shows 500 ms later, 20 pixels below; a different text replaces a pending or shown one at
  // once; the same text changes nothing.
  void Track(int x, int y, const std::string& text);
  // A move of the pointer: within 5 pixels each way the hint stays, further it goes.
  void CheckPointer(int x, int y);
  // When pending or showing: hidden and forgotten.
  void Cancel();
  // The rectangle that hints are kept inside; the screen unless set.
  void SetDesktopRect(const RECT& rect) {
    m_rcDesktop = rect;
    m_bDesktopSet = TRUE;
  }
  const std::string& GetText() const { return m_strText; }

  BOOL m_bShown = FALSE;
  int m_nFontSize = -8;
  BOOL m_bCreated = FALSE;
  int m_cyWindow = 0;
  int m_cxWindow = 0;
  BOOL m_bPlaced = FALSE;
  std::string m_strPending;
  POINT m_ptTrack = {0, 0};
  BOOL m_bPending = FALSE;

 protected:
  void OnPaint() override;
  BOOL OnEraseBkgnd() override { return TRUE; }  // painting covers the window
  void OnTimer(uintptr_t id) override;
  void OnDestroy() override { m_bCreated = FALSE; }

 private:
  // The window text, which sizes the window to it (the toolkit keeps captions only).
  void SetText(const std::string& text);
  // The pending text at the kept point, in screen coordinates, 20 pixels lower.
  void ShowPendingBelowPoint();

  CWnd* m_pOwner = nullptr;
  std::string m_strText;
  RECT m_rcDesktop = {};
  BOOL m_bDesktopSet = FALSE;
};
