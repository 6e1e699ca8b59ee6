// A shaped window on a real X server: the screen shows it only inside its shape, and a click
// outside the shape reaches the window below.
#include <gtest/gtest.h>

#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "platform/drawing/region.h"
#include "platform/message_loop.h"
#include "platform/window.h"
#include "platform/window_qt.h"
#include "screen_settle.h"
#include "xvfb_environment.h"
#include "support/pump_until.h"
#include "support/window_exposure.h"

namespace {

// A frameless top-level window in one colour that counts the presses it gets.
class ColourWindow : public CWnd, public QObject {
 public:
  ColourWindow(QRgb colour, const RECT& screenRect) : m_colour(colour) {
    Create(nullptr, screenRect);
    ModifyStyle(WS_CAPTION, 0);
    WindowWidget(*this)->installEventFilter(this);
  }
  void OnPaint() override { WindowPaintBuffer(*this).fill(m_colour); }
  bool eventFilter(QObject*, QEvent* e) override {
    // A second press soon after one at the same place comes as a double click.
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) ++presses;
    return false;
  }
  int presses = 0;

 private:
  QRgb m_colour;
};

// A real click at a screen point; waits until one of the windows has taken it.
void ClickAt(int x, int y, ColourWindow& a, ColourWindow& b) {
  int before = a.presses + b.presses;
  ASSERT_EQ(0, RunOnTestDisplay({"xdotool", "mousemove", std::to_string(x), std::to_string(y),
                                 "click", "1"}));
  PumpMessagesUntil([&] { return a.presses + b.presses != before; }, 5000);
}

struct ShapeCase {
  const char* name;
  CRgn shape;   // in window coordinates of a 200 x 200 window
  POINT inside;
  POINT outside;  // inside the window's rectangle, outside its shape
};

std::vector<ShapeCase> ShapeCases() {
  std::vector<ShapeCase> cases;
  POINT triangle[] = {{0, 0}, {200, 0}, {0, 200}};
  CRgn polygon;
  polygon.CreatePolygonRgn(triangle, 3, ALTERNATE);
  cases.push_back({"polygon", polygon, {30, 30}, {170, 170}});
  // What a shape mask gives: rows of runs, here a ring with a hole in the middle.
  std::vector<RECT> runs;
  for (int y = 0; y < 200; ++y) {
    if (y < 50 || y >= 150) {
      runs.push_back({0, y, 200, y + 1});
    } else {
      runs.push_back({0, y, 50, y + 1});
      runs.push_back({150, y, 200, y + 1});
    }
  }
  CRgn mask;
  mask.CreateFromRects(runs.data(), int(runs.size()));
  cases.push_back({"mask", mask, {20, 100}, {100, 100}});
  return cases;
}

}  // namespace

TEST(ShapedWindow, ShowsOnlyTheShapeAndLetsClicksOutsideThrough) {
  for (const ShapeCase& c : ShapeCases()) {
    SCOPED_TRACE(c.name);
    const QRgb green = qRgb(0, 200, 0), red = qRgb(220, 0, 0);
    ColourWindow below(green, RECT{100, 100, 300, 300});
    ShowAndWaitForExposure(below);
    ColourWindow shaped(red, RECT{100, 100, 300, 300});
    ASSERT_TRUE(shaped.SetWindowRgn(&c.shape, TRUE));
    ShowAndWaitForExposure(shaped);
    shaped.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    Settle();

    EXPECT_EQ(red & 0xFFFFFF, ScreenPixel(100 + c.inside.x, 100 + c.inside.y));
    EXPECT_EQ(green & 0xFFFFFF, ScreenPixel(100 + c.outside.x, 100 + c.outside.y));

    ClickAt(100 + c.inside.x, 100 + c.inside.y, shaped, below);
    EXPECT_EQ(1, shaped.presses);
    EXPECT_EQ(0, below.presses);
    ClickAt(100 + c.outside.x, 100 + c.outside.y, shaped, below);
    EXPECT_EQ(1, shaped.presses);
    EXPECT_EQ(1, below.presses);

    // Without its shape the window covers its whole rectangle again.
    ASSERT_TRUE(shaped.SetWindowRgn(nullptr, TRUE));
    Settle();
    EXPECT_EQ(red & 0xFFFFFF, ScreenPixel(100 + c.outside.x, 100 + c.outside.y));
    ClickAt(100 + c.outside.x, 100 + c.outside.y, shaped, below);
    EXPECT_EQ(2, shaped.presses);
    EXPECT_EQ(1, below.presses);
  }
}
