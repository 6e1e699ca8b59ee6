/*
 * Encodes a CJpegSpec into JPEG data in memory, decodes such data to three bytes per pixel, and
 * rewrites the frame size in finished data. The functions share no state and pass plain byte
 * vectors, so the result of one can be fed to another. The codec functions use libjpeg's standard
 * error manager, which ends the process on a fatal error instead of throwing, so the reference
 * decoder needs data that libjpeg can read.
 */
#include "tests/support/jpeg_writer.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <jpeglib.h>

std::vector<uint8_t> EncodeJpeg(const CJpegSpec& spec) {
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr err{};
  cinfo.err = jpeg_std_error(&err);
  jpeg_create_compress(&cinfo);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &out, &size);
  cinfo.image_width = spec.m_nWidth;
  cinfo.image_height = spec.m_nHeight;
  cinfo.input_components = spec.m_nComponents;
  // Every count other than 1 and 3 is taken as CMYK, so 4 is the only other count that fits.
  cinfo.in_color_space = spec.m_nComponents == 1 ? JCS_GRAYSCALE : spec.m_nComponents == 3 ? JCS_RGB : JCS_CMYK;
  // Needs the input colour space set above, and must come before the settings below, which it
  // would overwrite.
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, 95, TRUE);
  // The density fields reach the file only through the JFIF header, so without it they have no
  // effect.
  cinfo.write_JFIF_header = spec.m_bJfif ? TRUE : FALSE;
  cinfo.density_unit = static_cast<UINT8>(spec.m_nDensityUnit);
  cinfo.X_density = static_cast<UINT16>(spec.m_nDensityX);
  cinfo.Y_density = static_cast<UINT16>(spec.m_nDensityY);
  if (spec.m_bProgressive) jpeg_simple_progression(&cinfo);
  jpeg_start_compress(&cinfo, TRUE);
  // libjpeg takes extra markers only between the start of compression and the first row.
  for (const std::string& comment : spec.m_comments)
    jpeg_write_marker(&cinfo, JPEG_COM, reinterpret_cast<const JOCTET*>(comment.data()),
                      static_cast<unsigned>(comment.size()));
  std::vector<uint8_t> row(static_cast<size_t>(spec.m_nWidth) * spec.m_nComponents);
  for (int y = 0; y < spec.m_nHeight; ++y) {
    for (int x = 0; x < spec.m_nWidth; ++x)
      for (int c = 0; c < spec.m_nComponents; ++c) row[x * spec.m_nComponents + c] = spec.m_sample(x, y, c);
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  // The size is final only after jpeg_finish_compress. The buffer was allocated by libjpeg but
  // belongs to the caller, so it is copied and then freed here.
  std::vector<uint8_t> data(out, out + size);
  std::free(out);
  return data;
}

std::vector<uint8_t> DecodeJpegReference(const std::vector<uint8_t>& data) {
  jpeg_decompress_struct cinfo{};
  jpeg_error_mgr err{};
  cinfo.err = jpeg_std_error(&err);
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, data.data(), data.size());
  jpeg_read_header(&cinfo, TRUE);
  jpeg_start_decompress(&cinfo);
  const int components = cinfo.output_components;
  std::vector<uint8_t> pixels(size_t{cinfo.output_width} * cinfo.output_height * 3);
  std::vector<uint8_t> line(size_t{cinfo.output_width} * components);
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW rows[1] = {line.data()};
    // Worked out before the read, because jpeg_read_scanlines moves output_scanline on.
    uint8_t* out = pixels.data() + size_t{cinfo.output_scanline} * cinfo.output_width * 3;
    jpeg_read_scanlines(&cinfo, rows, 1);
    for (size_t x = 0; x < cinfo.output_width; ++x)
      for (int c = 0; c < 3; ++c) out[x * 3 + c] = line[x * components + (components == 1 ? 0 : c)];
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return pixels;
}

std::vector<uint8_t> WithFrameSize(std::vector<uint8_t> data, uint16_t width, uint16_t height) {
  // Looks for a baseline (C0) or progressive (C2) frame marker and takes the first match, so no
  // earlier segment may contain that pair of bytes. The loop bound keeps the writes up to i + 8
  // inside the data.
  for (size_t i = 0; i + 9 < data.size(); ++i) {
    if (data[i] == 0xFF && (data[i + 1] == 0xC0 || data[i + 1] == 0xC2)) {
      // Marker, length (2), precision (1), height (2), width (2).
      data[i + 5] = static_cast<uint8_t>(height >> 8);
      // Sizes are stored high byte first: a height of 300 becomes 1, 44.
      data[i + 6] = static_cast<uint8_t>(height);
      data[i + 7] = static_cast<uint8_t>(width >> 8);
      data[i + 8] = static_cast<uint8_t>(width);
      return data;
    }
  }
  throw std::runtime_error("no start-of-frame marker");
}
