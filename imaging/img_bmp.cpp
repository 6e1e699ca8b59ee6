// Windows BMP files read into RGB pictures: uncompressed 1, 4, 8, 16, 24 and 32 bits, RLE8 and RLE4.
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "imaging/img_dib_row.h"
#include "imaging/img_file.h"
#include "imaging/img_lib.h"
#include "imaging/img_result.h"

namespace {

constexpr uint32_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr UINT kMaxPaletteEntries = 256;
constexpr uint32_t kCompressionRle8 = 1;
constexpr uint32_t kCompressionRle4 = 2;
// A run count is one byte, so a run of 255 pixels at 8 bits is the longest and still fits.
constexpr size_t kRunBufferSize = 256;

uint16_t U16(const BYTE* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
// The bytes are put together low byte first, whatever the byte order of the machine; widening each
// one before its shift keeps the top byte out of a sign bit.
uint32_t U32(const BYTE* p) {
  return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}

bool ReadExactly(FILE* pFile, void* pOut, size_t nBytes) { return std::fread(pOut, 1, nBytes, pFile) == nBytes; }

bool SeekTo(FILE* pFile, uint64_t nOffset) {
  return nOffset <= INT64_MAX && fseeko(pFile, static_cast<off_t>(nOffset), SEEK_SET) == 0;
}

// A failed fstat gives 0, which makes LoadBmpFile refuse the file as too short.
uint64_t FileSize(FILE* pFile) {
  struct stat st;
  return fstat(fileno(pFile), &st) == 0 ? static_cast<uint64_t>(st.st_size) : 0;
}

}  // namespace

// The two headers as the reader uses them.
struct CBmpHeaders {
  uint32_t m_nOffBits;
  uint32_t m_nInfoSize;
  int32_t m_nWidth;
  // Negative when the rows are stored from the top down.
  int32_t m_nHeight;
  uint16_t m_nBitCount;
  uint32_t m_nCompression;
  // 0 stands for as many colors as the bit count can index.
  uint32_t m_nClrUsed;
  // Palette entries in the RGBQUAD layout; entries beyond those read stay black.
  BYTE m_palette[kMaxPaletteEntries * 4];
  UINT m_nPaletteEntries;

  // Reads both headers; 0 or the failure code.
  int Read(FILE* pFile) {
    BYTE file[kFileHeaderSize];
    BYTE info[kInfoHeaderSize];
    if (!ReadExactly(pFile, file, sizeof file)) return IMG_ERR_SHORT_FILE;
    if (file[0] != 'B' || file[1] != 'M') return IMG_ERR_NOT_BMP;
    if (!ReadExactly(pFile, info, sizeof info)) return IMG_ERR_SHORT_FILE;
    m_nOffBits = U32(file + 10);
    m_nInfoSize = U32(info);
    // A shorter header (the old core header) would have its fields read from the palette's bytes.
    if (m_nInfoSize < kInfoHeaderSize) return IMG_ERR_NOT_BMP;
    m_nWidth = static_cast<int32_t>(U32(info + 4));
    m_nHeight = static_cast<int32_t>(U32(info + 8));
    m_nBitCount = U16(info + 14);
    m_nCompression = U32(info + 16);
    m_nClrUsed = U32(info + 32);
    m_nPaletteEntries = 0;
    return IMG_OK;
  }

  // The palette follows the info header of whatever size the file declares (108 and 124 bytes for
  // the later header versions). A file that declares more than 256 entries keeps its first 256.
  int ReadPalette(FILE* pFile) {
    // At 4 bits a count of 0 means 16 entries, and at 8 bits 256. A count of 300 becomes 256 at 8
    // bits but 0 at 16. Both callers have checked the bit count first, so the shift is at most 8.
    uint64_t entries = m_nClrUsed;
    if (entries == 0) entries = m_nBitCount > 8 ? 0 : uint64_t{1} << m_nBitCount;
    // Indexes reach the first 256 entries at most; pixels of more bits index none.
    if (entries > kMaxPaletteEntries) entries = m_nBitCount > 8 ? 0 : kMaxPaletteEntries;
    m_nPaletteEntries = static_cast<UINT>(entries);
    std::fill(std::begin(m_palette), std::end(m_palette), BYTE{0});
    if (entries == 0) return IMG_OK;
    // A 40-byte info header puts the palette at 54, a 124-byte one at 138. The 64-bit sum cannot
    // wrap, however large the declared size.
    const uint64_t at = uint64_t{kFileHeaderSize} + std::max(m_nInfoSize, kInfoHeaderSize);
    if (!SeekTo(pFile, at) || !ReadExactly(pFile, m_palette, entries * 4)) return IMG_ERR_SHORT_FILE;
    return IMG_OK;
  }
};

namespace {

// The row buffer comes from malloc, so unique_ptr must release it with free instead of delete.
struct CFreeBytes {
  void operator()(BYTE* p) const { std::free(p); }
};

// Bytes of one pixel row before its padding to a multiple of 4.
uint64_t RowDataBytes(uint64_t width, int bitCount) {
  // Widths that do not fill a byte round up: 10 pixels take 2 bytes at 1 bit, and 5 pixels take 3
  // bytes at 4 bits.
  switch (bitCount) {
    case 1: return (width + 7) / 8;
    case 4: return (width + 1) / 2;
    default: return width * (bitCount / 8);
  }
}

}  // namespace

// Checks the headers, palette and file size before allocating, then converts row by row;
// run-length files go to ReadBmpRle. The sizes are set once the memory is there, so after a later
// failure they stay set although the returned picture is empty.
CRgbBuffer CImgResult::LoadBmpFile(const char* pszPath, UINT* pnWidth, UINT* pnHeight) {
  m_nCode = IMG_OK;
  if (!pszPath || !pnWidth || !pnHeight) {
    m_nCode = IMG_ERR_ARGUMENT;
    return {};
  }
  *pnWidth = *pnHeight = 0;
  CImgFile file = OpenImageFile(pszPath);
  if (!file) {
    m_nCode = IMG_ERR_OPEN;
    return {};
  }
  CBmpHeaders headers;
  if ((m_nCode = headers.Read(file.get())) != IMG_OK) return {};
  if (headers.m_nWidth <= 0) return {};
  const int bits = headers.m_nBitCount;
  if (headers.m_nCompression != 0) {
    if ((headers.m_nCompression == kCompressionRle4 && bits == 4) ||
        (headers.m_nCompression == kCompressionRle8 && bits == 8))
      return ReadBmpRle(file.get(), headers, pnWidth, pnHeight);
    m_nCode = IMG_ERR_NOT_BMP;
    return {};
  }
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) {
    m_nCode = IMG_ERR_NOT_BMP;
    return {};
  }
  if (bits <= 16 && (m_nCode = headers.ReadPalette(file.get())) != IMG_OK) return {};
  // Reading the palette moved the file position, and the pixels need not follow it directly, so
  // the seek comes after it.
  if (!SeekTo(file.get(), headers.m_nOffBits)) {
    m_nCode = IMG_ERR_NOT_BMP;
    return {};
  }

  const UINT width = static_cast<UINT>(headers.m_nWidth);
  const bool bTopDown = headers.m_nHeight < 0;
  // The height is widened before its sign changes, because the lowest 32-bit value has no positive
  // counterpart in 32 bits.
  const uint64_t height64 = bTopDown ? -int64_t{headers.m_nHeight} : headers.m_nHeight;
  const uint64_t dataBytes = RowDataBytes(width, bits);
  // Rows are padded to 4 bytes: 10 pixels at 24 bits are 30 bytes, and (240 + 31) / 32 * 4 gives
  // 32.
  const uint64_t fileRowBytes = (dataBytes * 8 + 31) / 32 * 4;
  // Rows the file cannot hold are refused before the picture is allocated.
  if (uint64_t{headers.m_nOffBits} + fileRowBytes * height64 > FileSize(file.get())) {
    m_nCode = IMG_ERR_SHORT_FILE;
    return {};
  }
  const UINT height = static_cast<UINT>(height64);
  CRgbBuffer picture = CRgbBuffer::AllocateForOverwrite(width, height);  // every row is converted
  // The row is allocated only if the picture was, so the one null test below covers both failures.
  std::unique_ptr<BYTE, CFreeBytes> row(
      picture ? static_cast<BYTE*>(std::malloc(static_cast<size_t>(fileRowBytes))) : nullptr);
  if (!row) {
    m_nCode = IMG_ERR_MEMORY;
    return {};
  }
  *pnWidth = width;
  *pnHeight = height;

  const CImgThreadState* state = CImgTlsSlot::GetThreadState();
  for (UINT i = 0; i < height; ++i) {
    // In a bottom-up file the first row read is the lowest, so it goes to the last row of the
    // picture.
    const UINT target = bTopDown ? i : height - 1 - i;
    if (!state->ContinueAfterProgress(static_cast<int>(height - target - 1), static_cast<int>(height))) {
      m_nCode = IMG_ERR_CANCELLED;
      return {};
    }
    if (!ReadExactly(file.get(), row.get(), fileRowBytes)) {
      m_nCode = IMG_ERR_SHORT_FILE;
      return {};
    }
    ConvertDibRow(row.get(), picture.Row(target), width, bits, headers.m_palette, headers.m_nPaletteEntries);
  }
  return picture;
}

// Decodes the run-length data as a state machine that takes one byte per turn. The mode says what
// the next byte means; a turn that yields pixels leaves them in run and their number in pending,
// and the end of the loop checks and writes them.
CRgbBuffer CImgResult::ReadBmpRle(FILE* pFile, CBmpHeaders& headers, UINT* pnWidth, UINT* pnHeight) {
  if ((m_nCode = headers.ReadPalette(pFile)) != IMG_OK) return {};
  if (!SeekTo(pFile, headers.m_nOffBits)) {
    m_nCode = IMG_ERR_NOT_BMP;
    return {};
  }
  // Run-length pictures are bottom-up; a top-down height cannot be allocated.
  const UINT width = static_cast<UINT>(headers.m_nWidth);
  const UINT height = headers.m_nHeight > 0 ? static_cast<UINT>(headers.m_nHeight) : 0;
  // Deltas and early line ends leave pixels unwritten, so AllocateForOverwrite, used where each
  // row is converted, would not do here.
  CRgbBuffer picture = CRgbBuffer::Allocate(width, height);
  if (!picture) {
    m_nCode = IMG_ERR_MEMORY;
    return {};
  }
  *pnWidth = width;
  *pnHeight = height;

  enum class Mode { count, value, escape, absolute, deltaX, deltaY };
  const int bits = headers.m_nBitCount;
  const CImgThreadState* state = CImgTlsSlot::GetThreadState();
  BYTE run[kRunBufferSize];
  Mode mode = Mode::count;
  int64_t x = 0;
  // Signed, so that stepping up from row 0 gives -1, which the range check catches, instead of
  // wrapping to a huge row.
  int64_t y = int64_t{height} - 1;
  int64_t reportedRow = 0;
  uint64_t bytesRead = 0;
  UINT runCount = 0;
  UINT pending = 0;
  for (;;) {
    const int c = std::getc(pFile);
    if (c == EOF) {
      m_nCode = IMG_ERR_SHORT_FILE;
      return {};
    }
    const BYTE b = static_cast<BYTE>(c);
    ++bytesRead;
    // Progress is reported when the row changes, not for each byte.
    if (y != reportedRow) {
      reportedRow = y;
      if (!state->ContinueAfterProgress(static_cast<int>(height - y - 1), static_cast<int>(height))) {
        m_nCode = IMG_ERR_CANCELLED;
        return {};
      }
    }
    switch (mode) {
      case Mode::count:
        // Units are two bytes; a lone 0 after an odd-length absolute run is its padding.
        if (b == 0 && bytesRead % 2 == 1) {
          mode = Mode::escape;
        } else if (b != 0) {
          runCount = b;
          mode = Mode::value;
        }
        break;
      case Mode::value:
        // At 4 bits each byte holds two pixels, so a run of 5 fills 3 bytes.
        std::fill_n(run, bits == 8 ? runCount : (runCount + 1) / 2, b);
        pending = runCount;
        mode = Mode::count;
        break;
      case Mode::escape:
        if (b == 0) {
          x = 0;
          --y;
          mode = Mode::count;
        } else if (b == 1) {
          return picture;
        } else if (b == 2) {
          mode = Mode::deltaX;
        } else {
          // Counts from 3 up announce that many literal pixels, since 0, 1 and 2 are taken by the
          // escapes above.
          runCount = b;
          mode = Mode::absolute;
        }
        break;
      case Mode::absolute:
        run[0] = b;
        if (bits == 8) {
          pending = 1;
          if (--runCount == 0) mode = Mode::count;
        } else {
          // At 4 bits a count of 5 gives 2, 2 and then 1 pixel; the second half of the last byte
          // is dropped.
          pending = runCount == 1 ? 1 : 2;
          if (runCount <= 2) mode = Mode::count;
          runCount = runCount <= 2 ? 0 : runCount - 2;
        }
        break;
      case Mode::deltaX:
        x += b;
        mode = Mode::deltaY;
        break;
      case Mode::deltaY:
        y -= b;
        mode = Mode::count;
        break;
    }
    // Tested before the write, as deltas can move the position anywhere. Nothing lowers x or
    // raises y, so one bound for each is enough; x may equal width after a full row.
    if (y < 0 || x + pending > width) {
      m_nCode = IMG_ERR_NOT_BMP;
      return {};
    }
    if (pending) {
      // Each batch starts at run[0], even when x is odd at 4 bits; the target advances by 3 bytes
      // per pixel.
      ConvertDibRow(run, picture.Row(static_cast<UINT>(y)) + x * 3, pending, bits, headers.m_palette,
                    headers.m_nPaletteEntries);
      x += pending;
      pending = 0;
    }
  }
}
