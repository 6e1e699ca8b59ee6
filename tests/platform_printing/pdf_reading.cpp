/*
 * Runs the poppler command line tools on a PDF and turns what they give back into values a test
 * can compare. Count and text come from the tools' output, while a page goes through a temporary
 * PPM file into memory, where the box functions search its pixels.
 */
#include "pdf_reading.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/test_process.h"

int PdfPageCount(const std::string& pdf) {
  std::string info = RunTool({"pdfinfo", pdf}, {});
  size_t at = info.find("Pages:");
  // Skips the 6 characters of "Pages:"; atoi then passes over the blanks before the number. -1
  // means the line was not found.
  return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + 6);
}

std::string PdfText(const std::string& pdf) { return RunTool({"pdftotext", "-layout", pdf, "-"}, {}); }

PdfRaster RasterisePdfPage(const std::string& pdf, int page, int dpi) {
  std::string prefix = pdf + ".raster";
  std::string p = std::to_string(page);
  // With -singlefile the output is named prefix.ppm, without a page number.
  RunTool({"pdftoppm", "-r", std::to_string(dpi), "-f", p, "-l", p, "-singlefile", pdf, prefix}, {});
  PdfRaster raster;
  std::ifstream in(prefix + ".ppm", std::ios::binary);
  std::string magic;
  int maxValue = 0;
  in >> magic >> raster.width >> raster.height >> maxValue;
  // Takes the single whitespace byte that ends the PPM header; otherwise every colour value would
  // be one byte off.
  in.get();
  // A missing file leaves magic empty and ends here too, so callers recognise failure by a width
  // of 0.
  if (magic != "P6" || maxValue != 255) return PdfRaster{};
  raster.rgb.resize(size_t(raster.width) * raster.height * 3);
  in.read(reinterpret_cast<char*>(raster.rgb.data()), std::streamsize(raster.rgb.size()));
  std::remove((prefix + ".ppm").c_str());
  return raster;
}

namespace {

template <typename Match>
RECT BoxOf(const PdfRaster& r, Match match) {
  // Starts crossed, so the first match sets all four edges, and right stays 0 if nothing matches.
  // Right and bottom are exclusive: a lone pixel at (3, 4) gives {3, 4, 4, 5}.
  RECT box{r.width, r.height, 0, 0};
  for (int y = 0; y < r.height; ++y)
    for (int x = 0; x < r.width; ++x)
      if (match(r.At(x, y))) {
        box.left = std::min<LONG>(box.left, x);
        box.top = std::min<LONG>(box.top, y);
        box.right = std::max<LONG>(box.right, x + 1);
        box.bottom = std::max<LONG>(box.bottom, y + 1);
      }
  return box;
}

}  // namespace

RECT PdfRaster::Ink() const {
  return BoxOf(*this, [](COLORREF c) { return GetRValue(c) < 160 && GetGValue(c) < 160 && GetBValue(c) < 160; });
}

// Each channel is compared by itself: RGB(220, 0, 0) with tolerance 40 accepts red from 180 up,
// and green and blue up to 40.
RECT PdfRaster::Box(COLORREF colour, int tolerance) const {
  return BoxOf(*this, [&](COLORREF c) {
    return std::abs(int(GetRValue(c)) - int(GetRValue(colour))) <= tolerance &&
           std::abs(int(GetGValue(c)) - int(GetGValue(colour))) <= tolerance &&
           std::abs(int(GetBValue(c)) - int(GetBValue(colour))) <= tolerance;
  });
}
