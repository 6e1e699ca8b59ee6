// Mouse cursors: a picture with a hot spot. A cursor is a handle: copies show the same picture,
// and a default-made one is no cursor (null), as a null HCURSOR.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/win_types.h"

class CWnd;

class CCursor {
 public:
  CCursor() = default;
  // argb: width x height pixels 0xAARRGGBB, rows top down; the hot spot is clamped into the picture.
  // A size below 1 or a pixel count that does not match gives no cursor.
  CCursor(int width, int height, POINT hotSpot, std::vector<uint32_t> argb);

  bool IsNull() const { return !m_picture; }
  explicit operator bool() const { return !IsNull(); }
  int Width() const;
  int Height() const;
  POINT HotSpot() const;
  uint32_t Pixel(int x, int y) const;  // 0 outside the picture
  bool operator==(const CCursor& other) const { return m_picture == other.m_picture; }

 private:
  struct Picture {
    int width;
    int height;
    POINT hotSpot;
    std::vector<uint32_t> argb;
  };
  std::shared_ptr<const Picture> m_picture;
};

// A cursor of the player's own resources (resources/cursor_pictures.cpp), 32 x 32 pixels; null for
// a number that names none.
CCursor LoadCursor(UINT resourceId);

// The cursor shown while the mouse is over the window's client area; a null cursor gives back the
// standard arrow.
void SetWindowCursor(CWnd& wnd, const CCursor& cursor);
// What SetWindowCursor last gave the window (null: the standard arrow).
CCursor GetWindowCursor(CWnd& wnd);
