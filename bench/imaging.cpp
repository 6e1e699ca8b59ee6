// The image library's hot paths on a 1920 x 1080 picture, each beside its raw baseline:
// JPEG decoding from memory against libjpeg alone, the opaque overlay and the crop against memcpy.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include <jpeglib.h>

#include "imaging/img_lib.h"
#include "support/jpeg_writer.h"

namespace {

// Sets the image library beside raw work on the same full-size RGB picture. The sample picture and
// its JPEG are each made on first use and then shared. The decoding pair reads the same JPEG
// bytes, while the overlay and the crop cover the whole picture, so that they move as many bytes
// as the memcpy does.
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr size_t kBytes = size_t{kWidth} * kHeight * 3;

const std::vector<BYTE>& Picture() {
  static const std::vector<BYTE> picture = [] {
    std::vector<BYTE> p(kBytes);
    // Column xor row xor a channel offset of 0, 85 or 170, cut to 8 bits. The pixel at column 5,
    // row 3 gives 5 ^ 3 = 6, hence the bytes 6, 83 and 172.
    for (size_t i = 0; i < p.size(); ++i) p[i] = static_cast<BYTE>((i / 3 % kWidth) ^ (i / 3 / kWidth) ^ (i % 3 * 85));
    return p;
  }();
  return picture;
}

const std::vector<BYTE>& Jpeg() {
  static const std::vector<BYTE> data = [] {
    CJpegSpec spec;
    spec.m_nWidth = kWidth;
    spec.m_nHeight = kHeight;
    // The same formula as in Picture(), so the JPEG is encoded from the same pattern.
    spec.m_sample = [](int x, int y, int c) { return static_cast<uint8_t>(x ^ y ^ (c * 85)); };
    return EncodeJpeg(spec);
  }();
  return data;
}

// libjpeg alone, decoding straight into one RGB picture: the codec's own cost.
void BM_LibjpegDecodeToRgb(benchmark::State& state) {
  const std::vector<BYTE>& data = Jpeg();
  std::vector<BYTE> pixels(kBytes);
  for (auto _ : state) {
    jpeg_decompress_struct cinfo{};
    jpeg_error_mgr err{};
    // The error manager has to be in place before jpeg_create_decompress, which may already report
    // through it. The standard one ends the program on a fatal error, so no return is checked
    // here.
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data.data(), data.size());
    jpeg_read_header(&cinfo, TRUE);
    jpeg_start_decompress(&cinfo);
    while (cinfo.output_scanline < cinfo.output_height) {
      // jpeg_read_scanlines advances output_scanline, so the row address is worked out afresh for
      // each line. Widening to size_t comes before the multiplication.
      JSAMPROW row = pixels.data() + size_t{cinfo.output_scanline} * kWidth * 3;
      jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    benchmark::DoNotOptimize(pixels.data());
  }
}
BENCHMARK(BM_LibjpegDecodeToRgb);

void BM_ImgLoadJpegMemory(benchmark::State& state) {
  const std::vector<BYTE>& data = Jpeg();
  for (auto _ : state) {
    UINT w, h;
    // The returned buffer is created and destroyed within the pass, so that cost counts here,
    // whereas the libjpeg baseline reuses one vector.
    CRgbBuffer picture = ImgLoadJpegMemory(data.data(), data.size(), &w, &h);
    benchmark::DoNotOptimize(picture.Bytes());
  }
}
BENCHMARK(BM_ImgLoadJpegMemory);

void BM_MemcpyPicture(benchmark::State& state) {
  std::vector<BYTE> dst(kBytes);
  for (auto _ : state) {
    std::memcpy(dst.data(), Picture().data(), kBytes);
    benchmark::DoNotOptimize(dst.data());
  }
}
BENCHMARK(BM_MemcpyPicture);

void BM_ImgOverlayRgbOpaque(benchmark::State& state) {
  std::vector<BYTE> dst(kBytes);
  for (auto _ : state) {
    // Equal sizes, offset 0,0 and opacity 1.0 make the overlay replace the whole destination.
    ImgOverlayRgb(dst.data(), kWidth, kHeight, Picture().data(), kWidth, kHeight, 0, 0, 1.0);
    benchmark::DoNotOptimize(dst.data());
  }
}
BENCHMARK(BM_ImgOverlayRgbOpaque);

void BM_ImgCropRgbWhole(benchmark::State& state) {
  for (auto _ : state) {
    // The crop rectangle is the whole picture, so each pass yields a full copy.
    CRgbBuffer copy = ImgCropRgb(Picture().data(), kWidth, kHeight, 0, 0, kWidth, kHeight);
    benchmark::DoNotOptimize(copy.Bytes());
  }
}
BENCHMARK(BM_ImgCropRgbWhole);

}  // namespace
