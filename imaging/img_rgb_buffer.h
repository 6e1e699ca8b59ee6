// The image library's picture: pixels of red, green, blue bytes, rows top-down without padding.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "platform/win_types.h"

// The largest pixel block the library makes; larger pictures are refused before anything is allocated.
constexpr uint64_t kImgMaxBufferBytes = 75'000'000;

// Owns one zero-filled pixel block of width x height x 3 bytes; empty when there is no picture.
class CRgbBuffer {
 public:
  CRgbBuffer() = default;

  // A zero-filled picture, or an empty buffer when the size is 0, above kImgMaxBufferBytes or cannot
  // be allocated.
  static CRgbBuffer Allocate(UINT width, UINT height) { return Make(width, height, true); }
  // The same without the zero fill, for a producer that writes every byte before anyone reads it.
  static CRgbBuffer AllocateForOverwrite(UINT width, UINT height) { return Make(width, height, false); }
  // Width x height x 3 computed without overflow.
  static uint64_t ByteCount(UINT width, UINT height) { return uint64_t{width} * height * 3; }

  bool IsEmpty() const { return !m_pBytes; }
  explicit operator bool() const { return !IsEmpty(); }
  UINT Width() const { return m_nWidth; }
  UINT Height() const { return m_nHeight; }
  size_t Size() const { return static_cast<size_t>(ByteCount(m_nWidth, m_nHeight)); }

  BYTE* Bytes() { return m_pBytes.get(); }
  const BYTE* Bytes() const { return m_pBytes.get(); }
  BYTE* Row(UINT y) { return m_pBytes.get() + size_t{y} * m_nWidth * 3; }
  const BYTE* Row(UINT y) const { return m_pBytes.get() + size_t{y} * m_nWidth * 3; }

  void Reset() { *this = CRgbBuffer(); }

 private:
  static CRgbBuffer Make(UINT width, UINT height, bool bZeroFill);

  struct FreeBytes {
    void operator()(BYTE* p) const { std::free(p); }
  };
  std::unique_ptr<BYTE, FreeBytes> m_pBytes;
  UINT m_nWidth = 0;
  UINT m_nHeight = 0;
};
