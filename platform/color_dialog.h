// The common colour dialog (the toolkit's own), modal in the layer's loop: timers, posted messages
// and paint go on while it is open.
#pragma once
#include "platform/win_types.h"

class CWnd;

// Starts at colour; on OK, colour becomes the choice (true). False on Cancel.
bool RunColorDialog(CWnd* owner, COLORREF& colour);
