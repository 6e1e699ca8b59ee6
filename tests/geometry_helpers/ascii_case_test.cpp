// Case-blind comparisons of names and extensions: ASCII letters only, whatever the locale.
#include <gtest/gtest.h>

#include "platform/ascii_case.h"

namespace {

TEST(AsciiCase, ComparisonsIgnoreOnlyAsciiLetterCase) {
  EXPECT_TRUE(EqualsIgnoringAsciiCase("Arial", "aRIAL"));
  EXPECT_TRUE(EqualsIgnoringAsciiCase("", ""));
  EXPECT_FALSE(EqualsIgnoringAsciiCase("Arial", "Arial "));
  EXPECT_FALSE(EqualsIgnoringAsciiCase("@[", "`{"));  // the neighbours of the letters stay apart
  EXPECT_FALSE(EqualsIgnoringAsciiCase("\xC9", "\xE9"));  // accented letters are not folded
  EXPECT_TRUE(EqualsIgnoringAsciiCase("M3U", "m3u"));

  EXPECT_TRUE(EndsWithIgnoringAsciiCase("picture.Bmp", ".BMP"));
  EXPECT_TRUE(EndsWithIgnoringAsciiCase(".jpg", ".JPG"));
  EXPECT_FALSE(EndsWithIgnoringAsciiCase("BMP", ".BMP"));  // shorter than the ending
  EXPECT_FALSE(EndsWithIgnoringAsciiCase("picture.bmp.jpg", ".BMP"));
  EXPECT_TRUE(EndsWithIgnoringAsciiCase("anything", ""));

  EXPECT_TRUE(ContainsIgnoringAsciiCase("C:\\Shows\\Intro.ZLD", "intro"));
  EXPECT_TRUE(ContainsIgnoringAsciiCase("Notepad", "NOTEPAD"));
  EXPECT_FALSE(ContainsIgnoringAsciiCase("Note", "Notepad"));
  EXPECT_FALSE(ContainsIgnoringAsciiCase("", "a"));
  EXPECT_TRUE(ContainsIgnoringAsciiCase("", ""));
  EXPECT_TRUE(ContainsIgnoringAsciiCase("abc", ""));
}

}  // namespace
