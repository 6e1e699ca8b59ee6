// Rectangle arithmetic as GDI does it, on the RECT of win_types.h.
#pragma once
#include "platform/win_types.h"

// The Win32 UnionRect: the smallest rectangle holding both. An empty rectangle (width or height
// <= 0) takes no part; when both are empty *out is {0, 0, 0, 0} and the answer FALSE. out may be
// one of the sources.
BOOL UnionRect(RECT* out, const RECT* a, const RECT* b);

// Grown by a small distance on every side (shrunk when negative); each side is held to the range of
// a LONG, so that a rectangle at the edge of the coordinate range stays there.
RECT Inflated(const RECT& r, int by);
