/*
 * Computes unions and grown rectangles by edge arithmetic alone, without keeping any state.
 */
#include "platform/rect_ops.h"

#include <algorithm>

#include "platform/decimal.h"

BOOL UnionRect(RECT* out, const RECT* a, const RECT* b) {
  if (a->IsEmpty() && b->IsEmpty()) {
    *out = RECT{};
    return FALSE;
  }
  if (a->IsEmpty()) {
    *out = *b;
  } else if (b->IsEmpty()) {
    *out = *a;
  } else {
    *out = RECT{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
                std::max(a->bottom, b->bottom)};
  }
  return TRUE;
}

// Shrinking can turn a rectangle inside out: {10, 10, 20, 20} by -6 gives {16, 16, 14, 14}, which
// counts as empty.
RECT Inflated(const RECT& r, int by) {
  return RECT{SumClamped(r.left, -by), SumClamped(r.top, -by), SumClamped(r.right, by), SumClamped(r.bottom, by)};
}
