// Font resources: font files added to the running player's own font set. Nothing is copied,
// written or deleted anywhere; other programs do not see the fonts.
#pragma once
#include <string>

#include "platform/win_types.h"

constexpr UINT WM_FONTCHANGE = 0x001D;

// Adds the faces of a font file (a player path); the number of faces added, 0 when the file is
// no font the toolkit can read. Text drawn from now on may use them.
int AddFontResource(const std::string& path);
// Removes one earlier addition of that file; FALSE when none is left.
BOOL RemoveFontResource(const std::string& path);
