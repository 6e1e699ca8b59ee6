/*
 * Feeds CArchive hand-written byte buffers and checks the values it reads, in order, from a
 * position that moves on with each read. Running out of data has to throw CArchiveException.
 */
#include "platform/archive.h"

#include <gtest/gtest.h>

namespace {
std::vector<uint8_t> Bytes(std::initializer_list<int> v) { return {v.begin(), v.end()}; }
}  // namespace

TEST(CArchive, ReadsLittleEndianIntegersAndDoubles) {
  // The last eight bytes are the double 1.0, lowest byte first.
  auto b = Bytes({0x78, 0x56, 0x34, 0x12, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F});
  CArchive ar(b.data(), b.size());
  EXPECT_EQ(ar.ReadU32(), 0x12345678u);
  EXPECT_EQ(ar.ReadInt(), -1);
  EXPECT_EQ(ar.ReadDouble(), 1.0);
  EXPECT_TRUE(ar.AtEnd());
  EXPECT_THROW(ar.ReadByte(), CArchiveException);
}

TEST(CArchive, StringLengthForms) {
  std::vector<uint8_t> b = {3, 'a', 'b', 'c'};
  std::vector<uint8_t> longer = {0xFF, 0x00, 0x01};  // u16 length 256
  longer.insert(longer.end(), 256, 'x');
  // A first byte of FF followed by FFFF moves the length into the next four bytes, here 5.
  std::vector<uint8_t> u32form = {0xFF, 0xFF, 0xFF, 5, 0, 0, 0, 'h', 'e', 'l', 'l', 'o'};
  // FF and then FFFE marks UTF-16 text; the 2 counts 16-bit units, not bytes.
  std::vector<uint8_t> wide = {0xFF, 0xFE, 0xFF, 2, 0xE9, 0x00, 0xAC, 0x20};  // "é€" in UTF-16
  for (auto* part : {&longer, &u32form, &wide}) b.insert(b.end(), part->begin(), part->end());
  CArchive ar(b.data(), b.size());
  EXPECT_EQ(ar.ReadString(), "abc");
  EXPECT_EQ(ar.ReadString(), std::string(256, 'x'));
  EXPECT_EQ(ar.ReadString(), "hello");
  EXPECT_EQ(ar.ReadString(), "\xE9\x80");
  EXPECT_TRUE(ar.AtEnd());
}

TEST(CArchive, ShortDataThrowsBeforeAllocating) {
  // Claims 0x7FFFFFFF characters with one byte left.
  std::vector<uint8_t> huge = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'a'};
  CArchive ar(huge.data(), huge.size());
  EXPECT_THROW(ar.ReadString(), CArchiveException);
  std::vector<uint8_t> few = {1, 2};
  CArchive ar2(few.data(), few.size());
  EXPECT_THROW(ar2.ReadBytes(1ull << 40), CArchiveException);
  EXPECT_EQ(ar2.Position(), 0u);
}
