// The backdrop: a window without frame behind the player's window that covers the whole screen
// or its work area with a colour and, optionally, a picture (tiled, stretched or once at the top
// left). It takes no input and follows changes of the screen's size and work area; the project's
// window is owned by it, so that the two are minimised and brought back together.
#pragma once
#include "platform/dialog.h"
#include "platform/drawing/gdi_objects.h"

class CDC;

class CBackdropDlg : public CDialog {
 public:
  CBackdropDlg() = default;
  ~CBackdropDlg() override;

  // The window, shown at once over the screen or the work area. FALSE when it cannot be made.
  BOOL Create();
  // The picture (width x height x 3 RGB bytes, rows top-down) as a bitmap of the window's own;
  // a null picture keeps the old one and only its size is stored.
  void SetPicture(const BYTE* pixels, int width, int height);
  void DeletePicture();
  // Over the whole screen, or the work area, unless minimised.
  void FitToScreen();
  // What the window shows: the colour, then the picture in its mode.
  void Draw(CDC& dc);

  CBitmap m_hbmPicture;
  int m_cxPicture = 0;
  int m_cyPicture = 0;
  BOOL m_bFullScreen = FALSE;
  int m_cyScreen = 0;
  int m_cxScreen = 0;
  COLORREF m_clrBack = 0;
  int m_nPictureMode = 0;  // 1 tiled, 2 stretched, any other value once at the top left

 protected:
  BOOL OnInitDialog() override;
  void OnPaint() override;
  BOOL OnEraseBkgnd() override { return FALSE; }  // painting covers the window
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void OnActivate(UINT state);
};
