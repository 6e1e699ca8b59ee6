// Regions that shape the main window (and clip video windows): from a byte mask with a key value
// and a tolerance, and from a polygon including its outline.
#pragma once
#include <cstddef>
#include <optional>

#include "platform/drawing/region.h"

// The pixels whose first byte differs from key by more than tolerance, in mask coordinates. The
// mask is width x height pixels of bytesPerPixel bytes, rows without gaps. None for a missing
// mask, a side below 1, or a mask whose byteCount does not cover all its pixels.
std::optional<CRgn> CreateRegionFromMask(const BYTE* mask, size_t byteCount, int width, int height,
                                         int bytesPerPixel, int key, int tolerance);

// The polygon (alternate fill) with its outline from the first point to the last, within clip (the
// window's rectangle: what lies outside cannot show); none for no points. A polygon whose box
// within clip would need a work mask above the cap gets no outline.
std::optional<CRgn> CreatePolygonRegion(const POINT* points, int count, const RECT& clip);

// The largest work mask, in bytes, that CreatePolygonRegion traces an outline into.
constexpr uint64_t kMaxOutlineMaskBytes = uint64_t{1} << 26;
