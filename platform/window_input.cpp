// The toolkit's mouse and key events as the window's messages: client coordinates and MK_ flags,
// Windows virtual-key codes, the key table of GetKeyState kept from the same events, and WM_CHAR
// after the key-down that typed a character.
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/key_state.h"
#include "platform/message_loop.h"
#include "platform/text_codec.h"
#include "platform/virtual_keys.h"
#include "platform/window.h"
#include "platform/window_qt.h"

namespace {

// The toolkit's button set is the state after the event: a left press with Shift gives MK_LBUTTON
// | MK_SHIFT, while the release of that button no longer has MK_LBUTTON.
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

// The key table is updated before the message goes out, so a handler that asks for the button's
// state sees the new one. Buttons other than left and right send no message, yet their events
// count as handled and do not go on to a parent.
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
      // The toolkit sends this in place of the second press, so the button is recorded as down
      // here too. Only the left button has a double-click message; the right one repeats its
      // ordinary press.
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

}  // namespace

// True means the event is used up; false lets CWndWidget::event pass it to the toolkit. The window
// may have been destroyed by a handler when this returns.
bool DeliverInputEvent(CWnd& wnd, QEvent* e) {
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: return DeliverMouse(wnd, static_cast<QMouseEvent*>(e));
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      // Keys are the top-level window's: a child that leaves one lets it go on to its parent.
      if (QWidget* widget = WindowWidget(wnd); !widget || !widget->isWindow()) return false;
      auto* k = static_cast<QKeyEvent*>(e);
      const bool down = e->type() == QEvent::KeyPress;
      // The keypad table is asked first, as the toolkit gives keypad and main keys the same code.
      // A zero from it falls back to the general table, and a zero from both leaves the key to the
      // toolkit.
      int vk = (k->modifiers() & Qt::KeypadModifier) ? VirtualKeyOfQtKeypadKey(k->key()) : 0;
      if (vk == 0) vk = VirtualKeyOfQtKey(k->key());
      if (vk == 0) return false;
      RecordKeyState(vk, down);
      // Alt held makes the keys system keys, as on Windows.
      const bool system = (k->modifiers() & Qt::AltModifier) != 0;
      const UINT message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
      LPARAM flags = 1;
      // Bit 30 says the key was down before, bit 31 that it is going up. A first press gives 1, an
      // auto-repeat 0x40000001 and a release sets both bits with the 1.
      if (k->isAutoRepeat() || !down) flags |= LPARAM{1} << 30;
      if (!down) flags |= static_cast<LPARAM>(uint32_t{1} << 31);
      wnd.DispatchInput(message, static_cast<WPARAM>(vk), flags);
      const std::string text = Utf16ToAnsi(k->text().toStdU16String());
      // Arrow keys and the like have no text and give no WM_CHAR. The key-down handler may have
      // closed the window, so it is tested again. The unsigned cast keeps a character such as 0xE9
      // at 233 where char is signed.
      if (down && !system && text.size() == 1 && wnd.IsWindow())
        wnd.DispatchInput(WM_CHAR, static_cast<unsigned char>(text[0]), flags);
      return true;
    }
    default: return false;
  }
}
