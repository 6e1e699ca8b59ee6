// Regions: sets of pixels in device (or window) coordinates, with GDI's combination operations.
#pragma once
#include <memory>
#include <vector>

#include "platform/drawing/gdi_types.h"

struct RegionData;

class CRgn {
 public:
  CRgn();  // not yet created: empty until one of the Create operations or CombineRgn
  ~CRgn();
  CRgn(const CRgn& other);
  CRgn& operator=(const CRgn& other);
  CRgn(CRgn&& other) noexcept;
  CRgn& operator=(CRgn&& other) noexcept;

  BOOL CreateRectRgn(int left, int top, int right, int bottom);
  BOOL CreateRectRgnIndirect(const RECT& rect);
  // The pixels that Polygon with the same points and fill mode fills (right and bottom edges left out).
  // With within, only those inside that rectangle: a polygon far larger than it costs no more.
  BOOL CreatePolygonRgn(const POINT* points, int count, int fillMode, const RECT* within = nullptr);
  // The union of a list of rectangles.
  BOOL CreateFromRects(const RECT* rects, int count);
  void SetRectRgn(int left, int top, int right, int bottom);
  void DeleteObject();
  bool IsCreated() const;

  // This region becomes a combined with b (b is not used for RGN_COPY). Returns the region kind.
  int CombineRgn(const CRgn* a, const CRgn* b, int mode);
  int CopyRgn(const CRgn* source) { return CombineRgn(source, nullptr, RGN_COPY); }
  int OffsetRgn(int dx, int dy);
  int GetRgnBox(RECT* rect) const;
  int Kind() const;  // NULLREGION, SIMPLEREGION or COMPLEXREGION
  bool IsEmpty() const { return Kind() == NULLREGION; }
  BOOL PtInRegion(int x, int y) const;
  BOOL RectInRegion(const RECT& rect) const;
  BOOL EqualRgn(const CRgn& other) const { return *this == other; }
  bool operator==(const CRgn& other) const;
  // Disjoint rectangles whose union is the region, sorted by top, then left.
  std::vector<RECT> GetRects() const;

  // For the layer itself.
  RegionData& Data() { return *m_data; }
  const RegionData& Data() const { return *m_data; }

 private:
  std::unique_ptr<RegionData> m_data;
};
