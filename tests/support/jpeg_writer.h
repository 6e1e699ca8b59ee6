// JPEG fixtures encoded through libjpeg, and libjpeg's own decoding of them for comparison.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct CJpegSpec {
  int m_nWidth = 16;
  int m_nHeight = 8;
  int m_nComponents = 3;  // 1 grey, 3 RGB, 4 CMYK
  // Sample c of pixel (x, y).
  std::function<uint8_t(int x, int y, int c)> m_sample = [](int x, int y, int c) {
    return static_cast<uint8_t>((x * 16 + y * 8 + c * 80) & 0xFF);
  };
  std::vector<std::string> m_comments;  // written as comment markers, in order
  bool m_bJfif = true;
  int m_nDensityUnit = 0;
  int m_nDensityX = 1;
  int m_nDensityY = 1;
  bool m_bProgressive = false;
};

std::vector<uint8_t> EncodeJpeg(const CJpegSpec& spec);

// Rows top-down of 3 bytes per pixel as libjpeg decodes the data to RGB (grey spread to three).
std::vector<uint8_t> DecodeJpegReference(const std::vector<uint8_t>& data);

// The data with the frame size of its start-of-frame marker replaced.
std::vector<uint8_t> WithFrameSize(std::vector<uint8_t> data, uint16_t width, uint16_t height);
