// The decoder of an animated GIF object: the GIF file parsed once into one 8-bit DIB per image,
// with each image's position, delay, transparency and disposal, and the drawing of one frame.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "document/object_parts.h"
#include "platform/drawing/gdi_objects.h"

class CDC;

class CGifDecoder : public CGifDecoderPart {
 public:
  // Images beyond this many make the file fail: a frame number is 16 bits.
  static constexpr size_t kMaxImages = 65535;
  // The index bytes that all frames of one file may hold together; beyond them the file fails as
  // one that does not fit into memory.
  static constexpr uint64_t kMaxIndexBytes = uint64_t(1) << 28;

  CGifDecoder() = default;
  ~CGifDecoder() override { Reset(); }

  void Reset();
  // The block is a 32-bit word that is not read, then the GIF file. On failure nothing is kept.
  BOOL LoadFromMemory(const BYTE* block, size_t size) override;
  int GetFrameCount() const override { return static_cast<int>(m_frames.size()); }
  BOOL GetFrameInfo(int frame, GifFrameInfo* info) const override;
  void SetUseOwnKey(BOOL useOwnKey) override { m_bUseOwnKey = useOwnKey; }
  BOOL UsesOwnKey() const { return m_bUseOwnKey; }
  // A frame beyond the decoded ones draws nothing.
  void DrawFrame(CDC& dc, int x, int y, int frame, BOOL transparent, COLORREF key) override;

  // The frame as a bitmap of the DC's device; with writeKey and a transparent index, that palette
  // entry of the frame becomes color for good first. Null for a frame that gives no bitmap.
  CBitmap CreateFrameBitmap(CDC& dc, int frame, GifFrameInfo* info, COLORREF color, BOOL writeKey);
  COLORREF GetBackgroundColor() const;
  // Draws the bitmap leaving out its key-coloured pixels. FALSE, drawing nothing, on a device
  // without RC_BITBLT and RC_BITMAP64.
  BOOL DrawTransparentBitmap(CDC& dc, const CBitmap& bitmap, int x, int y, COLORREF key);

  // The frame's packed DIB: BITMAPINFOHEADER, 256 colours (the table padded with black), then the
  // rows of colour indexes, bottom-up, each (width + 3) & ~3 bytes. Empty beyond the frames.
  const std::vector<BYTE>& FrameDib(int frame) const;

 private:
  struct Parser;

  // The part of the frame that the DC can show at (x, y), as CreateFrameBitmap makes it (null when
  // no part can show); at: where that part goes.
  CBitmap CreateVisibleFrameBitmap(CDC& dc, int frame, GifFrameInfo& info, COLORREF color, BOOL writeKey, int x,
                                   int y, POINT& at);

  short m_nPrevDisposal = 0;
  std::array<BYTE, 7> m_screen{};
  std::vector<BYTE> m_globalColors;      // red, green, blue triples
  std::vector<uint32_t> m_imageOffsets;  // of each image descriptor in m_data
  std::vector<uint32_t> m_controlWords;
  std::vector<std::vector<BYTE>> m_frames;
  BOOL m_bUseOwnKey = 1;
  std::vector<BYTE> m_data;  // the stored block, as loaded
};

// Objects with a GIF block get this decoder.
void InstallGifDecoderFactory();
