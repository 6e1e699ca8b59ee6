// Pens, brushes, fonts, bitmaps and palettes of the drawing layer.
// Pens, brushes and fonts are values. A bitmap is a handle: copies name the same pixels, and the
// pixels live as long as any copy (or a device context that has it selected) does.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/drawing/gdi_types.h"

class CDC;
struct DrawingSurface;
struct FontData;

class CPen {
 public:
  CPen() = default;  // the stock black pen
  CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }
  BOOL CreatePen(int style, int width, COLORREF color);
  static CPen Stock(int stockObject);  // WHITE_PEN, BLACK_PEN, NULL_PEN

  int Style() const { return m_nStyle; }
  int Width() const { return m_nWidth; }
  COLORREF Color() const { return m_color; }
  bool IsNull() const { return m_nStyle == PS_NULL; }

 private:
  int m_nStyle = PS_SOLID;
  int m_nWidth = 1;
  COLORREF m_color = RGB(0, 0, 0);
};

class CBrush {
 public:
  CBrush() = default;  // the stock white brush
  explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
  BOOL CreateSolidBrush(COLORREF color);
  static CBrush Stock(int stockObject);  // WHITE_BRUSH ... BLACK_BRUSH, NULL_BRUSH

  COLORREF Color() const { return m_color; }
  bool IsNull() const { return m_bNull; }

 private:
  COLORREF m_color = RGB(255, 255, 255);
  bool m_bNull = false;
};

class CFont {
 public:
  CFont();  // the stock system font
  BOOL CreateFontIndirect(const LOGFONT* lf);
  static CFont Stock(int stockObject);  // SYSTEM_FONT
  int GetLogFont(LOGFONT* lf) const;
  const LOGFONT& LogFont() const;
  // The realised face, with its size and metrics; shared by copies of this font.
  const std::shared_ptr<FontData>& Data() const { return m_data; }

 private:
  std::shared_ptr<FontData> m_data;
};

class CBitmap {
 public:
  CBitmap() = default;  // no bitmap
  // A bitmap of the device's kind: of a memory DC, of the format of the bitmap it holds (so
  // monochrome while it holds its initial one, as GDI does), else a colour bitmap (32 bits per
  // pixel). Colour bitmaps start black, monochrome ones white. A width or height of 0 gives a
  // 1 x 1 monochrome bitmap; a negative one none.
  BOOL CreateCompatibleBitmap(const CDC* pDC, int width, int height);
  // planes 1 and 1 bit per pixel give a monochrome bitmap: bits, when given, are rows of 16-bit
  // words, the most significant bit first, 1 for white. 32 bits per pixel give a colour bitmap from
  // blue, green, red, spare rows.
  BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
  void DeleteObject() { m_surface.reset(); }

  bool IsNull() const { return !m_surface; }
  explicit operator bool() const { return !IsNull(); }
  // Whether a bitmap of this size can be made: a positive size within the largest side and pixel count.
  static bool CanMake(int width, int height);
  bool IsMonochrome() const;
  int GetBitmap(BITMAP* bm) const;  // bytes written, 0 without a bitmap
  SIZE GetSize() const;
  BOOL SavePng(const std::string& path) const;
  bool operator==(const CBitmap& other) const { return m_surface == other.m_surface; }

  // For the layer itself.
  explicit CBitmap(std::shared_ptr<DrawingSurface> surface) : m_surface(std::move(surface)) {}
  const std::shared_ptr<DrawingSurface>& Surface() const { return m_surface; }

 private:
  std::shared_ptr<DrawingSurface> m_surface;
};

// Palettes are kept and handed back; on the layer's true-colour surfaces they change no pixel.
class CPalette {
 public:
  CPalette() = default;
  BOOL CreatePalette(const PALETTEENTRY* entries, int count);
  static CPalette Stock(int stockObject);  // DEFAULT_PALETTE
  int GetEntryCount() const { return m_entries ? static_cast<int>(m_entries->size()) : 0; }
  UINT GetPaletteEntries(UINT start, UINT count, PALETTEENTRY* entries) const;
  bool IsNull() const { return !m_entries; }

 private:
  // Shared by copies and never changed: each device context state holds a palette, and saving
  // the state copies it.
  std::shared_ptr<const std::vector<PALETTEENTRY>> m_entries;
};

// The classic system colours (Windows Standard scheme).
COLORREF GetSysColor(int index);
