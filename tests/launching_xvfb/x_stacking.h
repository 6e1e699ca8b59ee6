// The stacking order of the top-level windows on the display that DISPLAY names.
#pragma once
#include <vector>

// The root's children from the bottom of the stack to its top; empty without a display.
std::vector<unsigned long> StackingOrder();
