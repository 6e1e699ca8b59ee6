#include "platform/keyboard_focus_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <vector>

#include "platform/key_state.h"
#include "platform/message_loop.h"
#include "platform/text_codec.h"
#include "platform/virtual_keys.h"
#include "platform/window.h"
#include "platform/window_qt.h"

namespace {

void RecordModifiers(Qt::KeyboardModifiers modifiers) {
  RecordKeyState(VK_SHIFT, modifiers & Qt::ShiftModifier);
  RecordKeyState(VK_CONTROL, modifiers & Qt::ControlModifier);
  RecordKeyState(VK_MENU, modifiers & Qt::AltModifier);
}

class KeyboardFilter : public QObject {
 public:
  KeyboardFilter(CWnd& wnd, QObject* parent) : QObject(parent), m_wnd(wnd) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress: return KeyPress(*static_cast<QKeyEvent*>(event));
      case QEvent::KeyRelease: {
        auto& key = *static_cast<QKeyEvent*>(event);
        RecordModifiers(key.modifiers());
        if (int vk = VirtualKeyOfQtKey(key.key())) RecordKeyState(vk, false);
        return true;
      }
      case QEvent::FocusOut:
        // A popup menu borrows the keyboard while it is open; the focus stays here, as on Windows.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason && !QApplication::activePopupWidget())
          SendMessage(&m_wnd, WM_KILLFOCUS, 0, 0);
        return false;
      default: return false;
    }
  }

 private:
  bool KeyPress(QKeyEvent& key) {
    RecordModifiers(key.modifiers());
    int vk = VirtualKeyOfQtKey(key.key());
    if (vk) RecordKeyState(vk, true);
    if (vk && SendMessage(&m_wnd, WM_KEYDOWN, WPARAM(vk), 0)) return true;  // consumed
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    std::vector<UINT> typed;
    for (QChar c : key.text()) {
      if (c.unicode() < 32) continue;  // control keys go on as keys
      char32_t cp = c.unicode();
      char ansi = CodePointToAnsi(cp);
      typed.push_back((ansi == '?' && cp != U'?') ? 256 : UINT(static_cast<unsigned char>(ansi)));
    }
    if (typed.empty()) return false;  // a key that typed nothing goes on to the parent
    // The key-down not consumed here reaches the parent's key handling before its characters
    // come here, as the message loop hands it on from a child that does not take it.
    CWnd* wnd = &m_wnd;
    if (CWnd* parent = wnd->GetParent(); vk && parent) parent->DispatchInput(WM_KEYDOWN, WPARAM(vk), 1);
    for (UINT ch : typed)
      if (wnd->IsWindow()) SendMessage(wnd, WM_CHAR, WPARAM(ch), 0);
    return true;
  }

  CWnd& m_wnd;
};

}  // namespace

void MakeKeyboardFocusWindow(CWnd& wnd) {
  QWidget* widget = WindowWidget(wnd);
  if (!widget) return;
  widget->setFocusPolicy(Qt::StrongFocus);
  widget->setAttribute(Qt::WA_InputMethodEnabled, false);
  widget->installEventFilter(new KeyboardFilter(wnd, widget));
  // A hidden widget cannot hold the focus: it shows, outside the parent's client area.
  widget->show();
}

void SetFocus(CWnd& wnd) {
  QWidget* widget = WindowWidget(wnd);
  if (!widget) return;
  widget->activateWindow();
  widget->setFocus(Qt::OtherFocusReason);
}

BOOL HasFocus(CWnd& wnd) {
  QWidget* widget = WindowWidget(wnd);
  return widget && widget->hasFocus() ? TRUE : FALSE;
}
