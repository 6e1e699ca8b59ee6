// The pictures block of an object record: three pictures in the plain or tagged form, the
// offsets, and the saved mask.
#include <algorithm>
#include <cstring>

#include "document/page_object.h"
#include "document/jpeg_picture.h"
#include "document/page_object_types.h"
#include "document/record_reading.h"
#include "document/zlib_block.h"
#include "platform/archive.h"

namespace {

constexpr uint32_t kTaggedWidth = 600000;

// w x h x 3, computed in 64 bits (each side is below 2^32, so it cannot wrap), refused above the
// limit.
size_t PictureBytes(uint32_t cx, uint32_t cy) {
  uint64_t bytes = uint64_t{cx} * cy * 3;
  if (bytes > kMaxStoredPictureBytes) RefuseDocument("ERROR 0: This file cannot be loaded!");
  return static_cast<size_t>(bytes);
}

// Room for the pixels of a w x h picture: always w x h x 3 bytes, zero-filled, taken from the
// document's picture budget.
CPicture MakePicture(CArchive& ar, uint32_t cx, uint32_t cy) {
  const size_t bytes = PictureBytes(cx, cy);
  ChargePictureBytes(ar, bytes);
  return CPicture(bytes, 0);
}

// w x h x 3 pixel bytes as stored; the archive must hold them before the room is made.
CPicture ReadRawPicture(CArchive& ar, uint32_t cx, uint32_t cy) {
  ar.Require(PictureBytes(cx, cy));
  CPicture picture = MakePicture(ar, cx, cy);
  ar.Read(picture.data(), picture.size());
  return picture;
}

// Data of another size than the picture fills it from the start: a shorter run leaves zeros, a
// longer one is cut at the picture's end.
CPicture FillPicture(CArchive& ar, const std::vector<BYTE>& data, uint32_t cx, uint32_t cy) {
  CPicture picture = MakePicture(ar, cx, cy);
  if (!data.empty() && !picture.empty()) std::memcpy(picture.data(), data.data(), std::min(data.size(), picture.size()));
  return picture;
}

}  // namespace

void CPageObject::SerializeImages(CArchive& ar) {
  const int v = ar.m_nDocVersion;
  m_nOption1 = ar.ReadInt();
  m_nOption2 = ar.ReadInt();
  m_nOption3 = ar.ReadInt();
  m_clrColor1 = ar.ReadU32();
  m_clrColor2 = ar.ReadU32();
  m_clrColor3 = ar.ReadU32();
  ReadPicture(m_pImage, m_cxImage, m_cyImage, ar);
  ReadPicture(m_pImage2, m_cxImage2, m_cyImage2, ar);
  ReadPicture(m_pImage3, m_cxImage3, m_cyImage3, ar);

  // Old video masks held one byte per pixel; every pixel takes 255 minus it in all three bytes.
  if (v < 23 && m_nType == OBJ_VIDEO && !m_pImage3.empty()) {
    size_t pixels = m_pImage3.size() / 3;
    CPicture expanded(m_pImage3.size());
    for (size_t i = 0; i < pixels; ++i)
      std::memset(&expanded[i * 3], 255 - m_pImage3[i], 3);
    m_pImage3 = std::move(expanded);
  }

  m_nImage2X = ar.ReadInt();
  m_nImage2Y = ar.ReadInt();
  m_nImage3X = ar.ReadInt();
  m_nImage3Y = ar.ReadInt();
  for (int i = 0; i < 3; ++i) ar.ReadString();
  for (int i = 0; i < 6; ++i) ar.ReadU32();

  if (v > 20) {
    if (ar.ReadU32()) {
      CPicture().swap(m_pImage4);
      m_cxImage4 = ar.ReadInt();
      m_cyImage4 = ar.ReadInt();
      ReadTaggedImage(m_pImage4, m_cxImage4, m_cyImage4, ar);
    }
  } else if (m_nType == OBJ_BITMAP || m_nType == OBJ_VIDEO) {
    SaveMask();
  }
}

void CPageObject::ReadPicture(CPicture& picture, int& cx, int& cy, CArchive& ar) {
  if (!ar.ReadU32()) return;
  CPicture().swap(picture);
  cx = cy = 0;
  uint32_t w = ar.ReadU32();
  const bool tagged = w == kTaggedWidth;
  if (tagged) w = ar.ReadU32();
  uint32_t h = ar.ReadU32();
  cx = static_cast<int>(w);
  cy = static_cast<int>(h);
  if (tagged) {
    ReadTaggedImage(picture, cx, cy, ar);
    return;
  }
  picture = ReadRawPicture(ar, w, h);
}

void CPageObject::ReadTaggedImage(CPicture& picture, int& cx, int& cy, CArchive& ar) {
  const uint32_t w = static_cast<uint32_t>(cx);
  const uint32_t h = static_cast<uint32_t>(cy);
  switch (ar.ReadU32()) {
    case 0: {
      uint32_t unpacked = ar.ReadU32();
      if (unpacked > kMaxStoredPictureBytes) RefuseDocument("This file is corrupted");
      uint32_t packed = ar.ReadU32();
      // The picture's room is taken first: data beyond it is inflated only to be cut off.
      PictureBytes(w, h);
      std::vector<BYTE> data;
      if (packed == 0) {
        data = ar.ReadBytes(unpacked);
      } else {
        if (!InflateFromArchive(ar, packed, unpacked, data)) RefuseDocument("Uncompress failed");
      }
      picture = FillPicture(ar, data, w, h);
      return;
    }
    case 1: {
      uint32_t n = ar.ReadU32();
      if (n > kMaxStoredPictureBytes) RefuseDocument("This file is corrupted");
      if (n == 0) {
        picture = ReadRawPicture(ar, w, h);
        return;
      }
      std::vector<BYTE> jpeg = ar.ReadBytes(n);
      uint32_t jw = 0, jh = 0;
      if (!DecodeJpegPicture(ar, jpeg, picture, jw, jh)) {
        cx = cy = 0;  // no picture: nothing may take the stored size for pixels
        return;
      }
      cx = static_cast<int>(jw);
      cy = static_cast<int>(jh);
      return;
    }
    case 2:
      picture = ReadRawPicture(ar, w, h);
      return;
    default:
      RefuseDocument("Error 1001: Corrupted file");
  }
}
