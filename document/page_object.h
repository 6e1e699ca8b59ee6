// One object on a page. Every kind of object is this one class; m_nType selects the kind and the
// kind decides what the general members mean (see the type table in page_object_types.h).
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "document/face_name.h"
#include "document/object_parts.h"
#include "platform/win_types.h"
#include "script/script.h"

class CArchive;

// The fewest bytes an object record takes (a linked object of version 1 with empty strings), so
// that a count of objects can be checked against the bytes that remain.
constexpr uint64_t kMinObjectRecordBytes = 162;

// A picture: w x h pixels of three bytes, rows top-down without gaps; empty when absent.
using CPicture = std::vector<BYTE>;

class CPageObject {
 public:
  CPageObject();
  virtual ~CPageObject();
  CPageObject(const CPageObject&) = delete;
  CPageObject& operator=(const CPageObject&) = delete;

  // Reads the object record. A record that ends early throws CArchiveException; a picture that
  // is refused shows its message and throws CDocumentRefused. Either stops the document's read.
  virtual void Serialize(CArchive& ar);
  void SerializeImages(CArchive& ar);
  void SerializePoints(CArchive& ar);
  // Tagged pixels into a picture; width and height may be replaced (JPEG).
  void ReadTaggedImage(CPicture& picture, int& cx, int& cy, CArchive& ar);

  void CreateGifDecoder();
  void FreeImages();
  // Keeps a copy of the mask (picture 3) as picture 4, the mask before any transform.
  void SaveMask();
  // Fits the picture to the frame after a record is read; done by the picture geometry module
  // once it installs itself (SetFitImageToFrameHandler), nothing before.
  void FitImageToFrame();

  // Special windows and renderers, made on first show by their modules.
  std::unique_ptr<CHostedProgramPart> m_pAppHost;
  std::unique_ptr<CObjectPart> m_pBrowser;
  std::unique_ptr<CObjectPart> m_pFlash;
  std::unique_ptr<CObjectPart> m_pListView;
  std::unique_ptr<CVideoPart> m_pVideo;
  std::string m_strTip;
  BOOL m_bTip = 0;
  std::vector<BYTE> m_pMatrixCells;
  std::unique_ptr<CObjectPart> m_pEffect;
  std::unique_ptr<CObjectPart> m_pPlugin;
  std::unique_ptr<CObjectPart> m_pEditField;
  int m_nType = 0;
  std::unique_ptr<CGifDecoderPart> m_pGifDecoder;
  std::vector<BYTE> m_gifBlock;  // the stored GIF block, kept for the decoder
  int m_nTimerId = 10;
  CScript m_scriptMouseDown;
  CScript m_scriptClick;
  CScript m_scriptEvent3;
  CScript m_scriptEvent4;
  CScript m_scriptEvent5;
  CScript m_scriptEvent6;
  std::unique_ptr<CObjectPart> m_pTextScroller;
  std::unique_ptr<CMetaFileRecord> m_pMetaFile;
  BOOL m_bLinked = 0;
  BOOL m_bClickable = 0;
  RECT m_rect;
  std::string m_strContent;
  std::string m_strName;
  int m_nParam1 = 0;
  int m_nParam2 = 0;
  int m_nParam3 = 0;
  int m_nParam4 = 0;
  int m_nParam5 = 0;
  std::string m_strHoverTarget;
  std::string m_strPressTarget;
  std::string m_strPressTarget2;
  int m_nPressMode2 = 0;
  BOOL m_bHidden = 0;
  BOOL m_bHiddenAtStart = 0;
  int m_nOption1 = 0;
  int m_nOption2 = 0;
  int m_nOption3 = 0;
  BOOL m_bRender = 1;
  CPicture m_pImage;
  int m_cxImage = 0;
  int m_cyImage = 0;
  CPicture m_pImage2;
  int m_cxImage2 = 0;
  int m_cyImage2 = 0;
  CPicture m_pImage3;
  int m_cxImage3 = 0;
  int m_cyImage3 = 0;
  CPicture m_pImage4;
  int m_cxImage4 = 0;
  int m_cyImage4 = 0;
  int m_nImage2X = 0;
  int m_nImage2Y = 0;
  int m_nImage3X = 0;
  int m_nImage3Y = 0;
  COLORREF m_clrColor1 = 0xFFFFFF;
  COLORREF m_clrColor2 = 0;
  COLORREF m_clrColor3 = 0xFFFFFF;
  LOGFONT m_logFont;
  int m_cxPointsOrig = 0;
  int m_cyPointsOrig = 0;
  std::vector<POINT> m_pointsOrig;
  std::vector<POINT> m_points;
  int m_nAction = 0;
  std::string m_strActionTarget;
  std::string m_strActionOptions;
  std::string m_strAction3;
  std::string m_strAction4;
  std::string m_strAction5;
  int m_nState = 0;
  int m_nHoverMode = 0;
  int m_nPressMode = 0;
  int m_nExtra1 = 0;
  int m_nExtra2 = 0;
  int m_nExtra3 = 0;
  int m_nExtra4 = 0;
  int m_nExtra5 = 0;
  int m_nExtra6 = 0;
  double m_dOpacity = 0.5;
  int m_nOption4 = 0;
  COLORREF m_clrColor4 = 0;
  std::vector<std::string> m_astrMembers;
  double m_dFadeOpacity = 0;
  double m_dFadeSaved = 0;
  BOOL m_bFading = 0;
  BOOL m_bTextDrag = 0;
  int m_nDrawDx = 0;
  int m_nDrawDy = 0;
  BYTE m_bDragScroll = 1;
  BYTE m_bUsePercent = 1;
  COLORREF m_clrFrame = 0xC0C0C0;
  BYTE m_bCenter = 0;
  BYTE m_bStretch = 1;
  int m_nScrollX = 0;
  int m_nScrollY = 0;
  BYTE m_bStretchOption = 0;
  std::unique_ptr<CObjectPart> m_pHScrollBar;
  std::unique_ptr<CObjectPart> m_pVScrollBar;
  BYTE m_bScrollBars = 1;
  int m_cxOriginal = 0;
  int m_cyOriginal = 0;
  BYTE m_bFillFrame = 0;
  int m_nPercent = 100;
  double m_dAngle = 0;
  BYTE m_bSizeSaved = 1;
  int m_nRotateCenterX = 0;
  int m_nRotateCenterY = 0;

 private:
  void ReadPicture(CPicture& picture, int& cx, int& cy, CArchive& ar);
  void ReadFont(CArchive& ar);
  void ReadGifBlock(CArchive& ar);
  void FixUpBeforeViewFields(int version);
  void FixUpAfterViewFields(int version);
};

// The font that new objects start with; the application sets it from its profile at start-up.
// The face name follows the field rule: a name that does not fit leaves the face name empty.
void SetDefaultObjectFont(const LOGFONT& font, const std::string& faceName);
LOGFONT DefaultObjectFont();

using FitImageToFrameHandler = void (*)(CPageObject& object);
void SetFitImageToFrameHandler(FitImageToFrameHandler handler);
