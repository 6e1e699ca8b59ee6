// The Paragraph layout with a measurer of its own: every character 10 pixels wide, lines 10 high.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/canvas.h"
#include "objects/text_scroller.h"

namespace {

struct DrawnLine {
  int x, y;
  std::string text;
  bool operator==(const DrawnLine&) const = default;
};

class FakeScroller : public CTextScroller {
 public:
  std::vector<DrawnLine> drawn;
  int lineHeight = 10;

 protected:
  SIZE Measure(CDC&, const std::string& text) override { return {LONG(10 * text.size()), lineHeight}; }
  void DrawLine(CDC&, int x, int y, const std::string& line) override { drawn.push_back({x, y, line}); }
};

// The texts of the lines the next drawing puts out.
std::vector<std::string> DrawnTexts(FakeScroller& s, CDC& dc, int style = 1) {
  s.drawn.clear();
  s.Draw(dc, style);
  std::vector<std::string> texts;
  for (const DrawnLine& l : s.drawn) texts.push_back(l.text);
  return texts;
}

FakeScroller Box(const std::string& text, int x, int y, int w, int h) {
  FakeScroller s;
  s.SetText(text);
  s.SetOrigin(x, y);
  s.SetWidth(w);
  s.SetHeight(h);
  return s;
}

TEST(TextScroller, TextIsCutIntoWordsThatKeepTheirBlank) {
  struct Case {
    std::string text;
    std::vector<std::string> words;
  };
  const Case cases[] = {
      {"a  b\tc", {"a ", "b ", "c"}},
      {"x\r\n  y", {"x ", "\ny"}},
      {"a \t b ", {"a ", "b ", ""}},
      {"", {""}},
  };
  for (const Case& c : cases) {
    FakeScroller s;
    s.SetText(c.text);
    EXPECT_EQ(s.Words(), c.words) << c.text;
  }
}

TEST(TextScroller, WordsWrapIntoLinesThatFitTheBox) {
  struct Case {
    std::string text;
    int width;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"aa bb cc dd", 55, {"aa ", "bb ", "cc dd"}},
      {"aa bb cc dd", 51, {"aa ", "bb ", "cc ", "dd"}},
      {"aa bb cc dd", 62, {"aa bb ", "cc dd"}},
      {"aa\r\nbb cc", 200, {"aa ", "bb cc"}},  // a line break starts a line
      {"abcdefgh", 35, {"abc", "def", "gh"}},  // a word too wide is split to fit
      {"x abcdefgh", 5, {}},                   // narrower than a character: the words vanish
  };
  Canvas c(1, 1);
  for (const Case& k : cases) {
    FakeScroller s = Box(k.text, 0, 0, k.width, 100);
    s.Draw(c.dc, 1);
    EXPECT_EQ(s.Lines(), k.lines) << k.text << " in " << k.width;
  }
}

TEST(TextScroller, AlignmentPlacesEachLine) {
  struct Case {
    int align;
    int x;  // of the line "abc", 30 wide, in a box at 100 of width 80
  };
  const Case cases[] = {{0, 102}, {1, 127}, {2, 148}, {3, 102}};
  Canvas c(1, 1);
  for (const Case& k : cases) {
    FakeScroller s = Box("abc", 100, 50, 80, 40);
    s.SetAlign(k.align);
    s.Draw(c.dc, 1);
    ASSERT_EQ(s.drawn.size(), 1u);
    EXPECT_EQ(s.drawn[0], (DrawnLine{k.x, 50, "abc"})) << k.align;
  }
}

TEST(TextScroller, PagingThroughElevenLinesInRoomForFour) {
  std::string text;
  for (int i = 1; i <= 11; ++i) text += "L" + std::to_string(i) + (i < 11 ? "\r\n" : "");
  Canvas c(200, 100);
  FakeScroller s = Box(text, 0, 0, 100, 45);
  EXPECT_EQ(DrawnTexts(s, c.dc), (std::vector<std::string>{"L1 ", "L2 ", "L3 ", "L4 "}));
  EXPECT_TRUE(s.HasBar());
  s.PageDown();
  EXPECT_EQ(DrawnTexts(s, c.dc), (std::vector<std::string>{"L5 ", "L6 ", "L7 ", "L8 "}));
  s.PageDown();
  EXPECT_EQ(DrawnTexts(s, c.dc), (std::vector<std::string>{"L8 ", "L9 ", "L10 ", "L11"}));
  s.PageDown();
  EXPECT_EQ(DrawnTexts(s, c.dc), (std::vector<std::string>{"L8 ", "L9 ", "L10 ", "L11"}));
  EXPECT_EQ(s.drawn[1].y, 10);
  s.PageUp();
  s.PageUp();
  s.PageUp();
  EXPECT_EQ(DrawnTexts(s, c.dc)[0], "L1 ");

  // Lines that all fit draw no bar.
  FakeScroller few = Box("a b", 0, 0, 100, 45);
  few.Draw(c.dc, 1);
  EXPECT_FALSE(few.HasBar());
  // A line height of 0 draws no line.
  FakeScroller flat = Box("a b", 0, 0, 100, 45);
  flat.lineHeight = 0;
  EXPECT_EQ(DrawnTexts(flat, c.dc), std::vector<std::string>{});
}

TEST(TextScroller, TheBarPaintsItsStripPressedPagesAndAThumbOfAtLeastSix) {
  std::string text;
  for (int i = 0; i < 1000; ++i) text += "w\r\n";
  Canvas c(40, 130, kWhite);
  FakeScroller s = Box(text, 5, 0, 20, 130);  // bar at x 25 to 40, track 100 pixels, 13 lines a page
  s.m_nFirstLine = 500;
  s.Draw(c.dc, 1);
  ASSERT_EQ(s.Lines().size(), 1000u);
  EXPECT_EQ(s.m_rcThumb, (RECT{25, 15 + 50, 40, 15 + 50 + 6}));
  EXPECT_EQ(c.At(30, 30), RGB(0xE0, 0xE0, 0xE0));
  EXPECT_EQ(c.At(30, 100), RGB(0xE0, 0xE0, 0xE0));

  s.m_bPageUpPressed = TRUE;
  s.Draw(c.dc, 1);
  EXPECT_EQ(c.At(30, 30), RGB(0xC6, 0xC6, 0xC6));
  EXPECT_EQ(c.At(30, 100), RGB(0xE0, 0xE0, 0xE0));
  s.m_bPageUpPressed = FALSE;
  s.m_bPageDownPressed = TRUE;
  s.Draw(c.dc, 0);
  EXPECT_EQ(c.At(30, 30), RGB(0xE0, 0xE0, 0xE0));
  EXPECT_EQ(c.At(30, 100), RGB(0xC6, 0xC6, 0xC6));

  // At the end of the track the down arrow cuts the thumb.
  s.m_nFirstLine = 999;
  s.Draw(c.dc, 1);
  EXPECT_EQ(s.m_nFirstLine, 987);
  EXPECT_EQ(s.m_rcThumb, (RECT{25, 15 + 98, 40, 115}));
}

TEST(TextScroller, LineAtMapsTheTrackOntoTheLines) {
  std::string text;
  for (int i = 0; i < 10; ++i) text += "w\r\n";
  Canvas c(40, 130);
  FakeScroller s = Box(text, 0, 0, 20, 40);  // 4 a page: a bar, 10 lines on a track of 10 pixels
  EXPECT_EQ(s.LineAt(20), 0);                 // before any drawing: taken as 1 line
  s.Draw(c.dc, 1);
  EXPECT_EQ(s.LineAt(15 + 5), 5);
  EXPECT_EQ(s.LineAt(0), 0);
  FakeScroller low = Box(text, 0, 0, 20, 30);  // no track at all
  low.Draw(c.dc, 1);
  EXPECT_TRUE(low.HasBar());
  EXPECT_EQ(low.LineAt(25), 0);
}

}  // namespace
