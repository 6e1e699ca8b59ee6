// The picture of a Metafile object: its enhanced-metafile records played onto the drawing layer,
// the picture's frame mapped onto the rectangle it is drawn into. Played are the records that
// converted pictures hold: mapping modes, origins and extents, saved states, solid and null pens
// and brushes, lines, polygons, rectangles, ellipses and DIBs. Text, curves, paths, clipping,
// transforms and the rest are passed over; pens draw 1 pixel wide and solid.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "document/object_parts.h"

class CMMetaFile : public CMetaFilePart {
 public:
  // Null unless the bits begin with a header record of their size, and every record up to the end
  // of file record is 8 bytes or more, a multiple of 4 and inside the bits.
  static std::unique_ptr<CMMetaFile> FromBits(const std::vector<BYTE>& bits);
  // A rectangle with left and right (top and bottom) exchanged mirrors the picture.
  void Draw(CDC& dc, const RECT& rect) override;

 private:
  explicit CMMetaFile(std::vector<BYTE> bits) : m_bits(std::move(bits)) {}
  std::vector<BYTE> m_bits;  // up to the header's size
};

void InstallMetaFileFactory();
