/*
 * Sets the dialog's options before Create, so they are in place when the window is made.
 */
#include "player/backdrop.h"

CBackdrop::CBackdrop(BOOL fullScreen, COLORREF colour, int pictureMode) {
  m_dlg.m_bFullScreen = fullScreen;
  m_dlg.m_clrBack = colour;
  m_dlg.m_nPictureMode = pictureMode;
  m_dlg.Create();
}
