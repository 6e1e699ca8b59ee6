/*
 * Creates and releases page objects and holds two settings shared by all of them, the starting
 * font and the picture-fitting handler. The font is copied when an object is constructed, so a
 * later change reaches only objects made afterwards.
 */
#include "document/page_object.h"

namespace {

LOGFONT MakeStartFont() {
  LOGFONT font;
  font.lfHeight = 20;
  font.lfWeight = 400;
  font.lfPitchAndFamily = 0x20;
  SetFaceName(font, "Arial");
  return font;
}

LOGFONT g_defaultFont = MakeStartFont();
FitImageToFrameHandler g_fitImageToFrame = nullptr;

}  // namespace

void SetDefaultObjectFont(const LOGFONT& font, const std::string& faceName) {
  g_defaultFont = font;
  // The name copied with the font is wiped first, so nothing of it remains behind a shorter name
  // or one that does not fit.
  std::memset(g_defaultFont.lfFaceName, 0, sizeof g_defaultFont.lfFaceName);
  SetFaceName(g_defaultFont, faceName);
}

LOGFONT DefaultObjectFont() { return g_defaultFont; }

void SetFitImageToFrameHandler(FitImageToFrameHandler handler) { g_fitImageToFrame = handler; }

CPageObject::CPageObject() : m_logFont(g_defaultFont) {}

// Releases in a fixed order: the renderers and hosts first, then the windows, the pictures, the
// decoder, the metafile and the scroll bars last.
CPageObject::~CPageObject() {
  m_pEffect.reset();
  m_pPlugin.reset();
  m_pMatrixCells.clear();
  if (m_pAppHost) EndHostedProgram();
  m_pFlash.reset();
  m_pBrowser.reset();
  m_pEditField.reset();
  m_pTextScroller.reset();
  if (m_pVideo) {
    m_pVideo->Close();
    m_pVideo.reset();
  }
  m_pListView.reset();
  FreeImages();
  m_pGifDecoder.reset();
  m_pMetaFile.reset();
  m_pHScrollBar.reset();
  m_pVScrollBar.reset();
}

void CPageObject::FreeImages() {
  CPicture* pictures[] = {&m_pImage, &m_pImage2, &m_pImage3, &m_pImage4};
  // Swapping with an empty temporary gives the pixel memory back; clear() alone would keep the
  // capacity.
  for (CPicture* picture : pictures) CPicture().swap(*picture);
  m_cxImage = m_cyImage = 0;
  m_cxImage2 = m_cyImage2 = 0;
  m_cxImage3 = m_cyImage3 = 0;
  m_cxImage4 = m_cyImage4 = 0;
}

void CPageObject::SaveMask() {
  // Without a usable mask the copy saved earlier stays as it is.
  if (m_pImage3.empty() || m_cxImage3 == 0 || m_cyImage3 == 0) return;
  m_pImage4 = m_pImage3;
  m_cxImage4 = m_cxImage3;
  m_cyImage4 = m_cyImage3;
}

void CPageObject::FitImageToFrame() {
  if (g_fitImageToFrame) g_fitImageToFrame(*this);
}

void CPageObject::CreateGifDecoder() {
  // The old decoder is released before the new one is made, so the two do not exist together.
  m_pGifDecoder.reset();
  m_pGifDecoder = MakeGifDecoder();
}
