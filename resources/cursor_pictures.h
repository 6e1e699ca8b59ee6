// The player's own cursor pictures, by the resource numbers the player loads them with. Each is
// drawn as rows of text, one character a pixel: '#' black, 'o' white, anything else transparent.
#pragma once

struct CursorPicture {
  unsigned id;
  const char* const* rows;  // null-terminated
  int hotX, hotY;
  // Quarter turns clockwise applied to the rows (the hot spot turns with them).
  int quarterTurns;
};

// Null for a number that has no picture.
const CursorPicture* FindCursorPicture(unsigned id);
