// Pages written by the test document writer, read back by the page manager's own reader, and
// composed through CPageManager::Draw into a memory DC with a window origin.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "document/page_manager.h"
#include "platform/drawing/dc.h"
#include "tests/support/object_record_writer.h"
#include "tests/support/standalone_copy.h"

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kPageColour = RGB(10, 20, 30);

inline void PrintTo(const RECT& r, std::ostream* os) {
  *os << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}

// One page of the colour holding the objects, read as a document of the version.
class TestPages {
 public:
  explicit TestPages(const std::vector<TestObject>& objects, int version = 29, COLORREF colour = kPageColour);
  CPageManager& Manager() { return *m_manager; }
  CPage& Page() { return *m_manager->GetCurrentPage(); }
  CPageObject& Object(size_t i) { return *Page().m_objects.at(i); }

 private:
  CTestFolder m_folder;
  std::unique_ptr<CPageManager> m_manager;
};

// A memory DC over a bitmap of w x h whose logical origin is at origin, filled with the page colour.
struct PageCanvas {
  CDC dc;
  CBitmap bitmap;
  CDC reader;  // device pixels, whatever dc's origin and clip
  int width, height;
  POINT origin;

  PageCanvas(int w, int h, POINT org = {0, 0}, COLORREF colour = kPageColour);
  void Compose(CPageManager& manager);
  // Logical coordinates: the page's.
  COLORREF At(int x, int y) const { return reader.GetPixel(x - origin.x, y - origin.y); }
  // The page-coordinate box of every pixel that differs from the colour.
  RECT Ink(COLORREF background = kPageColour) const;
  // The page-coordinate box of the pixels of one colour.
  RECT InkOf(COLORREF colour) const;
};

// An object of the type at the rectangle with plain defaults.
TestObject MakeObject(int type, RECT rect);
// A picture of w x h from a row-major list of colours.
TestObjectPicture PictureOf(int w, int h, const std::vector<COLORREF>& pixels);
TestObjectPicture SolidPicture(int w, int h, COLORREF colour);
