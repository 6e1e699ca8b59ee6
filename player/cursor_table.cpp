/*
 * Fills the shared cursor table and looks cursors up by number, number 1 being index 0. Indexes 11
 * to 15 are left untouched by the loading.
 */
#include "player/cursor_table.h"

std::array<CCursor, kCursorSlots> g_apCursors;

void LoadBuiltInCursors() {
  g_apCursors[0] = LoadCursor(18007);
  // Slots 2 to 10 take the resources 18026 to 18034.
  for (int slot = 2; slot <= 10; ++slot) g_apCursors[slot - 1] = LoadCursor(18024 + slot);
  g_apCursors[10] = LoadCursor(18035);
  g_apCursors[16] = LoadCursor(18008);
}

CCursor CursorForNumber(int number) {
  if (number < 1 || number > kCursorSlots) return CCursor();
  return g_apCursors[number - 1];
}
