/*
 * Parses a GIF once, at load time, into a complete 8-bit DIB per image, so that later calls only
 * look frames up. LoadFromMemory clears the decoder, stores the block and lets Parser walk it,
 * which writes straight into the decoder's members. Offsets, control words and frames are filled
 * in parallel and share the frame number as index. A failure at any point drops the whole file,
 * including frames already decoded.
 */
#include "objects/gif_decoder.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

#include "objects/gif_lzw.h"

namespace {

constexpr size_t kDibHeaderBytes = sizeof(BITMAPINFOHEADER);
constexpr size_t kPaletteEntries = 256;
constexpr size_t kDibBitsOffset = kDibHeaderBytes + kPaletteEntries * sizeof(RGBQUAD);
constexpr BYTE kExtension = '!', kImage = ',', kTrailer = ';', kGraphicControl = 0xF9;

uint16_t Le16(const BYTE* p) { return uint16_t(p[0] | (p[1] << 8)); }

// DIB rows end on 4-byte boundaries: width 5 takes 8 bytes.
uint64_t Stride(uint64_t width) { return (width + 3) & ~uint64_t(3); }

// Row j of an interlaced image of h rows is picture row InterlacedRow(j, h): the four passes of
// rows 0, 8, 16 ...; 4, 12 ...; 2, 6 ...; 1, 3, 5 ...
uint32_t InterlacedRow(uint32_t j, uint32_t h) {
  static constexpr uint32_t kStart[] = {0, 4, 2, 1}, kStep[] = {8, 8, 4, 2};
  for (int pass = 0; pass < 4; ++pass) {
    // For h = 10 the passes hold 2, 1, 2 and 5 rows, so j = 3 skips the first two and gives
    // picture row 2. The test on h keeps the unsigned subtraction from wrapping in small images.
    uint32_t rows = h > kStart[pass] ? (h - kStart[pass] + kStep[pass] - 1) / kStep[pass] : 0;
    if (j < rows) return kStart[pass] + j * kStep[pass];
    j -= rows;
  }
  return 0;
}

}  // namespace

// The walk through the blocks of one file.
struct CGifDecoder::Parser {
  Parser(CGifDecoder& decoder, const std::vector<BYTE>& bytes) : gif(decoder), data(bytes) {}

  CGifDecoder& gif;
  const std::vector<BYTE>& data;
  size_t pos = 4;
  uint32_t pendingControl = 0;
  uint64_t indexBytes = 0;
  std::vector<BYTE> collected;
  CGifLzwDecoder lzw;

  // pos must not pass the end, or this would wrap to a huge number; hence a check before each
  // advance.
  size_t Remaining() const { return data.size() - pos; }

  // Length-prefixed sub-blocks up to the zero length byte, appended to out when given.
  bool SubBlocks(std::vector<BYTE>* out) {
    for (;;) {
      if (Remaining() < 1) return false;
      const size_t n = data[pos++];
      if (n == 0) return true;
      if (Remaining() < n) return false;
      if (out) out->insert(out->end(), data.begin() + pos, data.begin() + pos + n);
      pos += n;
    }
  }

  bool Run() {
    if (Remaining() < 6 || std::memcmp(&data[pos], "GIF8", 4) != 0 || (data[pos + 4] != '7' && data[pos + 4] != '9') ||
        data[pos + 5] != 'a')
      return false;
    pos += 6;
    if (Remaining() < 7) return false;
    std::memcpy(gif.m_screen.data(), &data[pos], 7);
    pos += 7;
    if (gif.m_screen[4] & 0x80) {
      // The low three bits n stand for 2 << n colours: 7 gives 256 colours in 768 bytes.
      const size_t bytes = 3 * (size_t(2) << (gif.m_screen[4] & 7));
      if (Remaining() < bytes) return false;
      gif.m_globalColors.assign(data.begin() + pos, data.begin() + pos + bytes);
      pos += bytes;
    }
    for (;;) {
      // Data that ends between blocks without a trailer is accepted too.
      if (Remaining() == 0 || data[pos] == kTrailer) return true;
      const BYTE introducer = data[pos];
      if (introducer == kExtension) {
        if (Remaining() < 3) return false;  // the label, and something after it
        const BYTE label = data[pos + 1];
        pos += 2;
        if (label == kGraphicControl) {
          collected.clear();
          if (!SubBlocks(&collected) || collected.size() != 4) return false;
          // Packed low byte first: flags in bits 0 to 7, delay in 8 to 23, transparent index in 24
          // to 31, as GetFrameInfo unpacks them.
          pendingControl = uint32_t(collected[0]) | uint32_t(collected[1]) << 8 | uint32_t(collected[2]) << 16 |
                           uint32_t(collected[3]) << 24;
        } else if (!SubBlocks(nullptr)) {
          return false;
        }
      } else if (introducer == kImage) {
        if (!Image()) return false;
        // A control block applies only to the next image.
        pendingControl = 0;
      } else {
        return false;
      }
    }
  }

  bool Image() {
    if (Remaining() < 10 || gif.m_frames.size() >= kMaxImages) return false;
    // GetFrameInfo reads position and size from the descriptor at this offset, so m_data must stay
    // unchanged while the frames are in use.
    gif.m_imageOffsets.push_back(uint32_t(pos));
    const BYTE* d = &data[pos];
    const uint32_t width = Le16(d + 5), height = Le16(d + 7);
    const BYTE flags = d[9];
    pos += 10;
    // Colour table: the local one, else the global one with the count the screen gives, its
    // missing entries black; always padded with black to 256 entries.
    std::vector<BYTE> colors(3 * kPaletteEntries, 0);
    if (flags & 0x80) {
      const size_t bytes = 3 * (size_t(2) << (flags & 7));
      if (Remaining() < bytes) return false;
      std::memcpy(colors.data(), &data[pos], bytes);
      pos += bytes;
    } else {
      const size_t bytes = 3 * (size_t(2) << (gif.m_screen[4] & 7));
      std::copy_n(gif.m_globalColors.begin(), std::min(bytes, gif.m_globalColors.size()), colors.begin());
    }
    gif.m_controlWords.push_back(pendingControl);
    if (Remaining() < 1) return false;
    const int minCodeSize = data[pos++];
    collected.clear();
    if (!SubBlocks(&collected)) return false;

    const uint64_t stride = Stride(width), rowBytes = stride * height;
    // Compared by subtraction, which cannot wrap because indexBytes never exceeds the limit. It
    // comes before the allocations, so a huge declared size costs no memory.
    if (rowBytes > kMaxIndexBytes - indexBytes) return false;
    indexBytes += rowBytes;
    std::vector<BYTE> indexes, dib;
    try {
      indexes.assign(size_t(width) * height, 0);
      dib.assign(kDibBitsOffset + size_t(rowBytes), 0);
    } catch (const std::bad_alloc&) {
      return false;
    }
    if (!lzw.Decode(minCodeSize, collected, indexes.data(), indexes.size())) return false;

    BITMAPINFOHEADER header;
    header.biWidth = LONG(width);
    header.biHeight = LONG(height);
    header.biBitCount = 8;
    header.biCompression = BI_RGB;
    header.biSizeImage = DWORD(rowBytes);
    header.biClrUsed = DWORD(kPaletteEntries);
    std::memcpy(dib.data(), &header, sizeof header);
    for (size_t i = 0; i < kPaletteEntries; ++i) {
      // The GIF table is red first, RGBQUAD blue first.
      RGBQUAD q{colors[3 * i + 2], colors[3 * i + 1], colors[3 * i], 0};
      std::memcpy(&dib[kDibHeaderBytes + i * sizeof q], &q, sizeof q);
    }
    const bool interlaced = flags & 0x40;
    // The width test keeps an empty image from indexing the empty buffer.
    for (uint32_t j = 0; j < height && width > 0; ++j) {
      const uint32_t row = interlaced ? InterlacedRow(j, height) : j;
      // The DIB is bottom-up: in a picture of 10 rows, row 0 goes to DIB row 9.
      std::memcpy(&dib[kDibBitsOffset + size_t(height - 1 - row) * stride], &indexes[size_t(j) * width], width);
    }
    gif.m_frames.push_back(std::move(dib));
    return true;
  }
};

void CGifDecoder::Reset() {
  m_data = {};
  m_frames = {};
  m_imageOffsets = {};
  m_controlWords = {};
  m_globalColors = {};
  m_screen = {};
}

BOOL CGifDecoder::LoadFromMemory(const BYTE* block, size_t size) {
  Reset();
  // Image offsets are stored in 32 bits, which sets the size limit.
  if (!block || size > std::numeric_limits<uint32_t>::max()) return FALSE;
  try {
    m_data.assign(block, block + size);
    Parser parser(*this, m_data);
    if (size >= 4 && parser.Run()) return TRUE;
  } catch (const std::bad_alloc&) {
  }
  Reset();
  return FALSE;
}

BOOL CGifDecoder::GetFrameInfo(int frame, GifFrameInfo* info) const {
  if (frame < 0 || size_t(frame) >= m_imageOffsets.size() || !info) return FALSE;
  const BYTE* d = &m_data[m_imageOffsets[size_t(frame)]];
  const uint32_t control = m_controlWords[size_t(frame)];
  info->left = Le16(d + 1);
  info->top = Le16(d + 3);
  info->width = Le16(d + 5);
  info->height = Le16(d + 7);
  info->delay = WORD(control >> 8);
  // A zero delay in an animation becomes 10 hundredths of a second.
  if (info->delay == 0 && m_frames.size() > 1) info->delay = 10;
  // 0xFFFF marks "none"; real indexes end at 255.
  info->transparentIndex = (control & 1) ? WORD(control >> 24) : 0xFFFF;
  // The disposal method stays unshifted, so method 2 reads as 8 and method 3 as 12, the values
  // DrawFrame compares with.
  info->disposal = short(control & 0x1C);
  info->transparent = int(control & 1);
  return TRUE;
}

COLORREF CGifDecoder::GetBackgroundColor() const {
  const size_t at = 3 * size_t(m_screen[5]);
  // Without a global table, or with one too short for the index, the background is black.
  if (at + 3 > m_globalColors.size()) return RGB(0, 0, 0);
  return RGB(m_globalColors[at], m_globalColors[at + 1], m_globalColors[at + 2]);
}

const std::vector<BYTE>& CGifDecoder::FrameDib(int frame) const {
  // Static, because the function returns a reference that must outlive the call.
  static const std::vector<BYTE> kNoFrame;
  return frame >= 0 && size_t(frame) < m_frames.size() ? m_frames[size_t(frame)] : kNoFrame;
}

void InstallGifDecoderFactory() {
  SetGifDecoderFactory([]() -> std::unique_ptr<CGifDecoderPart> { return std::make_unique<CGifDecoder>(); });
}
