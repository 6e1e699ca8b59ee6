// One object on a page. Every kind of object is this one class; m_nType selects the kind and the
// kind decides what the general members mean (see the type table in page_object_types.h).
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/face_name.h"
#include "document/object_parts.h"
#include "platform/scroll_bar_window.h"
#include "platform/win_types.h"
#include "script/script.h"

class CArchive;
class CPageInputHost;
class CWnd;
class CDC;
class CPageDisplayHost;
class CRgn;

// The fewest bytes an object record takes (a linked object of version 1 with empty strings), so
// that a count of objects can be checked against the bytes that remain.
constexpr uint64_t kMinObjectRecordBytes = 162;

constexpr uint64_t kMaxMatrixCells = 1'000'000;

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

  // The cells of a Matrix (page_object_matrix.cpp): columns x rows bytes, each filled with the low
  // byte of m_nParam4. The cells keep the columns and rows they were made for; below 1 or more than
  // kMaxMatrixCells cells give none.
  void MatrixAlloc(int columns, int rows);
  // Cells counted from 1; 0 for a column or row stands for all of them. The value's low byte is
  // stored; nothing happens for a negative place or one beyond the matrix.
  void MatrixSet(int column, int row, int value);
  // 0 to 255, or -1 for a place outside the matrix.
  int MatrixGet(int column, int row);
  // The cell under a page point by the first picture's size; -1 for a column or row outside.
  POINT MatrixCellFromPoint(int x, int y) const;

  // The MCI object (page_object_mci.cpp), its alias the object's name: "close" closes an open
  // device; any other command opens it first (a video as a hidden child of parentWindow, which may
  // be null, at the object's rectangle); "play", "pause" and "stop" then go to it. The command
  // strings that a command sends, in order, with the device's open flag (m_nParam2) updated.
  void MciObjectCommand(CWnd* parentWindow, const std::string& command);
  std::vector<std::string> MciCommandStrings(const std::string& command, uintptr_t parentHandle);

  // The Paragraph's drawn scroll bar (page_object_paragraph_scroll.cpp): a press at (x, y) in page
  // coordinates, TRUE when a drag of the text starts; (-1, -1) is the release. The drag sets the
  // first line from the point; TRUE when it changed. main may be null.
  BOOL ParagraphScrollClick(int x, int y, CPageInputHost* main);
  BOOL ParagraphScrollDrag(int x, int y, CPageInputHost* main);

  void CreateGifDecoder();
  void FreeImages();
  // Keeps a copy of the mask (picture 3) as picture 4, the mask before any transform.
  void SaveMask();
  // Fits the picture to the frame after a record is read, through the handler the player installs
  // (SetFitImageToFrameHandler; FitPictureToFrame in page_object_transforms.cpp), nothing before.
  void FitImageToFrame();

  // Drawing (page_object_draw*.cpp) into the page's composing DC; pClipDC (pDC when null) decides
  // what is visible. Positions are m_rect moved by the draw offset (m_nDrawDx, m_nDrawDy).
  void Draw(CDC* pDC, CDC* pClipDC);
  void DrawTextButton(CDC* pDC);
  void DrawParagraph(CDC* pDC);
  void DrawEffectText(CDC* pDC);
  void DrawPlainText(CDC* pDC);
  void DrawVideoStill(CDC* pDC);
  void DrawInput(CDC* pDC);
  void DrawEffect(CDC* pDC);
  void DrawPlugin(CDC* pDC);
  void DrawRectangle(CDC* pDC);
  void DrawEllipse(CDC* pDC);
  void DrawMetafile(CDC* pDC);
  void DrawPolygon(CDC* pDC);
  void DrawLine(CDC* pDC);
  void DrawImageButton(CDC* pDC);
  void DrawMatrix(CDC* pDC);
  void DrawBitmap(CDC* pDC);
  void DrawAppPlaceholder(CDC* pDC);
  void DrawGif(CDC* pDC);
  // The shown picture at its natural size, scrolled and clipped to the frame: plainly, without its
  // key colour, or blended with its opacity and mask.
  void DrawImage(CDC* pDC);
  void DrawImageKeyed(CDC* pDC);
  void DrawImageBlended(CDC* pDC);
  // Blends src (placed at x, y of dst) with opacity x mask / 255; the mask repeats over the source.
  // FALSE without destination, source or mask (or one with a zero side), or when src is dst.
  static BOOL BlendWithMask(BYTE* dst, int dstW, int dstH, const BYTE* src, int srcW, int srcH,
                            const BYTE* mask, int maskW, int maskH, int x, int y, double opacity,
                            COLORREF keyColour, BOOL keyed);
  // The drawing rectangle: m_rect moved by the draw offset.
  RECT DrawRect() const;

  // Hit tests (page_object_hit_test.cpp), in page coordinates without the draw offset.
  BOOL HitTest(int x, int y, int tolerance, BOOL refine);
  BOOL HitTestImage(int x, int y) const;
  BOOL HitTestOpaque(int x, int y) const;
  BOOL HitTestMask(int x, int y) const;
  BOOL HitTestPolygon(int x, int y) const;
  // The picture sheet of a masked image button: the state's mask channel above 10.
  BOOL MaskHitTest(int x, int y) const;

  // Text (page_object_text_measure.cpp): the content's size in the object's font on the screen;
  // Text and Input objects relaid out off screen, TRUE when their rectangle changed.
  SIZE MeasureText();
  BOOL RecalcTextBounds();

  // Picture layout (page_object_picture_layout.cpp).
  BOOL CanDragScroll() const { return !m_bStretch && !m_bCenter; }
  BOOL IsCentered() const { return m_bCenter && !m_bStretch; }
  BOOL IsAspectFitted() const { return m_bStretch && m_bStretchOption; }
  BOOL NeedsScrollBars() const { return m_bScrollBars && !m_bLinked && !m_bStretch && !m_bCenter; }
  BOOL HasScrollBars() const { return m_pHScrollBar || m_pVScrollBar; }
  // The shown picture: the transformed one while m_nParam1 is 1 and it has pixels, else the loaded
  // one; null without pixels.
  const CPicture* ShownImage(int* width, int* height) const;
  // The loaded picture's size, else the designed points' size, else (0, 0).
  SIZE GetImageSize() const;
  double GetAspectRatio() const;
  void CenterImage();
  void ScrollImageTo(int x, int y);

  // Scroll-bar windows of a picture (page_object_scroll_bars.cpp), children of the main window.
  // region: what objects above cover, in the main window's client coordinates; may be null.
  void CreateScrollBars(const CRgn* region);
  void DestroyScrollBars();
  void PositionScrollBars();
  void ClipScrollBars(const CRgn* region);
  void OnHScroll(int code);
  void OnVScroll(int code);

  // Transforms (page_object_transforms.cpp) of Bitmap, HotSpot, Video, Polygon and polygon hot
  // spot pictures about the rotation centre.
  void SetImageSize(int width, int height);
  void SetImageRect(int left, int top, int right, int bottom);
  void ResetImageSize();
  void RotateImageBy(double degrees);
  void RotateImageTo(double degrees);
  void ScaleImagePercent(int percent);
  void SetRotationCenter(int x, int y);
  struct RotatedSize {
    RECT frame{};    // the new frame, in page coordinates
    POINT source{};  // the centre in the scaled, unrotated picture
    POINT dest{};    // the centre in the rotated picture
  };
  RotatedSize RotatedImageSize(int newWidth, int newHeight, double degrees) const;
  void RebuildTransformedImage(int width, int height, double degrees, BOOL rebuildPictures,
                               BOOL moveFrame);
  void ApplyRotation();
  void RotatePoints(int width, int height, POINT source, POINT dest, double degrees);
  // Bilinear rotation about the centres; dstMask (may be null) gets the coverage times srcMask (255
  // where null). FALSE without dst or src or with a side below 1.
  static BOOL RotateImage(BYTE* dst, BYTE* dstMask, int dstW, int dstH, int dstCx, int dstCy,
                          const BYTE* src, const BYTE* srcMask, int srcW, int srcH, int srcCx,
                          int srcCy, double degrees);
  // The polygon, white on black, cuts the mask (or becomes it when the mask is empty).
  static void MakePolygonMask(CPicture& mask, int width, int height, const std::vector<POINT>& points);

  // Display on the shown page (page_object_display.cpp): the hover state, the rectangle with the
  // scroll-bar windows, the fade and Paragraph timer steps (0 nothing, 1 fade stepped, 2 fade
  // ended), whether a rectangle meets a DC's clip box, and a GIF frame's delay in hundredths of a
  // second (at least 1; 0 without decoder or frame).
  void SetState(int state);
  RECT GetFullRect() const;
  int OnTimer(CPageDisplayHost* main, uintptr_t id);
  BOOL IsVisibleIn(CDC& dc, int x, int y, int width, int height) const;
  int GetGifFrameDelay(int frame) const;

  // The windows of hosted programs, browsers, Flash movies and list views
  // (page_object_windows.cpp): with show set the window shows or hides with the object, and is
  // made on its first show; with show clear it is released. main may be null.
  void ShowAppWindow(CPageDisplayHost* main, BOOL show);
  void ShowBrowser(CPageDisplayHost* main, BOOL show);
  void ShowFlash(CPageDisplayHost* main, BOOL show);
  void ShowListView(CPageDisplayHost* main, BOOL show);
  // The object's window, of whatever type, takes the object's rectangle; FALSE without one.
  BOOL MoveChildWindow(CPageDisplayHost* main);

  // Video commands 0 to 17 (page_object_video.cpp); TRUE when the command reached a video window.
  // The first command with a main window makes the window. arg carries what the command takes
  // and gives back.
  struct VideoArgument {
    std::string text;    // 0 the file to load, 10 "width,height"
    int value = 0;       // 5, 6 the seek target; 12 to 16 the flag
    double number = 0;   // 7, 8 the rate or its change; 9 the current rate
    int width = 0;       // 11 the size
    int height = 0;
  };
  BOOL VideoCommand(int command, CPageDisplayHost* main, VideoArgument* arg = nullptr);
  // information set: the video's name and length, else its position; FALSE without a window.
  BOOL GetVideoTime(VideoTimeInfo& info, BOOL information);

  // Special windows and renderers, made on first show by their modules.
  std::unique_ptr<CHostedProgramPart> m_pAppHost;
  std::unique_ptr<CBrowserPart> m_pBrowser;
  std::unique_ptr<CFlashPart> m_pFlash;
  std::unique_ptr<CListViewPart> m_pListView;
  std::unique_ptr<CVideoPart> m_pVideo;
  std::string m_strTip;
  BOOL m_bTip = 0;
  std::vector<BYTE> m_pMatrixCells;
  int m_nMatrixColumns = 0;  // what m_pMatrixCells was made for
  int m_nMatrixRows = 0;
  std::unique_ptr<CEffectPart> m_pEffect;
  std::unique_ptr<CPluginPart> m_pPlugin;
  std::unique_ptr<CEditFieldPart> m_pEditField;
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
  std::unique_ptr<CTextScrollerPart> m_pTextScroller;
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
  std::unique_ptr<CScrollBarWnd> m_pHScrollBar;
  std::unique_ptr<CScrollBarWnd> m_pVScrollBar;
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
  // The hosted program ends as its setting asks (closed, else terminated) and its host goes.
  void EndHostedProgram();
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
// What the player installs: a stretched picture is set to its frame, any other scaled to its
// percentage (100 unless the object uses one).
void FitPictureToFrame(CPageObject& object);

// Expands the path macros of a text (the player's ExpandPath); installed by the player. Without one
// texts stay as they are.
using ObjectPathExpander = std::function<std::string(const std::string& text)>;
void SetObjectPathExpander(ObjectPathExpander expander);
std::string ExpandObjectPath(const std::string& text);
