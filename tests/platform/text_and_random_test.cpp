/*
 * Checks the conversions between Windows-1252, UTF-8 and UTF-16, and that a seed fixes the
 * sequence of Random15.
 */
#include <gtest/gtest.h>

#include "platform/random15.h"
#include "platform/text_codec.h"

TEST(TextCodec, Windows1252RoundTripsThroughUtf8AndUtf16) {
  // Byte 81 has no character in Windows-1252; it passes through as U+0081, so it survives the way
  // back.
  std::string ansi = "Caf\xE9 \x80 \x93quote\x94 \x81";
  std::string utf8 = AnsiToUtf8(ansi);
  EXPECT_EQ(utf8, "Caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\x9Cquote\xE2\x80\x9D \xC2\x81");
  EXPECT_EQ(Utf8ToAnsi(utf8), ansi);
  EXPECT_EQ(Utf16ToAnsi(AnsiToUtf16(ansi)), ansi);
}

TEST(TextCodec, UnmappableCharactersBecomeQuestionMarks) {
  EXPECT_EQ(Utf16ToAnsi(u"a\u4E2Db"), "a?b");
  EXPECT_EQ(Utf16ToAnsi(u"\U0001F600"), "?");  // one surrogate pair, one character
  EXPECT_EQ(Utf8ToAnsi("x\xFFy"), "x?y");         // broken UTF-8
  EXPECT_EQ(Utf8ToAnsi("\xC3"), "?");             // cut short
}

TEST(Random15, ClassicSequence) {
  SeedRandom15(1);
  EXPECT_EQ(Random15(), 41);
  EXPECT_EQ(Random15(), 18467);
  EXPECT_EQ(Random15(), 6334);
  // Seeding again restarts the sequence from its first number.
  SeedRandom15(1);
  EXPECT_EQ(Random15(), 41);
}
