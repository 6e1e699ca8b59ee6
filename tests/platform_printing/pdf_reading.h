// What the poppler tools read of a PDF: its page count, its text, and a page as pixels.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/win_types.h"

int PdfPageCount(const std::string& pdf);
std::string PdfText(const std::string& pdf);

// A page rasterised at some resolution, RGB.
struct PdfRaster {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;
  COLORREF At(int x, int y) const {
    const uint8_t* p = &rgb[(size_t(y) * width + x) * 3];
    return RGB(p[0], p[1], p[2]);
  }
  // The bounding box of the pixels darker than light grey, or of one colour.
  RECT Ink() const;
  RECT Box(COLORREF colour, int tolerance) const;
};
PdfRaster RasterisePdfPage(const std::string& pdf, int page, int dpi);
