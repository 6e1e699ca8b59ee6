/*
 * Translates between Qt keys and virtual keys, by arithmetic where both number a run of keys in
 * the same order and by a search for the first match in a table otherwise. kKeys serves both
 * directions, while the keypad has a table for one direction only. A key found in neither way
 * gives 0.
 */
#include "platform/virtual_keys.h"

#include <Qt>
#include <iterator>

#include "platform/key_state.h"

namespace {

struct KeyPair {
  int qt, vk;
};

// Order matters where several Qt keys share a virtual key, because the way back takes the first
// entry: VK_TAB gives Key_Tab and not Key_Backtab, 0xBA gives Key_Semicolon and not Key_Colon. A
// new alias belongs after the main key.
constexpr KeyPair kKeys[] = {
    {Qt::Key_Backspace, VK_BACK}, {Qt::Key_Tab, VK_TAB},       {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},  {Qt::Key_Enter, VK_RETURN},  {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU},      {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, 0x20},        {Qt::Key_PageUp, 0x21},      {Qt::Key_PageDown, 0x22},
    {Qt::Key_End, VK_END},        {Qt::Key_Home, VK_HOME},     {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},          {Qt::Key_Right, VK_RIGHT},   {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Insert, 0x2D},       {Qt::Key_Delete, VK_DELETE}, {Qt::Key_AltGr, VK_MENU},
    {Qt::Key_Pause, VK_PAUSE},    {Qt::Key_CapsLock, VK_CAPITAL}, {Qt::Key_NumLock, VK_NUMLOCK},
    {Qt::Key_ScrollLock, VK_SCROLL},
    // The punctuation keys of a US keyboard carry the OEM codes.
    {Qt::Key_Semicolon, 0xBA}, {Qt::Key_Colon, 0xBA},        {Qt::Key_Equal, 0xBB},   {Qt::Key_Plus, 0xBB},
    {Qt::Key_Comma, 0xBC},     {Qt::Key_Less, 0xBC},         {Qt::Key_Minus, 0xBD},   {Qt::Key_Underscore, 0xBD},
    {Qt::Key_Period, 0xBE},    {Qt::Key_Greater, 0xBE},      {Qt::Key_Slash, 0xBF},   {Qt::Key_Question, 0xBF},
    {Qt::Key_QuoteLeft, 0xC0}, {Qt::Key_AsciiTilde, 0xC0},   {Qt::Key_BracketLeft, 0xDB},
    {Qt::Key_BraceLeft, 0xDB}, {Qt::Key_Backslash, 0xDC},    {Qt::Key_Bar, 0xDC},     {Qt::Key_BracketRight, 0xDD},
    {Qt::Key_BraceRight, 0xDD}, {Qt::Key_Apostrophe, 0xDE},  {Qt::Key_QuoteDbl, 0xDE},
};

// Kept apart because Qt uses the same key value for both places on the keyboard: Key_Plus is
// VK_ADD here but 0xBB in kKeys.
constexpr KeyPair kKeypadKeys[] = {
    {Qt::Key_Asterisk, VK_MULTIPLY}, {Qt::Key_Plus, VK_ADD},       {Qt::Key_Minus, VK_SUBTRACT},
    {Qt::Key_Period, VK_DECIMAL},    {Qt::Key_Comma, VK_DECIMAL},  {Qt::Key_Slash, VK_DIVIDE},
    {Qt::Key_Enter, VK_RETURN},
};

}  // namespace

int VirtualKeyOfQtKey(int qtKey) {
  // Qt numbers letters and digits by their ASCII capitals, as the virtual keys do, so the value
  // passes unchanged.
  if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) return qtKey;
  // F5 gives 0x70 + 4 = 0x74, and F24 ends the run at 0x87.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 0x70 + (qtKey - Qt::Key_F1);
  for (const KeyPair& k : kKeys)
    if (k.qt == qtKey) return k.vk;
  return 0;
}

int VirtualKeyOfQtKeypadKey(int qtKey) {
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return VK_NUMPAD0 + (qtKey - Qt::Key_0);
  for (const KeyPair& k : kKeypadKeys)
    if (k.qt == qtKey) return k.vk;
  return 0;
}

// Reverses VirtualKeyOfQtKey only: the keypad table is not searched, so VK_ADD gives 0.
int QtKeyOfVirtualKey(int vk) {
  // Lower-case letters are not letters here: 'p' is 0x70 and comes out as F1.
  if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) return vk;
  if (vk >= 0x70 && vk <= 0x87) return Qt::Key_F1 + (vk - 0x70);
  for (const KeyPair& k : kKeys)
    if (k.vk == vk) return k.qt;
  return 0;
}
