// The image library's flat interface: JPEG and BMP loading, crop, overlay and resize of RGB pictures.
// Every entry point reports failure by its result (an empty buffer or FALSE) and, except
// ImgCropRgb, stores its result code as the calling thread's last code (img_thread_state.h).
// The conversions between RGB pictures, DIBs and bitmaps, and the two drawing entry points, come
// with it from img_bridge.h, so that this one header is the library's whole interface.
#pragma once
#include <cstddef>

#include "imaging/img_bridge.h"
#include "imaging/img_rgb_buffer.h"
#include "platform/win_types.h"

// Result codes; 0 is success, or no result without a fault.
constexpr int IMG_OK = 0;
constexpr int IMG_ERR_MEMORY = 1;            // a pixel block, row buffer, DIB or palette block
constexpr int IMG_ERR_OPEN = 2;              // the file cannot be opened
constexpr int IMG_ERR_SHORT_FILE = 3;        // the file ends too early
constexpr int IMG_ERR_ARGUMENT = 5;          // missing, zero, identical or out-of-range argument
constexpr int IMG_ERR_NOT_BMP = 6;           // no readable BMP, or run-length data leaves the picture
constexpr int IMG_ERR_COMPRESSED_DIB = 7;    // compressed DIB data where only uncompressed is converted
constexpr int IMG_ERR_JPEG = 9;              // libjpeg ended the decoding with an error
constexpr int IMG_ERR_NO_DC = 10;            // no device context could be obtained or created
constexpr int IMG_ERR_CANCELLED = 14;        // the progress callback said stop
constexpr int IMG_ERR_BITFIELDS = 17;        // a bitmap was to be read with bit-field compression
constexpr int IMG_ERR_GETDIBITS = 25;        // GetDIBits failed
constexpr int IMG_ERR_RASTER_CAPS = 26;      // the device lacks the raster capability needed

// Loaders: path in Windows-1252; width and height out are 0 unless a picture size was read.
CRgbBuffer ImgLoadJpegFile(const char* pszPath, UINT* pnWidth, UINT* pnHeight);
CRgbBuffer ImgLoadJpegMemory(const BYTE* pData, size_t nSize, UINT* pnWidth, UINT* pnHeight);
CRgbBuffer ImgLoadBmpFile(const char* pszPath, UINT* pnWidth, UINT* pnHeight);

// Bilinear scaling into the caller's destination of destination width x height x 3 bytes.
BOOL ImgResizeRgb(const BYTE* pSrc, UINT nSrcWidth, UINT nSrcHeight, BYTE* pDst, UINT nDstWidth,
                  UINT nDstHeight);

// A copy of the rectangle [left, right) x [top, bottom); records no code.
CRgbBuffer ImgCropRgb(const BYTE* pPixels, UINT nWidth, UINT nHeight, UINT nLeft, UINT nTop, UINT nRight,
                      UINT nBottom);

// Places the source with its top-left pixel at destination (x, y); opacity 0 invisible, 1 opaque.
BOOL ImgOverlayRgb(BYTE* pDst, int nDstWidth, int nDstHeight, const BYTE* pSrc, int nSrcWidth,
                   int nSrcHeight, int x, int y, double dOpacity);
// As ImgOverlayRgb, leaving out the source pixels of the key colour.
BOOL ImgOverlayRgbKeyed(BYTE* pDst, int nDstWidth, int nDstHeight, const BYTE* pSrc, int nSrcWidth,
                        int nSrcHeight, int x, int y, double dOpacity, COLORREF crKey);
