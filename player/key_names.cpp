/*
 * Turns key codes into names, first by fixed name, then as a numpad digit, then as the upper-cased
 * character. Held arrow keys are looked at last and replace that name.
 */
#include "player/key_names.h"

#include "platform/key_state.h"
#include "script/script_text.h"

std::string KeyName(int code) {
  switch (code) {
    case VK_BACK: return "BACK";
    case VK_TAB: return "TAB";
    case VK_RETURN: return "ENTER";
    case VK_ESCAPE: return "ESC";
    case VK_SPACE: return "SPACE";
    case VK_PRIOR: return "PAGEUP";
    case VK_NEXT: return "PAGEDOWN";
    case VK_END: return "END";
    case VK_HOME: return "HOME";
    case VK_INSERT: return "INSERT";
    case VK_DELETE: return "DELETE";
    case VK_F1: return "F1";
    default: break;
  }
  // Numpad digits share the names of the plain digits: VK_NUMPAD0 + 3 gives "3".
  if (code >= VK_NUMPAD0 && code <= VK_NUMPAD0 + 9) return std::string(1, static_cast<char>('0' + code - VK_NUMPAD0));
  if (code < 32 || code > 255) return "";
  return AsciiUpper(std::string(1, static_cast<char>(code)));
}

std::string DispatchedKeyName(int code) {
  std::string name = KeyName(code);
  for (auto [key, arrow] : {std::pair{VK_DOWN, "DOWN"}, {VK_UP, "UP"}, {VK_LEFT, "LEFT"}, {VK_RIGHT, "RIGHT"}})
    if (GetKeyState(key) & 0x8000) name = arrow;
  return name;
}
