// The main window's timers that the pages set and answer.
#pragma once
#include <cstdint>

#include "platform/win_types.h"

class CPageObject;

constexpr uintptr_t kPageFadeTimer = 1;          // fades on a normal page
constexpr uintptr_t kMasterPageFadeTimer = 5;    // fades on the master page
constexpr uintptr_t kMasterLayerFadeTimer = 6;   // fades on the master layer
constexpr uintptr_t kEffectTimer = 100;          // effect objects step
constexpr uintptr_t kParagraphRepeatTimer = 200; // a held Paragraph scroll arrow repeats
constexpr uintptr_t kVideoTimeTimer = 502;       // the video time variables
constexpr UINT kFadeStepMs = 100;
constexpr UINT kParagraphRepeatMs = 50;

// An animated GIF steps its frames on a timer of 10 to 99; other ids are never set for it.
constexpr bool IsGifTimerId(int id) { return id >= 10 && id <= 99; }

// Ids that the main window or the pages act on themselves; an object's own timer never takes one,
// so that its ticks cannot close the player, rerun a start script or step another object.
constexpr bool IsReservedTimerId(int id) {
  return id == 0 || id == 1 || (id >= 4 && id <= 6) || id == 8 || id == 100 || id == 105 || id == 200 ||
         id == 502 || id == 600 || id == 999 || (id >= 1001 && id <= 2000);
}

// The period of an animated GIF's frame timer for a frame delay in hundredths of a second, at the
// object's speed (m_nExtra4, percent).
UINT GifTimerPeriod(const CPageObject& object, int delay);
