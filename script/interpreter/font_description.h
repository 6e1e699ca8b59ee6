// The font description of scripts ("CBK_Font", the object parameter "FONTALL"): face name, style,
// size in points, character set and effect, each followed by "|", as in "Arial|BOLD|12|0|NONE|".
#pragma once
#include <string>

#include "platform/drawing/gdi_types.h"

// Applies each non-empty field of the text to font; sizes are points at the screen's resolution,
// the face name is cut to 31 characters.
void ApplyFontDescription(const std::string& text, LOGFONT& font);
std::string FontDescription(const LOGFONT& font);
