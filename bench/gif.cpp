// GIF decoding and frame drawing: loading many frames costs per frame what loading a few does,
// and drawing a transparent frame against a plain BitBlt of its size.
#include <benchmark/benchmark.h>

#include "objects/gif_decoder.h"
#include "platform/drawing/dc.h"
#include "support/gif_writer.h"

namespace {

constexpr uint16_t kWidth = 320, kHeight = 240;

std::vector<uint8_t> FramePixels(int frame) {
  std::vector<uint8_t> pixels(size_t(kWidth) * kHeight);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = uint8_t(((i % kWidth) / 8 + (i / kWidth) / 8 + frame) & 15);
  return pixels;
}

std::vector<uint8_t> GifOf(int frames) {
  std::vector<uint8_t> colors;
  for (int i = 0; i < 16; ++i) colors.insert(colors.end(), {uint8_t(i * 16), uint8_t(255 - i * 16), uint8_t(i * 8)});
  CTestGif gif(kWidth, kHeight, colors);
  for (int f = 0; f < frames; ++f) {
    TestGifImage image;
    image.width = kWidth;
    image.height = kHeight;
    image.minCodeSize = 4;
    image.pixels = FramePixels(f);
    gif.Control(1, 10, 0).Image(image);
  }
  return gif.Trailer().Block();
}

// Per frame: the items processed are frames.
void BM_LoadGif(benchmark::State& state) {
  const int frames = int(state.range(0));
  const std::vector<uint8_t> block = GifOf(frames);
  for (auto _ : state) {
    CGifDecoder gif;
    benchmark::DoNotOptimize(gif.LoadFromMemory(block.data(), block.size()));
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * frames);
}
BENCHMARK(BM_LoadGif)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);

struct Surface {
  CDC dc;
  CBitmap bitmap;
  Surface() {
    dc.CreateCompatibleDC(nullptr);
    CScreenDC screen;  // a colour bitmap: a memory DC would make a monochrome one
    bitmap.CreateCompatibleBitmap(&screen, kWidth, kHeight);
    dc.SelectObject(bitmap);
  }
};

void BM_BitBltOfAFrame(benchmark::State& state) {
  Surface from, to;
  for (auto _ : state) {
    to.dc.BitBlt(0, 0, kWidth, kHeight, &from.dc, 0, 0, SRCCOPY);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_BitBltOfAFrame);

void BM_DrawTransparentFrame(benchmark::State& state) {
  const std::vector<uint8_t> block = GifOf(1);
  CGifDecoder gif;
  gif.LoadFromMemory(block.data(), block.size());
  Surface to;
  for (auto _ : state) {
    gif.DrawFrame(to.dc, 0, 0, 0, TRUE, 0);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DrawTransparentFrame);

}  // namespace
