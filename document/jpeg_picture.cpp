#include "document/jpeg_picture.h"

#include "document/record_reading.h"
#include "imaging/img_lib.h"
#include "platform/archive.h"

namespace {

// The size in the first start-of-frame marker, walking the markers from the start of the data; 0
// when none is found before the scan data.
uint64_t FrameBytes(const std::vector<uint8_t>& jpeg) {
  size_t at = 2;
  if (jpeg.size() < 4 || jpeg[0] != 0xFF || jpeg[1] != 0xD8) return 0;
  while (at + 4 <= jpeg.size()) {
    if (jpeg[at] != 0xFF) return 0;
    const uint8_t marker = jpeg[at + 1];
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {  // no length
      at += 2;
      continue;
    }
    if (marker == 0xDA || marker == 0xD9) return 0;  // the scan or the end before any frame
    const size_t length = size_t{jpeg[at + 2]} << 8 | jpeg[at + 3];
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame && length >= 7 && at + 9 <= jpeg.size()) {
      const uint64_t height = uint64_t{jpeg[at + 5]} << 8 | jpeg[at + 6];
      const uint64_t width = uint64_t{jpeg[at + 7]} << 8 | jpeg[at + 8];
      return width * height * 3;
    }
    at += 2 + length;
  }
  return 0;
}

}  // namespace

bool DecodeJpegPicture(CArchive& ar, const std::vector<uint8_t>& jpeg, std::vector<uint8_t>& pixels,
                       uint32_t& width, uint32_t& height) {
  // What the header claims is charged before the decoder allocates it; the rest after decoding.
  const uint64_t claimed = FrameBytes(jpeg);
  ChargePictureBytes(ar, claimed);
  UINT w = 0, h = 0;
  CRgbBuffer decoded = ImgLoadJpegMemory(jpeg.data(), jpeg.size(), &w, &h);
  if (!decoded) {
    ar.m_nPictureBytesLeft += claimed;
    return false;
  }
  const uint64_t bytes = decoded.Size();
  if (bytes > claimed)
    ChargePictureBytes(ar, bytes - claimed);
  else
    ar.m_nPictureBytesLeft += claimed - bytes;
  pixels.assign(decoded.Bytes(), decoded.Bytes() + decoded.Size());
  width = decoded.Width();
  height = decoded.Height();
  return true;
}
