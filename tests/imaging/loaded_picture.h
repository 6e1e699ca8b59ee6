// What a loader gave: the picture, the width and height out and the code it recorded.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "imaging/img_lib.h"

struct CLoaded {
  CRgbBuffer m_picture;
  UINT m_nWidth = 99;
  UINT m_nHeight = 99;
  int m_nCode = -1;

  std::vector<uint8_t> Pixels() const { return {m_picture.Bytes(), m_picture.Bytes() + m_picture.Size()}; }
};

// A successful load of a picture of that size, reported alike by the out values and the buffer.
inline void ExpectLoaded(const CLoaded& r, UINT width, UINT height) {
  EXPECT_EQ(r.m_nCode, IMG_OK);
  ASSERT_TRUE(r.m_picture);
  EXPECT_EQ(r.m_nWidth, width);
  EXPECT_EQ(r.m_nHeight, height);
  EXPECT_EQ(r.m_picture.Width(), width);
  EXPECT_EQ(r.m_picture.Height(), height);
}
