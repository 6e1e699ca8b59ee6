// The text printer's layout and pages on a fake printer: 10 units a character, tabs every 80.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/text_printer.h"
#include "support/fake_print_target.h"

namespace {

// One row of the table below: the text is laid out in a rectangle of this width, and the drawn
// lines must match exactly, in order.
struct LayoutCase {
  const char* name;
  std::string text;
  int width;
  std::vector<std::pair<int, std::string>> lines;  // y and text
};

class Layout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(Layout, BreaksLines) {
  const LayoutCase& c = GetParam();
  FakePrinter printer(1000, 1000, 10);
  CTextPrinter text;
  text.SetText(c.text);
  // The height leaves room for every case, so the returned offset must be the text's length:
  // blanks and breaks that are not drawn count as consumed.
  unsigned end = text.LayoutLines(printer, 0, RECT{0, 0, c.width, 1000}, true);
  EXPECT_EQ(end, c.text.size());
  std::vector<std::pair<int, std::string>> drawn;
  for (const DrawnLine& l : printer.lines) drawn.emplace_back(l.y, l.text);
  EXPECT_EQ(drawn, c.lines);
}

// At 10 units a character "aaa bbb ccc" needs 110 units, so it breaks at the last blank that fits.
// In the tab case "bc" ends exactly at 80 + 20 = 100 and stays, while "bcd" would end at 110 and
// moves down. In width 5 no character fits, yet each line takes one, or the layout would not
// advance.
INSTANTIATE_TEST_SUITE_P(
    Cases, Layout,
    ::testing::Values(LayoutCase{"BreaksAtBlanks", "aaa bbb ccc", 100, {{0, "aaa bbb"}, {10, "ccc"}}},
                      LayoutCase{"CutsALongWord", "abcdefghijklmno", 100, {{0, "abcdefghij"}, {10, "klmno"}}},
                      LayoutCase{"CrCrLfIsOneBreak", "aaa\r\r\nbbb", 100, {{0, "aaa"}, {10, "bbb"}}},
                      LayoutCase{"LoneLineFeedIsNoBreak", "aaa\nbbb", 100, {{0, "aaa\nbbb"}}},
                      LayoutCase{"EmptyParagraphAdvances", "aaa\r\n\r\nbbb", 100, {{0, "aaa"}, {20, "bbb"}}},
                      LayoutCase{"TabReachesTheNextStop", "a\tbc a\tbcd", 100, {{0, "a\tbc"}, {10, "a"}, {20, "bcd"}}},
                      LayoutCase{"NarrowPageStillAdvances", "abc", 5, {{0, "a"}, {10, "b"}, {20, "c"}}}),
    [](const auto& info) { return info.param.name; });

// 1000 x 1000 units: the rectangle is 37, 25 to 975, 975, nine lines of 100 a page.
std::string Paragraphs(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += "Line " + std::to_string(i) + "\r\n";
  return text;
}

std::vector<std::string> Numbers(const FakePrinter& p) {
  std::vector<std::string> numbers;
  for (const DrawnLine& n : p.numbers) numbers.push_back(n.text);
  return numbers;
}

TEST(TextPages, PrintsTheChosenPagesOnly) {
  struct Case {
    int paragraphs, first, last;
    std::vector<std::string> numbers;
  } cases[] = {{45, 2, 3, {"2", "3"}}, {45, 3, 2, {"3", "2"}}, {9, 2, 3, {}}, {45, 1, 65535, {"1", "2", "3", "4", "5"}},
               {46, 0, 99999, {"1", "2", "3", "4", "5", "6"}}};
  // At nine lines a page, 45 paragraphs make five pages and 46 make six. A first page above the
  // last prints backwards, and a range past the text prints nothing but still succeeds.
  for (const Case& c : cases) {
    FakePrinter printer(1000, 1000, 100);
    CTextPrinter text;
    text.SetText(Paragraphs(c.paragraphs));
    EXPECT_TRUE(text.PrintPages(printer, c.first, c.last));
    EXPECT_EQ(Numbers(printer), c.numbers) << c.first << " to " << c.last;
    EXPECT_EQ(printer.pages, int(c.numbers.size()));
  }
}

TEST(TextPages, PageHoldsItsLinesWithinTheMarginsAndItsNumberBelow) {
  FakePrinter printer(1000, 1000, 100);
  CTextPrinter text;
  text.SetText(Paragraphs(45));
  ASSERT_TRUE(text.PrintPages(printer, 2, 2));
  ASSERT_EQ(printer.lines.size(), 9u);
  EXPECT_EQ(printer.lines.front(), (DrawnLine{1, 37, 25, "Line 10"}));
  // The ninth line starts at 25 + 8 x 100 = 825; a tenth would end at 1025, past 975.
  EXPECT_EQ(printer.lines.back(), (DrawnLine{1, 37, 825, "Line 18"}));
  ASSERT_EQ(printer.numbers.size(), 1u);
  EXPECT_EQ(printer.numbers[0], (DrawnLine{1, 500, 981, "2"}));  // 975 + 25 x 0.25
  // Page 1 is laid out without being printed, to find where page 2 starts; 72 + 81 = 153 is where
  // page 3 would begin.
  EXPECT_EQ(text.PageStarts(), (std::vector<unsigned>{0, 9 * 8, 9 * 8 + 9 * 9}));  // "Line 1\r\n" ... "Line 18\r\n"
}

TEST(TextPages, FailedPageStartStopsTheJob) {
  FakePrinter printer(1000, 1000, 100);
  printer.failingPage = 2;
  CTextPrinter text;
  text.SetText(Paragraphs(45));
  EXPECT_FALSE(text.PrintPages(printer, 1, 5));
  EXPECT_EQ(Numbers(printer), std::vector<std::string>{"1"});
}

TEST(TextPages, LineHigherThanThePagePrintsOnePageAndEnds) {
  FakePrinter printer(1000, 1000, 2000);
  CTextPrinter text;
  text.SetText(Paragraphs(3));
  // No line fits, so the text offset cannot advance; the job must end by itself despite the last
  // page of 65535.
  EXPECT_TRUE(text.PrintPages(printer, 1, 65535));
  EXPECT_EQ(Numbers(printer), std::vector<std::string>{"1"});
  EXPECT_TRUE(printer.lines.empty());
}

}  // namespace
