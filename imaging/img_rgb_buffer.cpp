#include "imaging/img_rgb_buffer.h"

CRgbBuffer CRgbBuffer::Make(UINT width, UINT height, bool bZeroFill) {
  CRgbBuffer buffer;
  const uint64_t bytes = ByteCount(width, height);
  if (bytes == 0 || bytes > kImgMaxBufferBytes) return buffer;
  // calloc: large blocks come zeroed from the system without a separate fill.
  void* p = bZeroFill ? std::calloc(static_cast<size_t>(bytes), 1) : std::malloc(static_cast<size_t>(bytes));
  buffer.m_pBytes.reset(static_cast<BYTE*>(p));
  if (buffer.m_pBytes) {
    buffer.m_nWidth = width;
    buffer.m_nHeight = height;
  }
  return buffer;
}
