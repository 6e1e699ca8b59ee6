// The backdrop window's picture, set by a script.
#include "imaging/img_lib.h"
#include "platform/app_message.h"
#include "platform/ascii_case.h"
#include "player/backdrop_window.h"
#include "player/player_dlg.h"

// FALSE tells only that there is no backdrop window; a picture that fails to load is reported to
// the user and still returns TRUE.
BOOL CPlayerDlg::LoadBackdropImage(const std::string& path) {
  if (!m_pBackdropWnd) return FALSE;
  if (path.empty()) {
    m_pBackdropWnd->DeletePicture();
    m_pBackdropWnd->Repaint();
    return TRUE;
  }
  UINT width = 0, height = 0;
  CRgbBuffer picture;
  if (EndsWithIgnoringAsciiCase(path, ".JPG"))
    picture = ImgLoadJpegFile(path.c_str(), &width, &height);
  else if (EndsWithIgnoringAsciiCase(path, ".BMP"))
    picture = ImgLoadBmpFile(path.c_str(), &width, &height);
  // A path with another extension leaves the buffer empty too and ends in the same message, with
  // the former picture and its size unchanged.
  if (!picture) {
    AfxMessageBox("Image Load Error");
    return TRUE;
  }
  m_pBackdropBits.assign(picture.Bytes(), picture.Bytes() + picture.Size());
  m_cxBackdropPicture = static_cast<int>(width);
  m_cyBackdropPicture = static_cast<int>(height);
  m_pBackdropWnd->SetPicture(m_pBackdropBits.data(), m_cxBackdropPicture, m_cyBackdropPicture);
  // The size members keep their values after the bytes are dropped.
  m_pBackdropBits.clear();
  m_pBackdropWnd->Repaint();
  return TRUE;
}
