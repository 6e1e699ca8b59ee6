/*
 * Makes cursor pictures and puts them on widgets. LoadCursor turns rows of characters into a 32 x
 * 32 pixel array, rotating the drawing as its resource asks, and the CCursor constructor checks
 * sizes and moves the array into a shared constant picture. SetWindowCursor converts that picture
 * to a toolkit cursor and also stores the handle as a property of the widget, where
 * GetWindowCursor finds it.
 */
#include "platform/cursor.h"

#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cstring>

#include "platform/window.h"
#include "platform/window_qt.h"
#include "resources/cursor_pictures.h"

namespace {

constexpr int kCursorSide = 32;
// Where a window keeps the cursor it was given, so that the handle comes back unchanged.
constexpr char kCursorProperty[] = "qelCursor";

uint32_t PixelOf(char c) {
  switch (c) {
    case '#': return 0xFF000000;
    case 'o': return 0xFFFFFFFF;
    default: return 0;
  }
}

}  // namespace

CCursor::CCursor(int width, int height, POINT hotSpot, std::vector<uint32_t> argb) {
  // Returning before m_picture is set leaves a null cursor. The product is taken in size_t, so two
  // large sides do not overflow an int.
  if (width < 1 || height < 1 || argb.size() != size_t(width) * size_t(height)) return;
  hotSpot.x = std::clamp<LONG>(hotSpot.x, 0, width - 1);
  hotSpot.y = std::clamp<LONG>(hotSpot.y, 0, height - 1);
  m_picture = std::make_shared<Picture>(Picture{width, height, hotSpot, std::move(argb)});
}

int CCursor::Width() const { return m_picture ? m_picture->width : 0; }
int CCursor::Height() const { return m_picture ? m_picture->height : 0; }
POINT CCursor::HotSpot() const { return m_picture ? m_picture->hotSpot : POINT{}; }

uint32_t CCursor::Pixel(int x, int y) const {
  if (!m_picture || x < 0 || y < 0 || x >= m_picture->width || y >= m_picture->height) return 0;
  return m_picture->argb[size_t(y) * m_picture->width + x];
}

CCursor LoadCursor(UINT resourceId) {
  const CursorPicture* picture = FindCursorPicture(resourceId);
  if (!picture) return CCursor();
  int rowCount = 0, rowLength = 0;
  // A null pointer ends the rows. The longest row gives the width that turning needs; shorter rows
  // stay transparent at their end.
  for (; picture->rows[rowCount]; ++rowCount)
    rowLength = std::max(rowLength, int(std::strlen(picture->rows[rowCount])));
  // A quarter turn clockwise takes (x, y) of a w x h picture to (h - 1 - y, x) of an h x w one.
  auto turn = [&](POINT p) {
    // The sides swap with each turn: in a 10 x 20 drawing (0, 0) goes to (19, 0), and the next
    // turn, now of a 20 x 10 one, takes it to (9, 19).
    int w = rowLength, h = rowCount;
    for (int t = 0; t < picture->quarterTurns % 4; ++t) {
      p = POINT{h - 1 - p.y, p.x};
      std::swap(w, h);
    }
    return p;
  };
  std::vector<uint32_t> argb(kCursorSide * kCursorSide, 0);
  for (int y = 0; y < rowCount; ++y) {
    for (int x = 0; picture->rows[y][x]; ++x) {
      POINT p = turn(POINT{x, y});
      if (p.x < kCursorSide && p.y < kCursorSide) argb[p.y * kCursorSide + p.x] = PixelOf(picture->rows[y][x]);
    }
  }
  // The hot spot takes the same turns as the pixels, so it stays on the same detail of the
  // drawing.
  return CCursor(kCursorSide, kCursorSide, turn(POINT{picture->hotX, picture->hotY}), std::move(argb));
}

void SetWindowCursor(CWnd& wnd, const CCursor& cursor) {
  QWidget* w = WindowWidget(wnd);
  if (!w) return;
  if (cursor.IsNull()) {
    w->unsetCursor();
    w->setProperty(kCursorProperty, QVariant());
    return;
  }
  QImage image(cursor.Width(), cursor.Height(), QImage::Format_ARGB32);
  for (int y = 0; y < cursor.Height(); ++y)
    for (int x = 0; x < cursor.Width(); ++x) image.setPixel(x, y, cursor.Pixel(x, y));
  w->setCursor(QCursor(QPixmap::fromImage(image), cursor.HotSpot().x, cursor.HotSpot().y));
  w->setProperty(kCursorProperty, QVariant::fromValue(std::make_shared<CCursor>(cursor)));
}

CCursor GetWindowCursor(CWnd& wnd) {
  QWidget* w = WindowWidget(wnd);
  if (!w) return CCursor();
  auto kept = w->property(kCursorProperty).value<std::shared_ptr<CCursor>>();
  return kept ? *kept : CCursor();
}
