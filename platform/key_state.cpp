/*
 * Keeps one flag for each virtual key from 0 to 255, set by RecordKeyState and read by
 * GetKeyState; other codes are ignored or read as not held.
 */
#include "platform/key_state.h"

#include <array>
#include <cstddef>

namespace {

std::array<bool, 256> g_down{};

bool Held(int vk) { return vk >= 0 && vk < 256 && g_down[static_cast<std::size_t>(vk)]; }

}  // namespace

short GetKeyState(int vk) {
  bool down = Held(vk);
  // The general code can be recorded itself, so its own flag counts too.
  if (vk == VK_SHIFT) down = down || Held(VK_LSHIFT) || Held(VK_RSHIFT);
  if (vk == VK_CONTROL) down = down || Held(VK_LCONTROL) || Held(VK_RCONTROL);
  if (vk == VK_MENU) down = down || Held(VK_LMENU) || Held(VK_RMENU);
  return down ? short(0x8000) : short(0);
}

void RecordKeyState(int vk, bool down) {
  if (vk >= 0 && vk < 256) g_down[static_cast<std::size_t>(vk)] = down;
}
