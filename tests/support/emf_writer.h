// Writes enhanced metafiles record by record, from the published record layouts, for the tests of
// the metafile picture: sound pictures and damaged ones.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/win_types.h"

class CTestEmf {
 public:
  // The header: the picture's frame in hundredths of a millimetre and the reference device, its
  // size in pixels and in millimetres; handles: the size of the object table.
  CTestEmf(const RECT& frame, SIZE devicePixels, SIZE deviceMillimetres, uint16_t handles = 8);

  // Any record: its type and parameters; the size is written in front of them.
  CTestEmf& Record(uint32_t type, const std::vector<uint8_t>& params);
  CTestEmf& Ints(uint32_t type, const std::vector<int32_t>& params);

  CTestEmf& SetMapMode(int mode) { return Ints(17, {mode}); }
  CTestEmf& SetWindowExt(int cx, int cy) { return Ints(9, {cx, cy}); }
  CTestEmf& SetWindowOrg(int x, int y) { return Ints(10, {x, y}); }
  CTestEmf& SetViewportExt(int cx, int cy) { return Ints(11, {cx, cy}); }
  CTestEmf& SetViewportOrg(int x, int y) { return Ints(12, {x, y}); }
  CTestEmf& CreatePen(uint32_t handle, uint32_t style, COLORREF color) {
    return Ints(38, {int32_t(handle), int32_t(style), 1, 0, int32_t(color)});
  }
  CTestEmf& CreateBrush(uint32_t handle, uint32_t style, COLORREF color) {
    return Ints(39, {int32_t(handle), int32_t(style), int32_t(color), 0});
  }
  CTestEmf& SelectObject(uint32_t handle) { return Ints(37, {int32_t(handle)}); }
  CTestEmf& Rectangle(const RECT& r) { return Ints(43, {r.left, r.top, r.right, r.bottom}); }
  // Polygon (3), polyline (4) with 32-bit points; their 16-bit forms 86 and 87.
  CTestEmf& Poly(uint32_t type, const std::vector<POINT>& points);
  // Poly-polygon (8) or poly-polyline (7) with 32-bit points, 91 and 90 with 16-bit ones.
  CTestEmf& PolyPoly(uint32_t type, const std::vector<std::vector<POINT>>& shapes);
  // A 24-bit bottom-up DIB of w x h pixels (rows top-down in colors) stretched to the destination.
  CTestEmf& StretchDIBits(const RECT& dest, int w, int h, const std::vector<COLORREF>& colors);
  CTestEmf& Eof() { return Ints(14, {0, 16, 20}); }

  // The records, with the header's size and record count filled in; overrides damage the header.
  std::vector<uint8_t> Bits() const;
  std::optional<uint32_t> signature;
  std::optional<uint32_t> declaredBytes;

 private:
  std::vector<uint8_t> m_bits;
  uint32_t m_records = 1;
};
