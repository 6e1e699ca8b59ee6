#include "document/jpeg_picture.h"

#include "imaging/img_lib.h"

bool DecodeJpegPicture(const std::vector<uint8_t>& jpeg, std::vector<uint8_t>& pixels, uint32_t& width,
                       uint32_t& height) {
  UINT w = 0, h = 0;
  CRgbBuffer decoded = ImgLoadJpegMemory(jpeg.data(), jpeg.size(), &w, &h);
  if (!decoded) return false;
  pixels.assign(decoded.Bytes(), decoded.Bytes() + decoded.Size());
  width = decoded.Width();
  height = decoded.Height();
  return true;
}
