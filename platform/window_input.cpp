// The toolkit's mouse and key events as the window's messages: client coordinates and MK_ flags,
// Windows virtual-key codes, the key table of GetKeyState kept from the same events, and WM_CHAR
// after the key-down that typed a character.
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/key_state.h"
#include "platform/message_loop.h"
#include "platform/text_codec.h"
#include "platform/window.h"
#include "platform/window_qt.h"

namespace {

WPARAM MouseFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
  WPARAM flags = 0;
  if (buttons & Qt::LeftButton) flags |= MK_LBUTTON;
  if (buttons & Qt::RightButton) flags |= MK_RBUTTON;
  if (buttons & Qt::MiddleButton) flags |= MK_MBUTTON;
  if (modifiers & Qt::ShiftModifier) flags |= MK_SHIFT;
  if (modifiers & Qt::ControlModifier) flags |= MK_CONTROL;
  return flags;
}

void RecordButton(Qt::MouseButton button, bool down) {
  if (button == Qt::LeftButton) RecordKeyState(VK_LBUTTON, down);
  if (button == Qt::RightButton) RecordKeyState(VK_RBUTTON, down);
  if (button == Qt::MiddleButton) RecordKeyState(VK_MBUTTON, down);
}

bool DeliverMouse(CWnd& wnd, QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  const LPARAM where = MAKELPARAM(p.x(), p.y());
  const bool left = e->button() == Qt::LeftButton;
  const bool right = e->button() == Qt::RightButton;
  switch (e->type()) {
    case QEvent::MouseButtonPress:
      RecordButton(e->button(), true);
      if (left || right)
        wnd.DispatchInput(left ? WM_LBUTTONDOWN : WM_RBUTTONDOWN, MouseFlags(e->buttons(), e->modifiers()), where);
      return true;
    case QEvent::MouseButtonDblClick:
      RecordButton(e->button(), true);
      if (left || right)
        wnd.DispatchInput(left ? WM_LBUTTONDBLCLK : WM_RBUTTONDOWN, MouseFlags(e->buttons(), e->modifiers()), where);
      return true;
    case QEvent::MouseButtonRelease:
      RecordButton(e->button(), false);
      if (left || right)
        wnd.DispatchInput(left ? WM_LBUTTONUP : WM_RBUTTONUP, MouseFlags(e->buttons(), e->modifiers()), where);
      return true;
    case QEvent::MouseMove:
      wnd.DispatchInput(WM_MOUSEMOVE, MouseFlags(e->buttons(), e->modifiers()), where);
      return true;
    default: return false;
  }
}

// The punctuation keys of a US keyboard carry the OEM codes.
int OemKey(int key) {
  switch (key) {
    case Qt::Key_Semicolon: case Qt::Key_Colon: return 0xBA;
    case Qt::Key_Equal: case Qt::Key_Plus: return 0xBB;
    case Qt::Key_Comma: case Qt::Key_Less: return 0xBC;
    case Qt::Key_Minus: case Qt::Key_Underscore: return 0xBD;
    case Qt::Key_Period: case Qt::Key_Greater: return 0xBE;
    case Qt::Key_Slash: case Qt::Key_Question: return 0xBF;
    case Qt::Key_QuoteLeft: case Qt::Key_AsciiTilde: return 0xC0;
    case Qt::Key_BracketLeft: case Qt::Key_BraceLeft: return 0xDB;
    case Qt::Key_Backslash: case Qt::Key_Bar: return 0xDC;
    case Qt::Key_BracketRight: case Qt::Key_BraceRight: return 0xDD;
    case Qt::Key_Apostrophe: case Qt::Key_QuoteDbl: return 0xDE;
    default: return 0;
  }
}

int KeypadKey(int key) {
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return VK_NUMPAD0 + (key - Qt::Key_0);
  switch (key) {
    case Qt::Key_Asterisk: return VK_MULTIPLY;
    case Qt::Key_Plus: return VK_ADD;
    case Qt::Key_Minus: return VK_SUBTRACT;
    case Qt::Key_Period: case Qt::Key_Comma: return VK_DECIMAL;
    case Qt::Key_Slash: return VK_DIVIDE;
    case Qt::Key_Enter: return VK_RETURN;
    default: return 0;
  }
}

}  // namespace

int VirtualKeyFromToolkit(int key, bool keypad) {
  if (keypad)
    if (int vk = KeypadKey(key)) return vk;
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return '0' + (key - Qt::Key_0);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return VK_F1 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab: case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return: case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: case Qt::Key_AltGr: return VK_MENU;
    case Qt::Key_Pause: return VK_PAUSE;
    case Qt::Key_CapsLock: return VK_CAPITAL;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_NumLock: return VK_NUMLOCK;
    case Qt::Key_ScrollLock: return VK_SCROLL;
    default: return OemKey(key);
  }
}

bool DeliverInputEvent(CWnd& wnd, QEvent* e) {
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: return DeliverMouse(wnd, static_cast<QMouseEvent*>(e));
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      auto* k = static_cast<QKeyEvent*>(e);
      const bool down = e->type() == QEvent::KeyPress;
      const int vk = VirtualKeyFromToolkit(k->key(), (k->modifiers() & Qt::KeypadModifier) != 0);
      if (vk == 0) return false;
      RecordKeyState(vk, down);
      // Alt held makes the keys system keys, as on Windows.
      const bool system = (k->modifiers() & Qt::AltModifier) != 0;
      const UINT message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
      LPARAM flags = 1;
      if (k->isAutoRepeat() || !down) flags |= LPARAM{1} << 30;
      if (!down) flags |= static_cast<LPARAM>(uint32_t{1} << 31);
      wnd.DispatchInput(message, static_cast<WPARAM>(vk), flags);
      const std::string text = Utf16ToAnsi(k->text().toStdU16String());
      if (down && !system && text.size() == 1 && wnd.IsWindow())
        wnd.DispatchInput(WM_CHAR, static_cast<unsigned char>(text[0]), flags);
      return true;
    }
    default: return false;
  }
}
