/*
 * Converts single bitmap rows of each supported bit count to RGB with ConvertDibRow and compares
 * the bytes, including rows whose indexes have no palette entry and bit counts it does not handle.
 */
#include "imaging/img_dib_row.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Palette entries are blue, green, red, reserved.
const BYTE kPalette[] = {0x10, 0x20, 0x30, 0, 0xA0, 0xB0, 0xC0, 0, 0x01, 0x02, 0x03, 0};

// The output starts as 0xEE, so bytes the conversion leaves alone can be told from black ones.
std::vector<BYTE> Convert(std::vector<BYTE> row, UINT width, int bits, UINT entries = 3) {
  std::vector<BYTE> out(width * 3, 0xEE);
  ConvertDibRow(row.data(), out.data(), width, bits, kPalette, entries);
  return out;
}

}  // namespace

TEST(ConvertDibRow, PaletteFormsReadMostSignificantFirst) {
  // 1 bit, width 9: two data bytes; pixel 8 is the top bit of the second byte.
  EXPECT_EQ(Convert({0x80, 0x80}, 9, 1),
            (std::vector<BYTE>{0xC0, 0xB0, 0xA0, 0x30, 0x20, 0x10, 0x30, 0x20, 0x10, 0x30, 0x20, 0x10, 0x30,
                               0x20, 0x10, 0x30, 0x20, 0x10, 0x30, 0x20, 0x10, 0x30, 0x20, 0x10, 0xC0, 0xB0,
                               0xA0}));
  // The high half comes first: 0x21 is index 2, then index 1.
  EXPECT_EQ(Convert({0x21}, 2, 4), (std::vector<BYTE>{0x03, 0x02, 0x01, 0xC0, 0xB0, 0xA0}));
  EXPECT_EQ(Convert({2, 0}, 2, 8), (std::vector<BYTE>{0x03, 0x02, 0x01, 0x30, 0x20, 0x10}));
}

TEST(ConvertDibRow, IndexBeyondThePaletteIsBlack) {
  EXPECT_EQ(Convert({3, 200}, 2, 8), (std::vector<BYTE>(6, 0)));
  // Index 1 exists in kPalette, but the count of 1 puts it out of range; the count decides.
  EXPECT_EQ(Convert({1}, 1, 8, 1), (std::vector<BYTE>(3, 0)));
  std::vector<BYTE> out(3, 0xEE);
  const BYTE row[] = {0};
  // A null palette is acceptable with a count of 0.
  ConvertDibRow(row, out.data(), 1, 8, nullptr, 0);
  EXPECT_EQ(out, (std::vector<BYTE>(3, 0)));
}

// In the third pixel, 0xFC00, red is 31 and bit 15 is set too, which must not change the result.
TEST(ConvertDibRow, DirectColourForms) {
  // 16 bits: 0x7FFF white, 0x0000 the darkest grey 7, bit 15 ignored, red in bits 10 to 14.
  EXPECT_EQ(Convert({0xFF, 0x7F, 0x00, 0x00, 0x00, 0xFC}, 3, 16),
            (std::vector<BYTE>{255, 255, 255, 7, 7, 7, 255, 7, 7}));
  EXPECT_EQ(Convert({1, 2, 3, 4, 5, 6}, 2, 24), (std::vector<BYTE>{3, 2, 1, 6, 5, 4}));
  EXPECT_EQ(Convert({1, 2, 3, 99, 4, 5, 6, 99}, 2, 32), (std::vector<BYTE>{3, 2, 1, 6, 5, 4}));
}

// The filler survives.
TEST(ConvertDibRow, OtherBitCountsWriteNothing) {
  EXPECT_EQ(Convert({1, 2, 3}, 1, 2), (std::vector<BYTE>(3, 0xEE)));
  EXPECT_EQ(Convert({1, 2, 3}, 1, 0), (std::vector<BYTE>(3, 0xEE)));
}
