/*
 * Turns test descriptions into loaded pages and measures what they draw. TestPages writes the
 * objects to bytes and has CPageManager read them, so tests work on objects in the state loading
 * leaves them. PageCanvas composes such a page into a bitmap shared by two DCs: one draws with a
 * shifted origin, the other reads device pixels. The box searches add the origin back, so results
 * compare directly with object rectangles.
 */
#include "tests/object_drawing/page_fixture.h"

#include <algorithm>

#include "platform/archive.h"
#include "support/document_writer.h"

TestPages::TestPages(const std::vector<TestObject>& objects, int version, COLORREF colour) {
  TestPageManager pm;
  TestPage page;
  page.colour = colour;
  page.objectCount = static_cast<uint32_t>(objects.size());
  page.objectRecords = WriteObjectRecords(objects, version);
  pm.pages.push_back(page);
  CArchiveWriter w;
  WritePageManagerRecord(w, pm, version);
  CArchive ar(w.m_bytes.data(), w.m_bytes.size());
  // The same version shaped the records above; a different one here would make the reader expect
  // another layout.
  ar.m_nDocVersion = version;
  m_manager = std::make_unique<CPageManager>(m_folder.Path());
  m_manager->Serialize(ar);
  // Bytes left over would mean that writer and reader disagree about the layout.
  EXPECT_TRUE(ar.AtEnd());
  EXPECT_NE(m_manager->GetCurrentPage(), nullptr);
}

PageCanvas::PageCanvas(int w, int h, POINT org, COLORREF colour) : width(w), height(h), origin(org) {
  EXPECT_TRUE(dc.CreateCompatibleDC(nullptr));
  CScreenDC screen;  // a colour bitmap: a memory DC would make a monochrome one
  EXPECT_TRUE(bitmap.CreateCompatibleBitmap(&screen, w, h));
  dc.SelectObject(bitmap);
  reader.CreateCompatibleDC(nullptr);
  reader.SelectObject(bitmap);
  reader.FillSolidRect(RECT{0, 0, w, h}, colour);
  // With an origin of (2, 4), page point (10, 10) lands on device pixel (8, 6).
  dc.SetWindowOrg(org.x, org.y);
}

void PageCanvas::Compose(CPageManager& manager) {
  manager.m_cxPage = width;
  manager.m_cyPage = height;
  manager.Draw(&dc, nullptr, FALSE);
}

namespace {

template <class Pred>
RECT BoxOf(const PageCanvas& c, Pred pred) {
  // Reversed extremes let the first matching pixel set all four edges; if left is still the
  // maximum afterwards, nothing matched and the box is empty.
  RECT box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x)
      if (pred(c.reader.GetPixel(x, y))) {
        box.left = std::min<LONG>(box.left, x + c.origin.x);
        box.top = std::min<LONG>(box.top, y + c.origin.y);
        // The far edges are exclusive, as in a RECT: one matching pixel gives a box of 1 x 1.
        box.right = std::max<LONG>(box.right, x + c.origin.x + 1);
        box.bottom = std::max<LONG>(box.bottom, y + c.origin.y + 1);
      }
  return box.left == INT32_MAX ? RECT{} : box;
}

}  // namespace

RECT PageCanvas::Ink(COLORREF background) const {
  return BoxOf(*this, [&](COLORREF p) { return p != background; });
}

RECT PageCanvas::InkOf(COLORREF colour) const {
  return BoxOf(*this, [&](COLORREF p) { return p == colour; });
}

// Stretching, percentages and scroll bars are off, so rectangles and pictures keep the sizes a
// test gives them.
TestObject MakeObject(int type, RECT rect) {
  TestObject o;
  o.type = type;
  o.rect = rect;
  o.stretch = 0;
  o.usePercent = 0;
  o.scrollBars = 0;
  return o;
}

TestObjectPicture PictureOf(int w, int h, const std::vector<COLORREF>& pixels) {
  TestObjectPicture p;
  p.form = TestObjectPicture::kPlain;
  p.cx = w;
  p.cy = h;
  for (COLORREF c : pixels) {
    p.bytes.push_back(GetRValue(c));
    p.bytes.push_back(GetGValue(c));
    p.bytes.push_back(GetBValue(c));
  }
  return p;
}

TestObjectPicture SolidPicture(int w, int h, COLORREF colour) {
  return PictureOf(w, h, std::vector<COLORREF>(size_t(w) * h, colour));
}
