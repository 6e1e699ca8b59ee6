// JPEG files and JPEG data in memory decoded through libjpeg into RGB pictures.
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>

#include "imaging/img_file.h"
#include "imaging/img_lib.h"
#include "imaging/img_result.h"

namespace {

constexpr unsigned kCommentMarker = JPEG_COM;
constexpr unsigned kMaxCommentLength = 0xFFFF;

struct CJpegErrorManager {
  jpeg_error_mgr m_pub;  // first, so that libjpeg's pointer to it is a pointer to the whole
  std::jmp_buf m_jump;
};

// The debugger output stand-in: libjpeg's texts go to the standard error stream, one per line.
void WriteDebugOutput(const char* pszText) { std::fprintf(stderr, "%s\n", pszText); }

void ImgJpegOutputMessage(j_common_ptr cinfo) {
  char text[JMSG_LENGTH_MAX];
  cinfo->err->format_message(cinfo, text);
  WriteDebugOutput(text);
}

[[noreturn]] void ImgJpegErrorExit(j_common_ptr cinfo) {
  ImgJpegOutputMessage(cinfo);
  std::longjmp(reinterpret_cast<CJpegErrorManager*>(cinfo->err)->m_jump, 1);
}

void StoreHeaderFacts(const jpeg_decompress_struct& cinfo, CImgThreadState* state) {
  for (jpeg_saved_marker_ptr marker = cinfo.marker_list; marker; marker = marker->next) {
    if (marker->marker != kCommentMarker) continue;
    const void* zero = std::memchr(marker->data, 0, marker->data_length);
    const size_t length = zero ? static_cast<const JOCTET*>(zero) - marker->data : marker->data_length;
    state->m_comments.emplace_back(reinterpret_cast<const char*>(marker->data), length);
  }
  state->m_nDensityX = cinfo.X_density;
  state->m_nDensityY = cinfo.Y_density;
  state->m_nDensityUnit = cinfo.density_unit;
}

void SpreadGrey(const JSAMPLE* samples, UINT width, BYTE* row) {
  for (UINT x = 0; x < width; ++x, row += 3) row[0] = row[1] = row[2] = samples[x];
}

// The libjpeg part of a decode. Errors inside libjpeg jump back here, so no object with a destructor
// lives in this frame while libjpeg runs; the caller owns and releases everything.
int DecodeJpeg(jpeg_decompress_struct* cinfo, CJpegErrorManager* err, FILE* pFile, const BYTE* pData,
               size_t nSize, CImgThreadState* state, CRgbBuffer* picture, UINT* pnWidth, UINT* pnHeight) {
  cinfo->err = jpeg_std_error(&err->m_pub);
  err->m_pub.error_exit = ImgJpegErrorExit;
  err->m_pub.output_message = ImgJpegOutputMessage;
  if (setjmp(err->m_jump)) return IMG_ERR_JPEG;

  jpeg_create_decompress(cinfo);
  if (pFile)
    jpeg_stdio_src(cinfo, pFile);
  else
    jpeg_mem_src(cinfo, pData, static_cast<unsigned long>(nSize));
  jpeg_save_markers(cinfo, kCommentMarker, kMaxCommentLength);
  jpeg_read_header(cinfo, TRUE);
  StoreHeaderFacts(*cinfo, state);

  // The size is known before the decoder allocates its own buffers: refuse a picture too large.
  jpeg_calc_output_dimensions(cinfo);
  // Grey and colour decodes write every row; others leave the picture black.
  const bool bWritesEveryRow = cinfo->output_components == 1 || cinfo->output_components == 3;
  *picture = bWritesEveryRow ? CRgbBuffer::AllocateForOverwrite(cinfo->output_width, cinfo->output_height)
                             : CRgbBuffer::Allocate(cinfo->output_width, cinfo->output_height);
  if (!*picture) return IMG_ERR_MEMORY;
  jpeg_start_decompress(cinfo);
  *pnWidth = cinfo->output_width;
  *pnHeight = cinfo->output_height;

  // Three components decode straight into the picture; others go through one row of samples.
  const UINT width = cinfo->output_width;
  const int components = cinfo->output_components;
  JSAMPARRAY line = components == 3 ? nullptr
                                    : (*cinfo->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(cinfo),
                                                                  JPOOL_IMAGE, width * components, 1);
  while (cinfo->output_scanline < cinfo->output_height) {
    if (!state->ContinueAfterProgress(cinfo->output_scanline, cinfo->output_height))
      return IMG_ERR_CANCELLED;
    BYTE* row = picture->Row(cinfo->output_scanline);
    if (components == 3) {
      jpeg_read_scanlines(cinfo, &row, 1);
    } else {
      jpeg_read_scanlines(cinfo, line, 1);
      if (components == 1) SpreadGrey(line[0], width, row);
      // Four components (CMYK, YCCK): the row stays black.
    }
  }
  jpeg_finish_decompress(cinfo);
  return IMG_OK;
}

struct CDecompressGuard {
  jpeg_decompress_struct* m_pInfo;
  ~CDecompressGuard() { jpeg_destroy_decompress(m_pInfo); }
};

}  // namespace

CRgbBuffer CImgResult::LoadJpeg(FILE* pFile, const BYTE* pData, size_t nSize, UINT* pnWidth,
                                UINT* pnHeight) {
  CImgThreadState* state = CImgTlsSlot::GetThreadState();
  jpeg_decompress_struct cinfo{};
  CJpegErrorManager err{};
  CRgbBuffer picture;
  {
    CDecompressGuard guard{&cinfo};
    m_nCode = DecodeJpeg(&cinfo, &err, pFile, pData, nSize, state, &picture, pnWidth, pnHeight);
  }
  if (m_nCode != IMG_OK) picture.Reset();
  return picture;
}

CRgbBuffer CImgResult::LoadJpegFile(const char* pszPath, UINT* pnWidth, UINT* pnHeight) {
  m_nCode = IMG_OK;
  if (!pszPath || !pnWidth || !pnHeight) {
    m_nCode = IMG_ERR_ARGUMENT;
    return {};
  }
  CImgTlsSlot::GetThreadState()->m_comments.clear();
  *pnWidth = *pnHeight = 0;
  CImgFile file = OpenImageFile(pszPath);
  if (!file) {
    m_nCode = IMG_ERR_OPEN;
    return {};
  }
  return LoadJpeg(file.get(), nullptr, 0, pnWidth, pnHeight);
}

CRgbBuffer CImgResult::LoadJpegMemory(const BYTE* pData, size_t nSize, UINT* pnWidth, UINT* pnHeight) {
  m_nCode = IMG_OK;
  if (!pData || !pnWidth || !pnHeight) {
    m_nCode = IMG_ERR_ARGUMENT;
    return {};
  }
  CImgTlsSlot::GetThreadState()->m_comments.clear();
  *pnWidth = *pnHeight = 0;
  return LoadJpeg(nullptr, pData, nSize, pnWidth, pnHeight);
}
