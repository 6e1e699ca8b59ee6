/*
 * Keeps the process-wide screen availability and raster capabilities in two atomics, so threads
 * can set and read each of them without a lock.
 */
#include "platform/drawing/screen_device.h"

#include <atomic>

#include "platform/drawing/gdi_types.h"

namespace {
std::atomic<bool> g_screenAvailable{true};
std::atomic<int> g_screenRasterCaps{DefaultScreenRasterCaps()};
}  // namespace

// Independent of the stored value, so passing this result to SetScreenRasterCaps undoes an earlier
// change.
int DefaultScreenRasterCaps() {
  return RC_BITBLT | RC_BITMAP64 | RC_DI_BITMAP | RC_DIBTODEV | RC_STRETCHBLT | RC_STRETCHDIB;
}
void SetScreenAvailable(bool available) { g_screenAvailable = available; }
bool IsScreenAvailable() { return g_screenAvailable; }
void SetScreenRasterCaps(int caps) { g_screenRasterCaps = caps; }
int GetScreenRasterCaps() { return g_screenRasterCaps; }
