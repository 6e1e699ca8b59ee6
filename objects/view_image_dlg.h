// The pop-up picture viewer of the script command "ViewImage": a BMP or JPEG file shown whole,
// scaled down to fit the screen. Closing it, or a click in it, hides it for the next use.
#pragma once
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/win_types.h"

class CDC;

class CViewImageDlg : public CDialog {
 public:
  CViewImageDlg() = default;
  ~CViewImageDlg() override = default;

  // The pop-up, hidden, with an empty caption and a close box.
  BOOL Create(CWnd* parent);
  // A ".BMP" or ".JPG" file (letter case ignored); otherwise, or when it does not load, the
  // message "Cannot open image " and the path, and the previous picture stays.
  BOOL LoadImage(const std::string& path);
  // The window sized to the picture with its frame, at most the screen, moved left and up where
  // it would pass the screen's right or bottom edge.
  void ShowSized();
  // The picture at (0, 0), scaled down to the screen keeping its aspect ratio.
  void Draw(CDC& dc, int cxScreen, int cyScreen);
  // The size the picture is drawn in on a screen of that size.
  static SIZE DrawSize(int cxImage, int cyImage, int cxScreen, int cyScreen);

  void OnOK() override { ShowWindow(SW_HIDE); }
  void OnCancel() override { ShowWindow(SW_HIDE); }

  std::vector<BYTE> m_pBits;
  int m_cxImage = 0;
  int m_cyImage = 0;

 protected:
  void OnPaint() override;
  void OnClose() override { ShowWindow(SW_HIDE); }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
