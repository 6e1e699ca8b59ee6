// Text: font heights, extents, alignment and DrawText layout.
#include <gtest/gtest.h>

#include <cstring>

#include "canvas.h"

namespace {

// The sign of height matters: negative asks for the height of the characters, positive for that of
// the whole cell. Weight 400 is the normal one.
CFont MakeFont(const char* face, LONG height, LONG weight = 400) {
  LOGFONT lf;
  lf.lfHeight = height;
  lf.lfWeight = weight;
  std::strncpy(lf.lfFaceName, face, sizeof(lf.lfFaceName) - 1);
  CFont font;
  font.CreateFontIndirect(&lf);
  return font;
}

// Ink columns of rows top..bottom grouped into runs separated by at least minGap blank columns.
int InkRuns(const Canvas& c, int top, int bottom, int minGap = 1) {
  // The gap starts at minGap so that ink in the very first column opens a run. With minGap 3, two
  // blank columns between strokes don't split a run, but three do.
  int runs = 0, gap = minGap;
  for (int x = 0; x < c.width; ++x) {
    bool ink = false;
    for (int y = top; y < bottom && !ink; ++y) ink = c.At(x, y) != kWhite;
    if (ink && gap >= minGap) ++runs;
    gap = ink ? 0 : gap + 1;
  }
  return runs;
}

TEST(Text, ExtentOfEmptyTextIsZero) {
  Canvas c(10, 10);
  c.dc.SelectObject(MakeFont("Arial", -20));
  EXPECT_EQ(c.dc.GetTextExtent(""), (SIZE{0, 0}));
  SIZE s = c.dc.GetTextExtent("Hello");
  EXPECT_GT(s.cx, 20);
  TEXTMETRIC tm;
  ASSERT_TRUE(c.dc.GetTextMetrics(&tm));
  // The height of a text is that of the font's cell and doesn't depend on which letters it holds.
  EXPECT_EQ(s.cy, tm.tmHeight);
  EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
}

TEST(Text, NegativeHeightIsCharacterHeightAndPositiveIsCellHeight) {
  // Measures the drawn ink of an H, which has a flat top and bottom, so the result is the capital
  // height without any rounding of curves.
  auto capHeight = [](LONG height) {
    Canvas c(120, 120);
    c.dc.SelectObject(MakeFont("Arial", height));
    c.dc.TextOut(10, 10, "H");
    RECT ink = c.Ink();
    return ink.bottom - ink.top;
  };
  Canvas c(10, 10);
  TEXTMETRIC tm;
  c.dc.SelectObject(MakeFont("Arial", -40));
  c.dc.GetTextMetrics(&tm);
  // The cell is taller than the characters by the internal leading; taking it off must give back
  // exactly the 40 asked for.
  EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 40);
  EXPECT_GT(tm.tmInternalLeading, 0);
  c.dc.SelectObject(MakeFont("Arial", 40));
  c.dc.GetTextMetrics(&tm);
  EXPECT_EQ(tm.tmHeight, 40);
  // The drawn letters follow: a capital is about 0.72 of the character height.
  EXPECT_NEAR(capHeight(-40), 29, 1);
  // Here the 40 includes the leading, which leaves about 36 for the characters, and 36 x 0.72 is
  // about 26.
  EXPECT_NEAR(capHeight(40), 26, 1);
}

TEST(Text, WindowsFacesResolveToMetricCompatibleFacesAndUnknownOnesToTheDefault) {
  Canvas c(10, 10);
  // Selects the face anew on each call, so two names can be compared by the width they give to the
  // same text.
  auto width = [&](const char* face, const char* text) {
    c.dc.SelectObject(MakeFont(face, -20));
    return c.dc.GetTextExtent(text).cx;
  };
  EXPECT_EQ(width("Arial", "Qel Player"), width("Liberation Sans", "Qel Player"));
  // The lower-case name shows that faces are found regardless of case.
  EXPECT_EQ(width("times new roman", "Qel Player"), width("Liberation Serif", "Qel Player"));
  EXPECT_EQ(width("MS Sans Serif", "Qel Player"), width("Liberation Sans", "Qel Player"));
  EXPECT_EQ(width("Courier New", "iiii"), width("Courier New", "MMMM"));  // fixed pitch
  // The counterpart to the line above: a proportional face must give i and M different widths, or
  // equal widths would prove nothing.
  EXPECT_NE(width("Arial", "iiii"), width("Arial", "MMMM"));
  EXPECT_EQ(width("No Such Face 42", "Qel Player"), width("Liberation Sans", "Qel Player"));
  EXPECT_GT(width("No Such Face 42", "Qel Player"), 0);
}

TEST(Text, TextOutAlignmentPlacesTheInk) {
  for (UINT align : {TA_LEFT, TA_CENTER, TA_RIGHT}) {
    Canvas c(200, 40);
    c.dc.SelectObject(MakeFont("Arial", -20));
    c.dc.SetTextAlign(align);
    c.dc.SetBkMode(TRANSPARENT);
    c.dc.TextOut(100, 5, "HH");
    RECT ink = c.Ink();
    int w = c.dc.GetTextExtent("HH").cx;
    if (align == TA_RIGHT) {
      EXPECT_LE(ink.right, 100);  // the ink ends at x
      // A few pixels are allowed because a glyph's ink may stop short of its advance width.
      EXPECT_GE(ink.right, 97);
    } else if (align == TA_CENTER) {
      EXPECT_NEAR((ink.left + ink.right) / 2.0, 100, 1.5);
    } else {
      EXPECT_GE(ink.left, 100);
      EXPECT_LE(ink.left, 103);
      EXPECT_LE(ink.right, 100 + w);
    }
  }
}

TEST(Text, OpaqueTextFillsItsCellWithTheBackgroundColour) {
  Canvas c(100, 40);
  c.dc.SelectObject(MakeFont("Arial", -16));
  c.dc.SetBkColor(kBlue);
  c.dc.SetTextColor(kRed);
  c.dc.TextOut(5, 5, "Ab");
  SIZE s = c.dc.GetTextExtent("Ab");
  EXPECT_EQ(c.At(5, 5), kBlue);
  // The cell is half-open like a rectangle: its last pixel is at 5 + cx - 1 and the next column
  // keeps the canvas colour.
  EXPECT_EQ(c.At(5 + s.cx - 1, 5 + s.cy - 1), kBlue);
  EXPECT_EQ(c.At(5 + s.cx, 5), kWhite);
  bool red = false;
  // Smoothed edges mix text and background colour, so the test only asks for one pixel of the pure
  // text colour.
  for (COLORREF p : c.Pixels()) red |= p == kRed;
  EXPECT_TRUE(red);
}

TEST(DrawText, SingleLineVCenterCentresTheInkWithinAPixel) {
  // The second top shows that the centre is taken from the rectangle and not from the surface.
  for (int top : {0, 7}) {
    Canvas c(200, 80);
    c.dc.SelectObject(MakeFont("Arial", -20));
    c.dc.SetBkMode(TRANSPARENT);
    RECT r{0, top, 200, top + 60};
    c.dc.DrawText("HEX", &r, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    RECT ink = c.Ink();
    EXPECT_NEAR((ink.top + ink.bottom) / 2.0, top + 30, 1.0);
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 100, 1.5);
  }
}

TEST(DrawText, WordBreakWrapsAtBlanksAndIsTopAligned) {
  Canvas c(120, 120);
  c.dc.SelectObject(MakeFont("Arial", -16));
  c.dc.SetBkMode(TRANSPARENT);
  TEXTMETRIC tm;
  c.dc.GetTextMetrics(&tm);
  int wordWidth = c.dc.GetTextExtent("alpha beta").cx;
  // Wide enough for two words and 4 pixels more, so the third word has to go to the next line.
  RECT r{0, 0, wordWidth + 4, 120};
  int height = c.dc.DrawText("alpha beta alpha beta", &r, DT_WORDBREAK | DT_VCENTER);
  EXPECT_EQ(height, 2 * tm.tmHeight);  // two lines; vertical centring is for single lines
  RECT ink = c.Ink();
  EXPECT_LT(ink.top, tm.tmHeight / 2);
  EXPECT_LE(ink.bottom, 2 * tm.tmHeight);
  EXPECT_GT(ink.bottom, tm.tmHeight);
  EXPECT_LE(ink.right, r.right);
  // The width of one blank, found by leaving it out. As the minimum gap below it keeps the
  // narrower gaps between letters from counting as word breaks.
  int space = c.dc.GetTextExtent("a a").cx - c.dc.GetTextExtent("aa").cx;
  EXPECT_EQ(InkRuns(c, 0, tm.tmHeight, space), 2);  // two words on each line
  EXPECT_EQ(InkRuns(c, tm.tmHeight, 2 * tm.tmHeight, space), 2);
  // A word wider than the rectangle stays whole on its own line.
  Canvas narrow(200, 120);
  narrow.dc.SelectObject(MakeFont("Arial", -16));
  RECT n{0, 0, 10, 120};
  // Both words are wider than 10 pixels, so each takes a line; DT_NOCLIP lets the ink run past the
  // rectangle, where the next check finds it.
  EXPECT_EQ(narrow.dc.DrawText("wide words", &n, DT_WORDBREAK | DT_NOCLIP), 2 * tm.tmHeight);
  EXPECT_GT(narrow.Ink().right, 10);
}

TEST(DrawText, LineBreaksStartNewLinesUnlessSingleLine) {
  Canvas c(200, 100);
  c.dc.SelectObject(MakeFont("Arial", -16));
  TEXTMETRIC tm;
  c.dc.GetTextMetrics(&tm);
  RECT r{0, 0, 200, 100};
  // The pair \r\n counts as one break, so there are three lines and not four.
  EXPECT_EQ(c.dc.DrawText("one\r\ntwo\nthree", &r, DT_LEFT), 3 * tm.tmHeight);
  EXPECT_EQ(c.dc.DrawText("one\r\ntwo", &r, DT_SINGLELINE), tm.tmHeight);
}

TEST(DrawText, AmpersandUnderlinesTheNextCharacter) {
  auto draw = [](const char* text, UINT flags, Canvas& c) {
    c.dc.SelectObject(MakeFont("Arial", -24));
    c.dc.SetBkMode(TRANSPARENT);
    RECT r{0, 0, 100, 40};
    c.dc.DrawText(text, &r, flags | DT_SINGLELINE);
  };
  Canvas prefixed(100, 40), plain(100, 40), literal(100, 40);
  draw("A&B", 0, prefixed);
  draw("AB", 0, plain);
  draw("A&B", DT_NOPREFIX, literal);
  TEXTMETRIC tm;
  plain.dc.GetTextMetrics(&tm);
  // Only rows above the baseline are searched, so the underline can't join or add a run.
  EXPECT_EQ(InkRuns(prefixed, 0, tm.tmAscent), 2);  // two glyphs
  EXPECT_EQ(InkRuns(literal, 0, tm.tmAscent), 3);   // A, & and B
  // Starting from the wrong ends means that without any underline the width comes to -1 - 100 =
  // -101 and the check below fails.
  int underlineLeft = 100, underlineRight = -1, widthA = plain.dc.GetTextExtent("A").cx;
  for (int y = tm.tmAscent; y < tm.tmHeight; ++y)
    for (int x = 0; x < 100; ++x) {
      EXPECT_EQ(plain.At(x, y), kWhite) << x << "," << y;  // "AB" has no ink below the baseline
      if (prefixed.At(x, y) != kWhite) {
        underlineLeft = std::min(underlineLeft, x);
        underlineRight = std::max(underlineRight, x);
      }
    }
  EXPECT_GE(underlineLeft, widthA);  // under the B only
  EXPECT_GT(underlineRight - underlineLeft, 8);
  // Above the baseline both must match pixel by pixel: the ampersand takes no room and doesn't
  // shift the B.
  for (int y = 0; y < tm.tmAscent; ++y)
    for (int x = 0; x < 100; ++x) ASSERT_EQ(prefixed.At(x, y), plain.At(x, y)) << x << "," << y;
}

TEST(Text, TabsStopAtMultiplesOfTheTabWidth) {
  Canvas c(10, 10);
  c.dc.SelectObject(MakeFont("Courier New", -20));
  int ch = c.dc.GetTextExtent("x").cx;
  int tab = 50;
  DWORD e = c.dc.GetTabbedTextExtent("ab\tc", 1, &tab);
  // The low word is the width: the tab moves on to the stop at 50 and the c adds one character.
  // The high word is the height.
  EXPECT_EQ(int(e & 0xFFFF), 50 + ch);
  TEXTMETRIC tm;
  c.dc.GetTextMetrics(&tm);
  EXPECT_EQ(int(e >> 16), tm.tmHeight);
  e = c.dc.GetTabbedTextExtent("\t", 0, nullptr);
  // Without given stops they lie eight average character widths apart.
  EXPECT_EQ(int(e & 0xFFFF), 8 * tm.tmAveCharWidth);

  Canvas out(200, 30);
  out.dc.SelectObject(MakeFont("Courier New", -20));
  out.dc.SetBkMode(TRANSPARENT);
  out.dc.TabbedTextOut(0, 0, "\tI", 1, &tab, 0);
  EXPECT_GE(out.Ink().left, 50);
  // The ink must begin within the character cell that starts at the tab stop.
  EXPECT_LT(out.Ink().left, 50 + ch);
}

}  // namespace
