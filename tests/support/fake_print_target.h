// A printer for the text printer's layout: every character 10 units wide, tabs every 80 units;
// what is drawn is written down.
#pragma once
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "player/text_print_target.h"

// One draw call as FakePrinter saw it; page is its page counter at that moment, so 0 means that
// nothing had started a page yet. The defaulted comparison lets a test check a whole vector of
// expected lines at once.
struct DrawnLine {
  int page, x, y;
  std::string text;
  bool operator==(const DrawnLine&) const = default;
};
inline void PrintTo(const DrawnLine& l, std::ostream* os) { *os << "{" << l.page << ", " << l.x << ", " << l.y << ", \"" << l.text << "\"}"; }

class FakePrinter : public CTextPrintTarget {
 public:
  FakePrinter(int width, int height, int lineHeight) : m_width(width), m_height(height), m_lineHeight(lineHeight) {}
  int PageWidth() override { return m_width; }
  int PageHeight() override { return m_height; }
  int LineHeight() override { return m_lineHeight; }
  int AveCharWidth() override { return 10; }
  int TabExtent() override { return 80; }
  int TabbedWidth(std::string_view text, int tab) override {
    int x = 0;
    // A tab goes to the next multiple of tab, even when x already stands on one: with tab 80, "ab"
    // then a tab gives 10, 20, 80, and one more tab gives 160. The tab must not be 0, as it is a
    // divisor.
    for (char c : text) x = c == '\t' ? (x / tab + 1) * tab : x + 10;
    ++measures;
    return x;
  }
  void DrawTabbed(int x, int y, std::string_view text, int) override { lines.push_back({pages, x, y, std::string(text)}); }
  BOOL IsVisible(const RECT&) override { return TRUE; }
  void DrawPageNumber(int x, int y, const std::string& number) override { numbers.push_back({pages, x, y, number}); }
  BOOL StartPage() override {
    ++pages;
    // Counted before the comparison, so pages are numbered from 1 and the failing page is counted
    // too. The default of -1 matches no page.
    return pages != failingPage;
  }
  BOOL EndPage() override { return TRUE; }

  std::vector<DrawnLine> lines, numbers;
  int pages = 0;
  int failingPage = -1;
  int measures = 0;

 private:
  int m_width, m_height, m_lineHeight;
};

