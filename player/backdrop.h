// The backdrop window that the document asks for, as the main window sees it.
#pragma once
#include "objects/backdrop_dlg.h"
#include "player/backdrop_window.h"

class CBackdrop : public CBackdropWindow {
 public:
  // Over the whole screen or its work area, in that colour and picture mode; made and shown.
  CBackdrop(BOOL fullScreen, COLORREF colour, int pictureMode);

  void SetPicture(const BYTE* pixels, int width, int height) override {
    m_dlg.SetPicture(pixels, width, height);
  }
  void DeletePicture() override { m_dlg.DeletePicture(); }
  void SetCaption(const std::string& caption) override { m_dlg.SetWindowText(caption); }
  void Repaint() override { m_dlg.Invalidate(); }
  bool IsMinimized() const override { return m_dlg.IsIconic(); }

  CBackdropDlg m_dlg;
};
