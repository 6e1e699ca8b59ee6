// A 1024 x 768 page of 1,000 objects (rectangles, lines, circles, keyed and blended 32 x 32
// pictures) composed through the page manager, against memcpy of the page's bytes; and turning a
// 1024 x 768 picture by 30 degrees against resizing it to the same size.
#include <benchmark/benchmark.h>

#include <vector>

#include "memcpy_baseline.h"
#include "document/page_manager.h"
#include "document/page_object_types.h"
#include "imaging/img_lib.h"
#include "platform/drawing/dc.h"

namespace {

// Composes a page of generated objects through the page manager, and separately times turning and
// resizing one large picture. Everything is derived from indices, so each run draws the same
// content. Objects take their kind from i % 5, which gives 200 of each kind among the 1,000, and
// the pictures get their bytes from a fixed pattern. The page must be filled and made current,
// with the page size set, before the drawing loop.
CPicture Pattern(int w, int h) {
  CPicture p(size_t(w) * h * 3);
  for (size_t i = 0; i < p.size(); ++i) p[i] = static_cast<BYTE>((i * 7) ^ (i >> 5));
  return p;
}

std::unique_ptr<CPageObject> MakeObject(int i) {
  auto o = std::make_unique<CPageObject>();
  // Scatters the objects while keeping them on the surface: i = 100 gives x = 3700 % 984 = 748 and
  // y = 5300 % 728 = 204. The largest x is 983, so the right edge is at most 1015 of 1024; the
  // bottom edge is at most 759 of 768.
  const int x = (i * 37) % (kSurfaceWidth - 40), y = (i * 53) % (kSurfaceHeight - 40);
  o->m_rect = RECT{x, y, x + 32, y + 32};
  o->m_clrColor1 = RGB(i % 256, 255 - i % 256, 128);
  o->m_clrColor2 = RGB(0, 0, 0);
  switch (i % 5) {
    case 0: o->m_nType = OBJ_RECTANGLE; break;
    case 1: o->m_nType = OBJ_LINE; break;
    case 2: o->m_nType = OBJ_CIRCLE; break;
    // Takes the remainders 3 and 4, so two objects in five are pictures.
    default:
      o->m_nType = OBJ_BITMAP;
      o->m_bStretch = 0;
      o->m_pImage = Pattern(32, 32);
      // Must agree with the Pattern call above: 32 * 32 * 3 = 3072 bytes.
      o->m_cxImage = o->m_cyImage = 32;
      if (i % 5 == 3) {
        o->m_nOption1 = 1;  // keyed
        // Replaces the colour set before the switch with the picture's own first pixel, bytes 0, 7
        // and 14, so the key does occur in the picture.
        o->m_clrColor1 = RGB(o->m_pImage[0], o->m_pImage[1], o->m_pImage[2]);
      } else {
        o->m_nOption4 = 1;  // blended through its mask
        o->m_pImage3 = Pattern(32, 32);
        o->m_cxImage3 = o->m_cyImage3 = 32;
        o->m_dOpacity = 0.6;
      }
      break;
  }
  return o;
}

void BM_DrawPageOfObjects(benchmark::State& state) {
  CPageManager pages("");
  pages.m_pPages.push_back(std::make_unique<CPage>());
  CPage& page = *pages.m_pPages.back();
  for (int i = 0; i < 1000; ++i) page.m_objects.push_back(MakeObject(i));
  // A plain pointer; m_pPages owns the page. It would stay valid if the vector grew, because the
  // page itself is held by unique_ptr.
  pages.m_pCurrentPage = &page;
  pages.m_cxPage = kSurfaceWidth;
  pages.m_cyPage = kSurfaceHeight;
  CDC dc;
  CBitmap bitmap;
  dc.CreateCompatibleDC(nullptr);
  CScreenDC screen;  // a colour bitmap: a memory DC would make a monochrome one
  bitmap.CreateCompatibleBitmap(&screen, kSurfaceWidth, kSurfaceHeight);
  dc.SelectObject(bitmap);
  for (auto _ : state) {
    // Clears the previous pass first. Without it the blended pictures would build up over their
    // own earlier results. The fill is part of the measured time.
    dc.FillSolidRect({0, 0, kSurfaceWidth, kSurfaceHeight}, page.m_clrBackground);
    pages.Draw(&dc, nullptr, TRUE);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kSurfaceBytes));
}
BENCHMARK(BM_DrawPageOfObjects);

constexpr int kPictureWidth = 1024, kPictureHeight = 768;

void BM_RotateImage30(benchmark::State& state) {
  const CPicture source = Pattern(kPictureWidth, kPictureHeight);
  CPicture turned(source.size()), mask(source.size());
  for (auto _ : state) {
    // Source and result have the same size and both turn about their centre, 512,384. The mask is
    // an output too, and is as large as the picture.
    CPageObject::RotateImage(turned.data(), mask.data(), kPictureWidth, kPictureHeight, kPictureWidth / 2,
                             kPictureHeight / 2, source.data(), nullptr, kPictureWidth, kPictureHeight,
                             kPictureWidth / 2, kPictureHeight / 2, 30);
    benchmark::DoNotOptimize(turned.data());
  }
}
BENCHMARK(BM_RotateImage30);

void BM_ResizeRgbBaseline(benchmark::State& state) {
  const CPicture source = Pattern(kPictureWidth, kPictureHeight);
  CPicture resized(source.size());
  for (auto _ : state) {
    ImgResizeRgb(source.data(), kPictureWidth, kPictureHeight, resized.data(), kPictureWidth, kPictureHeight);
    benchmark::DoNotOptimize(resized.data());
  }
}
BENCHMARK(BM_ResizeRgbBaseline);

}  // namespace
