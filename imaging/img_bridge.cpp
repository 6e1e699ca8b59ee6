/*
 * Converts between tightly packed top-down RGB pictures and padded DIB rows, device bitmaps and
 * device context areas. Each public function at the end makes a CImgResult, runs one CBridge
 * operation on it and hands the code left there to ImgRecordResult. Pictures going out are turned
 * into a 24-bit bottom-up DIB by MakeDib24; pixels coming in are read into a packed DIB by
 * ReadBitmap and end in DibToRgb, which converts row by row. Drawing and area reading first try
 * the device context's direct pixel calls and fall back to bitmaps or DIBs when those report
 * failure.
 */
#include "imaging/img_bridge.h"

#include <cstring>
#include <new>
#include <vector>

#include "imaging/img_dib_row.h"
#include "imaging/img_lib.h"
#include "imaging/img_result.h"
#include "imaging/img_thread_state.h"
#include "platform/drawing/screen_device.h"

namespace {

// Entries of a header's colour table: biClrUsed, or 2 to the bit count when that is 0; only bit
// counts up to 8 have one.
UINT ColourTableLength(const BITMAPINFOHEADER& h) {
  if (h.biBitCount > 8) return 0;
  // A 4-bit header with biClrUsed 0 gives 1 << 4 = 16 entries; with biClrUsed 10 it gives 10.
  return h.biClrUsed ? h.biClrUsed : 1u << h.biBitCount;
}

// Bytes per DIB row, rounded up to a multiple of 4. For 5 pixels of 24 bits: (120 + 31) / 32 = 4
// units, so 16 bytes for 15 bytes of pixels. The 64-bit width keeps the product from overflowing
// for widths up to the 32-bit limit.
uint64_t DibStride(int64_t width, int bitCount) { return uint64_t((width * bitCount + 31) / 32) * 4; }

// A packed DIB: header, colour table and rows in one block.
using PackedDib = std::vector<BYTE>;

// The block must already hold at least a header. The reference points into the vector, so a resize
// or assign can leave it dangling.
BITMAPINFOHEADER& HeaderOf(PackedDib& dib) { return *reinterpret_cast<BITMAPINFOHEADER*>(dib.data()); }

// Keeps a palette selected into a device context until the scope ends.
class CPaletteSelection {
 public:
  // The previous palette is kept in m_old for the destructor to put back. The device context is
  // held by reference and must outlive this object, so declare the selection after it.
  CPaletteSelection(CDC& dc, const CPalette& palette) : m_dc(dc), m_old(dc.SelectPalette(palette, FALSE)) {
    m_dc.RealizePalette();
  }
  ~CPaletteSelection() { m_dc.SelectPalette(m_old, FALSE); }

 private:
  CDC& m_dc;
  CPalette m_old;
};

// The operations of the bridge, each leaving its code in the call's result object.
class CBridge {
 public:
  explicit CBridge(CImgResult& result) : m_r(result) {}

  CRgbBuffer DibToRgb(const BYTE* pBits, const BITMAPINFOHEADER* pHeader, const RGBQUAD* pColors) {
    CImgDepthScope depth;
    if (!pBits || !pHeader) return Fail(IMG_ERR_ARGUMENT);
    const BITMAPINFOHEADER& h = *pHeader;
    if (h.biCompression != BI_RGB) return Fail(IMG_ERR_COMPRESSED_DIB);
    // INT32_MIN has no positive counterpart in 32 bits, so it has to be refused before the height
    // is negated below.
    if (h.biWidth < 0 || h.biHeight == INT32_MIN) return Fail(IMG_ERR_ARGUMENT);
    const UINT width = UINT(h.biWidth), height = UINT(h.biHeight < 0 ? -h.biHeight : h.biHeight);
    const uint64_t stride = DibStride(h.biWidth, h.biBitCount);
    CRgbBuffer rgb = CRgbBuffer::Allocate(width, height);
    if (!rgb) return Fail(IMG_ERR_MEMORY);
    const BYTE* palette = reinterpret_cast<const BYTE*>(pColors);
    for (UINT row = 0; row < height; ++row) {
      // A positive header height means the first stored row is the bottom one: with height 3,
      // stored row 0 goes to picture row 2. A negative height means the rows are already top-down
      // and keep their place.
      UINT y = h.biHeight > 0 ? height - 1 - row : row;
      // A null pColors is allowed: ConvertDibRow then treats the table as empty and gives black
      // for indexed pixels.
      ConvertDibRow(pBits + row * stride, rgb.Row(y), width, h.biBitCount, palette, ColourTableLength(h));
    }
    return rgb;
  }

  CBitmap RgbToHbitmap(const BYTE* pPixels, UINT nWidth, UINT nHeight, const CPalette* pPalette) {
    CImgDepthScope depth;
    if (!pPixels) return FailBitmap(IMG_ERR_ARGUMENT);
    PackedDib dib;
    // A picture over the size limit and a failed allocation both come back as false, so both are
    // reported as IMG_ERR_MEMORY.
    if (!MakeDib24(pPixels, nWidth, nHeight, sizeof(BITMAPINFOHEADER), dib)) return FailBitmap(IMG_ERR_MEMORY);
    return PackedDibToBitmap(dib, pPalette);
  }

  CRgbBuffer HbitmapToRgb(const CBitmap& bitmap, UINT* pnWidth, UINT* pnHeight, const CPalette* pPalette) {
    CImgDepthScope depth;
    CScreenDC screen;
    m_r.m_nCode = IMG_OK;
    // The sizes are cleared before the first check, so a caller that gets an empty buffer because
    // the screen or the bitmap could not be read sees 0 x 0.
    if (pnWidth) *pnWidth = 0;
    if (pnHeight) *pnHeight = 0;
    if (!screen.IsValid() || !(screen.GetDeviceCaps(RASTERCAPS) & RC_DI_BITMAP)) return Fail(IMG_ERR_RASTER_CAPS);
    CPalette systemPalette;
    if ((screen.GetDeviceCaps(RASTERCAPS) & RC_PALETTE) && !pPalette) {
      // The first 255 entries of the system palette.
      PALETTEENTRY entries[255];
      // The call returns how many entries it delivered, and just that many go into the palette.
      // The palette object lives outside this block because pPalette points at it until ReadBitmap
      // is done.
      UINT n = GetSystemPaletteEntries(&screen, 0, 255, entries);
      systemPalette.CreatePalette(entries, int(n));
      pPalette = &systemPalette;
    }
    PackedDib dib;
    // ReadBitmap has already stored the code for its failure, so calling Fail here would overwrite
    // it.
    if (!ReadBitmap(screen, bitmap, pPalette, dib)) return CRgbBuffer();
    return PackedDibToRgb(dib, pnWidth, pnHeight);
  }

  BOOL DrawRgb(CDC* pDC, const BYTE* pPixels, UINT nWidth, UINT nHeight, int x, int y, int nDestWidth,
               int nDestHeight) {
    CImgDepthScope depth;
    if (!pPixels || !pDC || !pDC->IsValid()) return FailBool(IMG_ERR_ARGUMENT);
    if (!(pDC->GetDeviceCaps(RASTERCAPS) & RC_STRETCHDIB)) return FailBool(IMG_ERR_RASTER_CAPS);
    // The size check comes before the direct path because the int casts below rely on both sides
    // being at most 0x7FFFFFFF.
    if (nWidth == 0 || nHeight == 0 || !FitsDib24(nWidth, nHeight, 0)) return FailBool(IMG_ERR_MEMORY);
    // At its own size into a colour surface the picture goes straight there, pixel for pixel as
    // through the DIB.
    if (nDestWidth == int(nWidth) && nDestHeight == int(nHeight) &&
        pDC->SetRgbPixels(x, y, nDestWidth, nDestHeight, pPixels, nullptr))
      return TRUE;
    PackedDib rows;
    // No header room is asked for, since StretchDIBits takes the header separately through info
    // and the rows start at the first byte.
    if (!MakeDib24(pPixels, nWidth, nHeight, 0, rows)) return FailBool(IMG_ERR_MEMORY);
    BITMAPINFO info{};
    info.bmiHeader = Dib24Header(nWidth, nHeight);
    // Zero is allowed for uncompressed BI_RGB rows, whose size follows from the width, height and
    // bit count.
    info.bmiHeader.biSizeImage = 0;
    int lines = pDC->StretchDIBits(x, y, nDestWidth, nDestHeight, 0, 0, int(nWidth), int(nHeight), rows.data(),
                                   &info, DIB_RGB_COLORS, SRCCOPY);
    // The count is compared with the source height, not the destination height: a 10-row picture
    // stretched to 20 rows succeeds when 10 is returned.
    return lines == int(nHeight) ? TRUE : FALSE;
  }

  CRgbBuffer DcAreaToRgb(CDC* pDC, int x, int y, int width, int height) {
    CImgDepthScope depth;
    if (!pDC || !pDC->IsValid()) return Fail(IMG_ERR_NO_DC);
    // Refusing impossible sizes first also keeps negative values away from the UINT casts below.
    if (!CBitmap::CanMake(width, height)) return Fail(IMG_ERR_MEMORY);
    // Where the screen could read the bitmap, a colour surface gives the same pixels directly.
    if (IsScreenAvailable() && (GetScreenRasterCaps() & RC_DI_BITMAP)) {
      CRgbBuffer rgb = CRgbBuffer::Allocate(UINT(width), UINT(height));
      // A failed allocation or direct read is not an error yet; control falls through to the
      // bitmap copy.
      if (rgb && pDC->GetRgbPixels(x, y, width, height, rgb.Bytes())) return rgb;
    }
    CDC memory;
    CBitmap area;
    if (!memory.CreateCompatibleDC(pDC)) return Fail(IMG_ERR_NO_DC);
    if (!area.CreateCompatibleBitmap(pDC, width, height)) return Fail(IMG_ERR_MEMORY);
    CBitmap previous = memory.SelectObject(area);
    memory.BitBlt(0, 0, width, height, pDC, x, y, SRCCOPY);
    // The bitmap has to leave the memory context before HbitmapToRgb reads it, because GetDIBits
    // requires a bitmap that is not selected into a device context.
    memory.SelectObject(previous);
    return HbitmapToRgb(area, nullptr, nullptr, nullptr);
  }

  BOOL DrawRgbTransparent(CDC* pDC, const BYTE* pPixels, UINT nWidth, UINT nHeight, int x, int y, COLORREF crKey) {
    CImgDepthScope depth;
    // Where the bitmap and its masks could be made, the same pixels go straight into a colour
    // surface: the key colour's pixels leave the destination as it was, all others replace it.
    if (pPixels && pDC && IsScreenAvailable() && FitsDib24(nWidth, nHeight, sizeof(BITMAPINFOHEADER)) &&
        CBitmap::CanMake(int(nWidth), int(nHeight)) &&
        pDC->SetRgbPixels(x, y, int(nWidth), int(nHeight), pPixels, &crKey))
      return TRUE;
    // The public function is used here, with a result object of its own, so its code goes to
    // ImgRecordResult and not into m_r.
    CBitmap bitmap = ImgRgbToHbitmap(pPixels, nWidth, nHeight, nullptr);
    if (bitmap.IsNull()) return FailBool(IMG_OK);
    return BlitTransparent(pDC, bitmap, x, y, crKey);
  }

 private:
  // The three Fail helpers store the code and return the empty value of their type, so a failed
  // check can leave its method in one statement.
  CRgbBuffer Fail(int code) {
    m_r.m_nCode = code;
    return CRgbBuffer();
  }
  CBitmap FailBitmap(int code) {
    m_r.m_nCode = code;
    return CBitmap();
  }
  BOOL FailBool(int code) {
    m_r.m_nCode = code;
    return FALSE;
  }

  // The positive height marks the rows as bottom-up, matching the order MakeDib24 writes. Callers
  // run FitsDib24 first, which keeps width and height within LONG.
  static BITMAPINFOHEADER Dib24Header(UINT width, UINT height) {
    BITMAPINFOHEADER h;
    h.biWidth = LONG(width);
    h.biHeight = LONG(height);
    h.biBitCount = 24;
    h.biCompression = BI_RGB;
    h.biSizeImage = DWORD(DibStride(width, 24) * height);
    return h;
  }

  // Whether a 24-bit DIB of the picture behind headerBytes bytes stays within the library's limit.
  static bool FitsDib24(UINT width, UINT height, size_t headerBytes) {
    // This bound also keeps the 64-bit product below from wrapping: the widest row is about 6.4e9
    // bytes, and times 2^31 rows that is about 1.4e19, under the limit of 1.8e19.
    if (width > 0x7FFFFFFF || height > 0x7FFFFFFF) return false;
    return headerBytes + DibStride(width, 24) * height <= kImgMaxBufferBytes * 2;
  }

  // A bottom-up 24-bit DIB of the picture, behind headerBytes bytes that hold its header when that
  // room is given. False when the picture is too large or no memory is left.
  static bool MakeDib24(const BYTE* pPixels, UINT width, UINT height, size_t headerBytes, PackedDib& dib) {
    if (!FitsDib24(width, height, headerBytes)) return false;
    const uint64_t stride = DibStride(width, 24);
    const uint64_t bytes = headerBytes + stride * height;
    try {
      // Filling with zeros also sets the padding bytes at the row ends, which the pixel loop does
      // not write.
      dib.assign(size_t(bytes), 0);
    } catch (const std::bad_alloc&) {
      return false;
    }
    // A nonzero headerBytes must be at least the size of a BITMAPINFOHEADER, as the whole
    // structure is written here.
    if (headerBytes) HeaderOf(dib) = Dib24Header(width, height);
    BYTE* rows = dib.data() + headerBytes;
    for (UINT y = 0; y < height; ++y) {
      const BYTE* src = pPixels + size_t(y) * width * 3;
      // Picture row 0 is the top row and goes last: with height 3 it lands at 2 * stride.
      BYTE* dst = rows + (height - 1 - y) * stride;
      for (UINT x = 0; x < width; ++x) {
        // RGB becomes the blue, green, red order of a 24-bit DIB.
        dst[3 * x] = src[3 * x + 2];
        dst[3 * x + 1] = src[3 * x + 1];
        dst[3 * x + 2] = src[3 * x];
      }
    }
    return true;
  }

  // The bitmap as a bottom-up packed DIB of its own bit count, read through the screen's DC.
  bool ReadBitmap(CDC& screen, const CBitmap& bitmap, const CPalette* pPalette, PackedDib& dib) {
    CPalette palette = pPalette ? *pPalette : CPalette::Stock(DEFAULT_PALETTE);
    BITMAP bm;
    bitmap.GetBitmap(&bm);
    BITMAPINFOHEADER h;
    h.biWidth = bm.bmWidth;
    h.biHeight = bm.bmHeight;
    h.biBitCount = WORD(bm.bmPlanes * bm.bmBitsPixel);
    h.biCompression = BI_RGB;
    // Room for the full table of an indexed bitmap: 4 bits need 16 entries of 4 bytes, 64 bytes.
    // GetDIBits writes the colours there, between header and rows.
    const size_t tableBytes = h.biBitCount <= 8 ? (size_t(1) << h.biBitCount) * sizeof(RGBQUAD) : 0;
    // The palette has to be selected and realized before GetDIBits runs, and the selection lasts
    // until the method returns.
    CPaletteSelection selection(screen, palette);
    try {
      dib.assign(sizeof(BITMAPINFOHEADER) + tableBytes, 0);
    } catch (const std::bad_alloc&) {
      m_r.m_nCode = IMG_ERR_MEMORY;
      return false;
    }
    HeaderOf(dib) = h;
    auto* info = reinterpret_cast<BITMAPINFO*>(dib.data());
    // With a null bits pointer this call just completes the header, including biSizeImage, so that
    // the block can be sized before the second call fetches the rows.
    if (!GetDIBits(&screen, bitmap, 0, UINT(h.biHeight), nullptr, info, DIB_RGB_COLORS)) {
      m_r.m_nCode = IMG_ERR_GETDIBITS;
      return false;
    }
    const BITMAPINFOHEADER& filled = HeaderOf(dib);
    // If the driver left biSizeImage at 0, the size is worked out from the stride and height.
    uint64_t imageBytes = filled.biSizeImage ? filled.biSizeImage
                                             : DibStride(filled.biWidth, filled.biBitCount) * uint64_t(filled.biHeight);
    try {
      dib.resize(sizeof(BITMAPINFOHEADER) + tableBytes + size_t(imageBytes));
    } catch (const std::bad_alloc&) {
      dib.clear();
      m_r.m_nCode = IMG_ERR_MEMORY;
      return false;
    }
    // The resize may have moved the block, so info is taken again; the older pointer and the
    // reference named filled must not be used from here on.
    info = reinterpret_cast<BITMAPINFO*>(dib.data());
    BYTE* bits = dib.data() + sizeof(BITMAPINFOHEADER) + tableBytes;
    if (!GetDIBits(&screen, bitmap, 0, UINT(HeaderOf(dib).biHeight), bits, info, DIB_RGB_COLORS)) {
      // Emptying the block keeps a partly read image from being taken for a valid one.
      dib.clear();
      m_r.m_nCode = IMG_ERR_GETDIBITS;
      return false;
    }
    return true;
  }

  CRgbBuffer PackedDibToRgb(PackedDib& dib, UINT* pnWidth, UINT* pnHeight) {
    if (dib.size() < sizeof(BITMAPINFOHEADER)) return Fail(IMG_ERR_ARGUMENT);
    const BITMAPINFOHEADER& h = HeaderOf(dib);
    const BYTE* colours = dib.data() + sizeof(BITMAPINFOHEADER);
    // The rows are expected directly behind ColourTableLength entries: for 8 bits with biClrUsed 0
    // that is 256 * 4 = 1024 bytes after the header.
    const BYTE* bits = colours + ColourTableLength(h) * sizeof(RGBQUAD);
    if (h.biCompression != BI_RGB && h.biCompression != BI_BITFIELDS) return Fail(IMG_ERR_COMPRESSED_DIB);
    CRgbBuffer rgb = DibToRgb(bits, &h, reinterpret_cast<const RGBQUAD*>(colours));
    // The sizes come from the header and are written whether or not the conversion gave a buffer.
    if (pnWidth) *pnWidth = UINT(h.biWidth);
    if (pnHeight) *pnHeight = UINT(h.biHeight < 0 ? -h.biHeight : h.biHeight);
    return rgb;
  }

  CBitmap PackedDibToBitmap(PackedDib& dib, const CPalette* pPalette) {
    if (dib.empty()) return FailBitmap(IMG_ERR_ARGUMENT);
    CScreenDC screen;
    if (!screen.IsValid()) return FailBitmap(IMG_ERR_NO_DC);
    const BITMAPINFOHEADER& h = HeaderOf(dib);
    size_t offset = sizeof(BITMAPINFOHEADER) + ColourTableLength(h) * sizeof(RGBQUAD);
    // Above 8 bits ColourTableLength gives 0, but a header may still announce optional colours
    // through biClrUsed, and BI_BITFIELDS puts three 4-byte masks, 12 bytes, before the rows.
    if (h.biBitCount > 8) offset += h.biClrUsed * sizeof(RGBQUAD) + (h.biCompression == BI_BITFIELDS ? 12 : 0);
    CPalette palette = pPalette ? *pPalette : CPalette::Stock(DEFAULT_PALETTE);
    // Declared after screen and palette, so it is destroyed before them and restores the old
    // palette while the context still exists.
    CPaletteSelection selection(screen, palette);
    return CreateDIBitmap(&screen, &h, CBM_INIT, dib.data() + offset, reinterpret_cast<const BITMAPINFO*>(dib.data()),
                          DIB_RGB_COLORS);
  }

  // Draws the bitmap with its key-coloured pixels left out, through monochrome masks.
  BOOL BlitTransparent(CDC* pDC, const CBitmap& bitmap, int x, int y, COLORREF crKey) {
    CDC source;
    if (!pDC || !pDC->IsValid() || !source.CreateCompatibleDC(pDC)) return FailBool(IMG_ERR_NO_DC);
    CBitmap sourceOld = source.SelectObject(bitmap);
    SIZE size = bitmap.GetSize();
    POINT extent{size.cx, size.cy};
    source.DPtoLP(&extent);
    const int w = extent.x, h = extent.y;

    CDC back, object, memory, save;
    CBitmap backBits, objectBits, memoryBits, saveBits;
    if (!back.CreateCompatibleDC(pDC) || !object.CreateCompatibleDC(pDC) || !memory.CreateCompatibleDC(pDC) ||
        !save.CreateCompatibleDC(pDC))
      return FailBool(IMG_ERR_NO_DC);
    if (!backBits.CreateBitmap(w, h, 1, 1, nullptr) || !objectBits.CreateBitmap(w, h, 1, 1, nullptr) ||
        !memoryBits.CreateCompatibleBitmap(pDC, w, h) || !saveBits.CreateCompatibleBitmap(pDC, w, h))
      return FailBool(IMG_ERR_MEMORY);
    back.SelectObject(backBits);
    object.SelectObject(objectBits);
    memory.SelectObject(memoryBits);
    save.SelectObject(saveBits);
    source.SetMapMode(pDC->GetMapMode());

    // The picture is copied aside because the masking below writes into the caller's bitmap, which
    // is selected into source.
    save.BitBlt(0, 0, w, h, &source, 0, 0, SRCCOPY);
    COLORREF oldBk = source.SetBkColor(crKey);  // key-coloured pixels become white in the mask
    object.BitBlt(0, 0, w, h, &source, 0, 0, SRCCOPY);
    source.SetBkColor(oldBk);
    // The inverse mask: black where the key colour was, white elsewhere.
    back.BitBlt(0, 0, w, h, &object, 0, 0, NOTSRCCOPY);
    memory.BitBlt(0, 0, w, h, pDC, x, y, SRCCOPY);
    memory.BitBlt(0, 0, w, h, &object, 0, 0, SRCAND);  // the background stays where the key was
    source.BitBlt(0, 0, w, h, &back, 0, 0, SRCAND);    // the key's pixels of the picture turn black
    // One side of this OR is black at each pixel. Under a key pixel memory holds the background
    // and source holds 0, giving the background; elsewhere memory holds 0 and source the picture's
    // pixel.
    memory.BitBlt(0, 0, w, h, &source, 0, 0, SRCPAINT);
    // The destination is written just once, with the finished composition, so no intermediate mask
    // step appears on it.
    pDC->BitBlt(x, y, w, h, &memory, 0, 0, SRCCOPY);
    source.BitBlt(0, 0, w, h, &save, 0, 0, SRCCOPY);  // the bitmap as it was
    source.SelectObject(sourceOld);
    return TRUE;
  }

  // Owned by the caller and read after the operation returns, so it must outlive the bridge.
  CImgResult& m_r;
};

}  // namespace

CRgbBuffer ImgDibToRgb(const BYTE* pBits, const BITMAPINFOHEADER* pHeader, const RGBQUAD* pColors) {
  CImgResult result;
  CRgbBuffer rgb = CBridge(result).DibToRgb(pBits, pHeader, pColors);
  // Recording follows the operation and happens on success as well as failure, so the code handed
  // over belongs to this call.
  ImgRecordResult(result.m_nCode);
  return rgb;
}

CBitmap ImgRgbToHbitmap(const BYTE* pPixels, UINT nWidth, UINT nHeight, const CPalette* pPalette) {
  CImgResult result;
  CBitmap bitmap = CBridge(result).RgbToHbitmap(pPixels, nWidth, nHeight, pPalette);
  ImgRecordResult(result.m_nCode);
  return bitmap;
}

CRgbBuffer ImgHbitmapToRgb(const CBitmap& bitmap, UINT* pnWidth, UINT* pnHeight, const CPalette* pPalette) {
  CImgResult result;
  CRgbBuffer rgb = CBridge(result).HbitmapToRgb(bitmap, pnWidth, pnHeight, pPalette);
  ImgRecordResult(result.m_nCode);
  return rgb;
}

CRgbBuffer ImgDcAreaToRgb(CDC* pDC, int x, int y, int nWidth, int nHeight) {
  CImgResult result;
  CRgbBuffer rgb = CBridge(result).DcAreaToRgb(pDC, x, y, nWidth, nHeight);
  ImgRecordResult(result.m_nCode);
  return rgb;
}

BOOL ImgDrawRgb(CDC* pDC, const BYTE* pPixels, UINT nWidth, UINT nHeight, int x, int y, int nDestWidth,
                int nDestHeight) {
  CImgResult result;
  BOOL drawn = CBridge(result).DrawRgb(pDC, pPixels, nWidth, nHeight, x, y, nDestWidth, nDestHeight);
  ImgRecordResult(result.m_nCode);
  return drawn;
}

BOOL ImgDrawRgbTransparent(CDC* pDC, const BYTE* pPixels, UINT nWidth, UINT nHeight, int x, int y,
                           COLORREF crKey) {
  CImgResult result;
  BOOL drawn = CBridge(result).DrawRgbTransparent(pDC, pPixels, nWidth, nHeight, x, y, crKey);
  ImgRecordResult(result.m_nCode);
  return drawn;
}
