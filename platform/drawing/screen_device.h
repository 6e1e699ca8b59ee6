// The screen as a drawing device: whether it can be had and what it can do. Tests take it away or
// remove capabilities to reach the failure paths of code that draws through it.
#pragma once

// RC_BITBLT, RC_BITMAP64, RC_DI_BITMAP, RC_DIBTODEV, RC_STRETCHBLT and RC_STRETCHDIB.
int DefaultScreenRasterCaps();
void SetScreenAvailable(bool available);
bool IsScreenAvailable();
void SetScreenRasterCaps(int caps);
int GetScreenRasterCaps();
