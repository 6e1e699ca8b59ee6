// A memory DC over a colour bitmap, with pixel queries for the drawing tests.
#pragma once
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/drawing/dc.h"

inline void PrintTo(const RECT& r, std::ostream* os) {
  *os << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}
inline void PrintTo(const POINT& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 255, 0);

struct Canvas {
  CDC dc;
  CBitmap bitmap;
  CDC reader;  // device pixels whatever dc's origin and clip
  int width, height;

  Canvas(int w, int h, COLORREF background = kWhite) : width(w), height(h) {
    EXPECT_TRUE(dc.CreateCompatibleDC(nullptr));
    CScreenDC screen;  // a colour bitmap: a memory DC would make a monochrome one
    EXPECT_TRUE(bitmap.CreateCompatibleBitmap(&screen, w, h));
    dc.SelectObject(bitmap);
    reader.CreateCompatibleDC(nullptr);
    reader.SelectObject(bitmap);
    Clear(background);
  }
  void Clear(COLORREF c) { dc.FillSolidRect({0, 0, width, height}, c); }
  COLORREF At(int x, int y) const { return reader.GetPixel(x, y); }
  std::vector<COLORREF> Pixels() const {
    std::vector<COLORREF> all;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) all.push_back(At(x, y));
    return all;
  }
  // The pixels of one colour as rows of '#' and '.', for readable failures.
  std::vector<std::string> Rows(COLORREF c) const {
    std::vector<std::string> rows;
    for (int y = 0; y < height; ++y) {
      std::string row;
      for (int x = 0; x < width; ++x) row += At(x, y) == c ? '#' : '.';
      rows.push_back(row);
    }
    return rows;
  }
  // The bounding box of every pixel that differs from the background colour.
  RECT Ink(COLORREF background = kWhite) const {
    RECT box{width, height, 0, 0};
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        if (At(x, y) != background) {
          box.left = std::min<LONG>(box.left, x);
          box.top = std::min<LONG>(box.top, y);
          box.right = std::max<LONG>(box.right, x + 1);
          box.bottom = std::max<LONG>(box.bottom, y + 1);
        }
    return box;
  }
};
