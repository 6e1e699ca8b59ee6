// A Windows cursor file of one 32 x 32 picture of 32 bits in one colour, every pixel shown.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/win_types.h"

inline std::vector<uint8_t> SolidCursorFile(uint32_t argb, POINT hotSpot) {
  std::vector<uint8_t> out;
  auto put16 = [&](uint32_t v) {
    out.push_back(v & 0xFF);
    out.push_back((v >> 8) & 0xFF);
  };
  auto put32 = [&](uint32_t v) {
    put16(v & 0xFFFF);
    put16(v >> 16);
  };
  constexpr uint32_t kSide = 32;
  constexpr uint32_t kImageBytes = 40 + kSide * kSide * 4 + kSide * 4;
  put16(0);
  put16(2);  // a cursor file
  put16(1);
  out.push_back(kSide);
  out.push_back(kSide);
  put16(0);
  put16(hotSpot.x);
  put16(hotSpot.y);
  put32(kImageBytes);
  put32(6 + 16);
  // The bitmap: header (height counts the colour and the mask rows), colour rows, mask rows.
  put32(40);
  put32(kSide);
  put32(kSide * 2);
  put16(1);
  put16(32);
  for (int i = 0; i < 6; ++i) put32(0);
  for (uint32_t i = 0; i < kSide * kSide; ++i) put32(argb);
  for (uint32_t i = 0; i < kSide; ++i) put32(0);
  return out;
}
