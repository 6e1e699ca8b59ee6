// Device contexts over 32-bit pixel surfaces, with GDI's pixel rules.
// Kinds: memory (CreateCompatibleDC, draws into the selected bitmap), screen (CScreenDC, a reference
// for compatible DCs and bitmaps, with no pixels of its own), printer (CPrinterDC, one page surface)
// and window (window_dc.h, the window's paint buffer). Coordinates are logical: device = logical -
// window origin + viewport origin. Clip regions are in device coordinates, as in GDI.
#pragma once
#include <memory>
#include <string>

#include "platform/drawing/gdi_objects.h"
#include "platform/drawing/region.h"

struct DcImpl;

class CDC {
 public:
  CDC();  // no device until CreateCompatibleDC
  virtual ~CDC();
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  // A memory DC of pDC's device (the screen's when pDC is null) with a 1 x 1 monochrome bitmap
  // selected. FALSE when that device is not available.
  BOOL CreateCompatibleDC(const CDC* pDC);
  void DeleteDC();
  bool IsValid() const;

  int GetDeviceCaps(int index) const;
  // What RASTERCAPS reports; set by tests and by the printer set-up.
  void SetRasterCaps(int caps);

  CPen SelectObject(const CPen& pen);
  CBrush SelectObject(const CBrush& brush);
  CFont SelectObject(const CFont& font);
  CBitmap SelectObject(const CBitmap& bitmap);  // memory DCs only; others keep their surface
  CBitmap GetCurrentBitmap() const;
  CPalette SelectPalette(const CPalette& palette, BOOL forceBackground);
  UINT RealizePalette();

  COLORREF SetTextColor(COLORREF color);
  COLORREF GetTextColor() const;
  COLORREF SetBkColor(COLORREF color);
  COLORREF GetBkColor() const;
  int SetBkMode(int mode);
  int GetBkMode() const;
  // BLACKONWHITE (the default), WHITEONBLACK, COLORONCOLOR or HALFTONE; 0 for another value.
  int SetStretchBltMode(int mode);
  int GetStretchBltMode() const;
  UINT SetTextAlign(UINT align);
  UINT GetTextAlign() const;
  int SetPolyFillMode(int mode);
  int SetMapMode(int mode);
  int GetMapMode() const;
  POINT SetWindowOrg(int x, int y);
  POINT GetWindowOrg() const;
  POINT SetViewportOrg(int x, int y);
  POINT GetViewportOrg() const;
  void DPtoLP(POINT* points, int count = 1) const;
  void LPtoDP(POINT* points, int count = 1) const;
  void DPtoLP(RECT* rect) const;
  void LPtoDP(RECT* rect) const;

  // Saves everything selected and set, the clip region included. RestoreDC(-1) restores the last.
  int SaveDC();
  BOOL RestoreDC(int savedDC);

  // Clipping. The region is copied; null removes the clip region.
  int SelectClipRgn(const CRgn* region);
  int IntersectClipRect(int left, int top, int right, int bottom);
  int IntersectClipRect(const RECT& rect) { return IntersectClipRect(rect.left, rect.top, rect.right, rect.bottom); }
  int GetClipBox(RECT* rect) const;  // logical coordinates; the region kind
  // Copies the clip region (device coordinates): 1, or 0 when the DC has none, -1 on failure.
  int GetClipRgn(CRgn* region) const;
  BOOL RectVisible(const RECT& rect) const;

  // Lines and shapes: a pen draws 1-pixel lines; LineTo leaves out its end point; fills leave out
  // the right and bottom edges; a shape's outline lies inside its bounding rectangle.
  POINT MoveTo(int x, int y);
  BOOL LineTo(int x, int y);
  BOOL Rectangle(int left, int top, int right, int bottom);
  BOOL Rectangle(const RECT& r) { return Rectangle(r.left, r.top, r.right, r.bottom); }
  BOOL Ellipse(int left, int top, int right, int bottom);
  BOOL Ellipse(const RECT& r) { return Ellipse(r.left, r.top, r.right, r.bottom); }
  BOOL Polygon(const POINT* points, int count);
  // Closed polygons of counts[k] points each, filled together by the fill mode, each outlined.
  BOOL PolyPolygon(const POINT* points, const int* counts, int polygons);
  void FillRect(const RECT& rect, const CBrush& brush);
  void FillSolidRect(const RECT& rect, COLORREF color);
  void FrameRect(const RECT& rect, const CBrush& brush);
  void DrawFocusRect(const RECT& rect);  // dotted, inverting: drawn twice it leaves no trace
  void Draw3dRect(const RECT& rect, COLORREF topLeft, COLORREF bottomRight);
  // The classic push button (DFC_BUTTON with DFCS_BUTTONPUSH) and scroll arrows (DFC_SCROLL with
  // DFCS_SCROLLUP, _DOWN, _LEFT or _RIGHT), optionally DFCS_PUSHED, DFCS_FLAT or DFCS_MONO.
  BOOL DrawFrameControl(const RECT& rect, UINT type, UINT state);
  COLORREF GetPixel(int x, int y) const;  // CLR_INVALID outside the surface or the clip

  // Blits with SRCCOPY, SRCAND, SRCPAINT and NOTSRCCOPY. Between colour and monochrome surfaces
  // GDI's conversions hold: a colour pixel equal to the source DC's background colour becomes white,
  // any other black; white becomes the destination DC's background colour, black its text colour.
  BOOL BitBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, DWORD rop);
  BOOL StretchBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, int widthSrc,
                  int heightSrc, DWORD rop);  // nearest pixel
  // Copies every source pixel that is not the key colour.
  BOOL TransparentBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc,
                      int widthSrc, int heightSrc, COLORREF key);
  // PATINVERT: the selected brush's colour XOR the pixels (a null brush changes nothing). A negative
  // width or height extends the rectangle left of x or above y.
  BOOL PatBlt(int x, int y, int width, int height, DWORD rop);
  // DIBs of 24 or 32 bits, uncompressed, either row order. Results are the scan lines drawn, 0 on
  // failure. xSrc, ySrc name the source rectangle's lower-left corner for bottom-up DIBs, its
  // upper-left one for top-down DIBs, as in GDI.
  int StretchDIBits(int x, int y, int width, int height, int xSrc, int ySrc, int widthSrc,
                    int heightSrc, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop);
  // Pictures of red, green, blue bytes (rows top-down, no padding) moved straight between the picture
  // and the DC's colour surface, each pixel as a 24-bit DIB at its own size moves it. FALSE, with
  // nothing done, when the DC draws into no colour surface of its own (none, a monochrome one, a
  // print job) or the size is not positive.
  // The width x height pixels at (x, y) into rgb, whatever the clip; those beyond the surface are
  // left as they are.
  BOOL GetRgbPixels(int x, int y, int width, int height, BYTE* rgb) const;
  // The picture at (x, y) within the clip; with a key colour, the pixels of that colour are left out.
  BOOL SetRgbPixels(int x, int y, int width, int height, const BYTE* rgb, const COLORREF* key);
  int SetDIBitsToDevice(int x, int y, DWORD width, DWORD height, int xSrc, int ySrc, UINT startScan,
                        UINT scanLines, const void* bits, const BITMAPINFO* info, UINT usage);

  // Text. Strings are Windows-1252. Text needs the toolkit's application (CToolkitApplication);
  // without one nothing is drawn and every extent is (0, 0).
  BOOL TextOut(int x, int y, const std::string& text);
  // As TextOut; with ETO_CLIPPED nothing is drawn outside rect (logical coordinates).
  BOOL ExtTextOut(int x, int y, UINT options, const RECT* rect, const std::string& text);
  SIZE GetTextExtent(const std::string& text) const;  // as GetTextExtentPoint32
  BOOL GetTextMetrics(TEXTMETRIC* metrics) const;
  // DT_LEFT, DT_CENTER, DT_RIGHT, DT_TOP, DT_VCENTER, DT_BOTTOM (the last two on single lines),
  // DT_SINGLELINE, DT_WORDBREAK, DT_NOCLIP, DT_NOPREFIX; "&" underlines the next character.
  // Returns the text's height (from the top of the rectangle for DT_VCENTER and DT_BOTTOM).
  int DrawText(const std::string& text, RECT* rect, UINT format);
  // Tabs stop every tabs[0] pixels from origin (every 8 average character widths when nTabs is 0);
  // results pack width (low word) and height (high word), as in GDI.
  LONG TabbedTextOut(int x, int y, const std::string& text, int nTabs, const int* tabs, int origin);
  DWORD GetTabbedTextExtent(const std::string& text, int nTabs, const int* tabs) const;

  BOOL SavePng(const std::string& path) const;  // the surface as it is now, for tests

  DcImpl& Impl() { return *m_impl; }
  const DcImpl& Impl() const { return *m_impl; }

 protected:
  std::unique_ptr<DcImpl> m_impl;
};

constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// The screen's device context, as GetDC of no window gives it. IsValid is false when no screen is
// available (see screen_device.h).
class CScreenDC : public CDC {
 public:
  CScreenDC();
};

struct PrinterJob;

// A printer: either one white page surface of the page's size in device pixels at the printer's
// resolution (a page to look at), or the job of a printer that the print dialog chose, drawn
// through the toolkit's printer: text stays text, pictures are scaled there, and the pixel
// operations (lines, fills, blits) draw nothing. Its own font is the system font at the size it has
// on the screen, in points.
class CPrinterDC : public CDC {
 public:
  CPrinterDC(int width, int height, int dotsPerInch);
  explicit CPrinterDC(std::shared_ptr<PrinterJob> job);
  ~CPrinterDC() override;

  // The document from StartDoc to EndDoc or AbortDoc, each page from StartPage to EndPage; the
  // results are above 0 on success. StartDoc fails when the output cannot be opened.
  int StartDoc(const std::string& docName);
  int StartPage();
  int EndPage();
  int EndDoc();
  int AbortDoc();
  // Pages ended so far in the document.
  int GetPagesPrinted() const { return m_nPages; }

 private:
  bool m_bInDoc = false;
  bool m_bInPage = false;
  int m_nPages = 0;
};

// The pixels of a bitmap as a DIB through a DC. With bits null, the header is completed (a bit count
// of 0 asks for the bitmap's own format). Bit counts 1, 24 and 32, BI_RGB, either row order.
// Returns the scan lines copied (non-zero for a completed header), 0 on failure.
int GetDIBits(const CDC* dc, const CBitmap& bitmap, UINT startScan, UINT scanLines, void* bits,
              BITMAPINFO* info, UINT usage);
// A colour bitmap from a DIB of 24 or 32 bits, or of 8 bits with its colour table of biClrUsed
// entries (256 when 0; an index beyond the table draws black) (init CBM_INIT), or a black one of the
// header's size.
CBitmap CreateDIBitmap(const CDC* dc, const BITMAPINFOHEADER* header, DWORD init, const void* bits,
                       const BITMAPINFO* info, UINT usage);
UINT GetSystemPaletteEntries(const CDC* dc, UINT start, UINT count, PALETTEENTRY* entries);
inline BOOL GdiFlush() { return TRUE; }  // drawing is never batched here
