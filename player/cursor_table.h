// The cursors that pages and objects name by number, 1 to 17: the player's own in slots 1 to 11
// and 17, the document's cursor files in slots 12 to 16.
#pragma once
#include <array>

#include "platform/cursor.h"

constexpr int kCursorSlots = 17;
constexpr int kFirstDocumentCursorSlot = 12;
constexpr int kDocumentCursorFiles = 5;
constexpr UINT kHandCursorResource = 18015;

// Index: the cursor number minus 1.
extern std::array<CCursor, kCursorSlots> g_apCursors;

// The player's own cursors into their slots.
void LoadBuiltInCursors();
// The cursor of a number; null for a number outside 1 to 17 and for an empty slot.
CCursor CursorForNumber(int number);
