// The common font dialog (the toolkit's own), modal in the layer's loop. It offers no colour.
#pragma once
#include "platform/drawing/gdi_types.h"

class CWnd;

// Starts at font when initial is set (its face mapped as text drawing maps it; heights at the
// screen's 96 pixels per inch); on OK, font becomes the choice: the family's name, a character
// height in pixels (negative), weight 400 or 700, italic, underline and strike-out. False on Cancel
// and when the family's name does not fit Windows-1252 or the 31 characters of a face name.
bool RunFontDialog(CWnd* owner, LOGFONT& font, bool initial);
