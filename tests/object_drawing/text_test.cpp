// Texts: their lines, plain text that sizes its rectangle, smoothed text over the background, text
// buttons, and the measuring of a text.
#include <gtest/gtest.h>

#include <set>

#include "document/page_object_types.h"
#include "document/text_lines.h"
#include "tests/object_drawing/page_fixture.h"

namespace {

constexpr COLORREF kInk = RGB(200, 0, 100);
constexpr COLORREF kInk2 = RGB(0, 150, 0);
constexpr COLORREF kInk3 = RGB(0, 0, 160);

TestObject Text(const std::string& content, RECT rect = {10, 10, 200, 60}) {
  TestObject o = MakeObject(OBJ_TEXT, rect);
  o.content = content;
  o.colours = {kInk, kInk2, kInk3};
  o.font.height = -16;
  o.font.faceName = "DejaVu Sans";
  return o;
}

// The extent of a text in the object's font, on a DC of the screen's kind.
SIZE Extent(const CPageObject& o, const std::string& text, int scale = 1) {
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  LOGFONT lf = o.m_logFont;
  lf.lfHeight *= scale;
  CFont font;
  font.CreateFontIndirect(&lf);
  dc.SelectObject(font);
  return dc.GetTextExtent(text);
}

}  // namespace

TEST(Text, LineSplits) {
  struct Case {
    std::string text;
    bool backslashN;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"A\r\nB", true, {"A", "B"}},
      {"A\nB", true, {"A", "B"}},
      {"A\rB", true, {"A\rB"}},
      {"A\\nB", true, {"A", "B"}},
      {"A\\nB", false, {"A\\nB"}},
      {"A\\nB\nC", true, {"A\\nB", "C"}},  // the escape counts only once no line feed remains
      {"A\nB\\nC", true, {"A", "B", "C"}},
      {"A\n", true, {"A", ""}},
      {"\r\n", true, {"", ""}},
      {"", true, {""}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitTextLines(c.text, c.backslashN), c.lines) << c.text;
}

TEST(Text, PlainTextSizesItsRectangleToItsLines) {
  for (int fixed : {0, 1}) {
    SCOPED_TRACE(fixed);
    TestObject o = Text("Mj\r\nMjMjMj");
    o.params[3] = fixed;
    TestPages pages({o});
    CPageObject& t = pages.Object(0);
    PageCanvas canvas(220, 80);
    canvas.Compose(pages.Manager());
    const SIZE wide = Extent(t, "MjMjMj"), all = Extent(t, "Mj\r\nMjMjMj");
    EXPECT_EQ(t.m_rect.right, fixed ? 200 : 10 + wide.cx);
    EXPECT_EQ(t.m_rect.bottom, 10 + 2 * all.cy);
    // Ink in the text colour only, within the lines' box, with the second line the wider.
    const RECT ink = canvas.Ink();
    EXPECT_EQ(canvas.InkOf(kInk), ink);
    EXPECT_GE(ink.left, 10);
    EXPECT_LE(ink.right, 10 + wide.cx);
    EXPECT_GT(ink.right, 10 + wide.cx * 3 / 4);
    EXPECT_GE(ink.top, 10);
    EXPECT_LE(ink.bottom, 10 + 2 * all.cy);
    EXPECT_GT(ink.bottom, 10 + all.cy);
  }
}

TEST(Text, PlainTextColourByStateAndAnEmptyTextKeepsItsRectangle) {
  for (int state : {0, 1, 2}) {
    TestPages pages({Text("Mj")});
    pages.Object(0).m_nState = state;
    PageCanvas canvas(220, 80);
    canvas.Compose(pages.Manager());
    const COLORREF expected[] = {kInk, kInk2, kInk3};
    EXPECT_EQ(canvas.InkOf(expected[state]), canvas.Ink()) << state;
    EXPECT_FALSE(canvas.Ink().IsEmpty());
  }
  TestPages pages({Text("")});
  PageCanvas canvas(220, 80);
  canvas.Compose(pages.Manager());
  EXPECT_EQ(pages.Object(0).m_rect, (RECT{10, 10, 200, 60}));
  EXPECT_TRUE(canvas.Ink().IsEmpty());
}

TEST(Text, EffectsTextIsHalfItsDoubleSizeOverTheBackground) {
  TestObject o = Text("Mj\nMjMj");
  o.extras[0] = 1;
  TestPages pages({o});
  CPageObject& t = pages.Object(0);
  PageCanvas canvas(220, 80);
  canvas.Compose(pages.Manager());
  const SIZE wide = Extent(t, "MjMj", 2), line = Extent(t, "Mj", 2);
  EXPECT_EQ(t.m_rect, (RECT{10, 10, 10 + wide.cx / 2 + 2, 10 + (2 * line.cy) / 2 + 2}));
  // Every channel is one of the five averages of four samples of text and background.
  auto averages = [](BYTE ink, BYTE back) {
    std::set<int> values;
    for (int k = 0; k <= 4; ++k) values.insert((k * ink + (4 - k) * back) / 4);
    return values;
  };
  const auto reds = averages(GetRValue(kInk), GetRValue(kPageColour));
  const auto greens = averages(GetGValue(kInk), GetGValue(kPageColour));
  const auto blues = averages(GetBValue(kInk), GetBValue(kPageColour));
  int inked = 0, blended = 0;
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 220; ++x) {
      const COLORREF p = canvas.At(x, y);
      if (p == kPageColour) continue;
      ++inked;
      if (p != kInk) ++blended;
      EXPECT_TRUE(reds.count(GetRValue(p)) && greens.count(GetGValue(p)) && blues.count(GetBValue(p)))
          << x << "," << y;
      EXPECT_TRUE(x >= t.m_rect.left && x < t.m_rect.right && y >= t.m_rect.top && y < t.m_rect.bottom);
    }
  EXPECT_GT(inked, 20);
  EXPECT_GT(blended, 0);  // the edges are smoothed
}

TEST(Text, TextButtonStyles) {
  constexpr COLORREF face = RGB(90, 90, 200), caption = RGB(250, 200, 0), hover = RGB(0, 90, 90);
  auto button = [&](int style, int state) {
    TestObject o = MakeObject(OBJ_TEXT_BUTTON, {10, 10, 110, 40});
    o.params[1] = style;
    o.content = "OK";
    o.colours = {face, caption, hover};
    o.colour4 = RGB(255, 255, 255);
    auto pages = std::make_unique<TestPages>(std::vector<TestObject>{o});
    pages->Object(0).m_nState = state;
    auto canvas = std::make_unique<PageCanvas>(120, 50);
    canvas->Compose(pages->Manager());
    return canvas;
  };
  // Flat, not hovered: the caption alone, left-aligned 10 pixels in.
  auto flat = button(1, 0);
  EXPECT_EQ(flat->InkOf(caption), flat->Ink());
  EXPECT_GE(flat->Ink().left, 21);
  // Flat, hovered: the hover colour behind a white caption.
  auto flatHover = button(1, 1);
  EXPECT_EQ(flatHover->InkOf(hover), (RECT{11, 11, 109, 39}));
  EXPECT_FALSE(flatHover->InkOf(RGB(255, 255, 255)).IsEmpty());
  // Push button: the face inside the frame's edges; pressed, the caption sinks by one pixel.
  auto up = button(0, 0), down = button(0, 2);
  EXPECT_EQ(up->At(60, 14), face);
  EXPECT_EQ(up->At(12, 12), RGB(223, 223, 223));
  EXPECT_EQ(down->At(10, 10), kBlack);  // the black frame on the object's own rectangle
  const RECT a = up->InkOf(caption), b = down->InkOf(caption);
  ASSERT_FALSE(a.IsEmpty());
  EXPECT_EQ(b, (RECT{a.left + 1, a.top + 1, a.right + 1, a.bottom + 1}));
}

TEST(Text, MeasureTextAndRecalcTextBounds) {
  TestPages pages({Text("A\nBBBB"), Text(""), MakeObject(OBJ_RECTANGLE, {0, 0, 7, 9})});
  CPageObject& t = pages.Object(0);
  const SIZE a = Extent(t, "A"), b = Extent(t, "BBBB");
  EXPECT_EQ(t.MeasureText(), (SIZE{b.cx, a.cy + b.cy}));
  EXPECT_EQ(pages.Object(1).MeasureText(), (SIZE{0, 0}));
  EXPECT_EQ(pages.Object(2).MeasureText(), (SIZE{7, 9}));
  EXPECT_TRUE(t.RecalcTextBounds());
  EXPECT_EQ(t.m_rect.right, 10 + b.cx);
  EXPECT_FALSE(t.RecalcTextBounds());
  EXPECT_FALSE(pages.Object(2).RecalcTextBounds());
}
