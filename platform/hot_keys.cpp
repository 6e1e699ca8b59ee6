/*
 * Turns each registration into a QShortcut on the window's widget and keeps it in a map by window
 * and id, so that UnregisterHotKey can find and delete it. A firing shortcut posts WM_HOTKEY, so
 * the handler runs later from the message loop and not inside the toolkit's event.
 */
#include "platform/hot_keys.h"

#include <QKeySequence>
#include <QPointer>
#include <QShortcut>
#include <QWidget>

#include <map>
#include <utility>

#include "platform/key_state.h"
#include "platform/message_loop.h"
#include "platform/virtual_keys.h"
#include "platform/window.h"
#include "platform/window_qt.h"

namespace {

// The widget owns its shortcuts; when it deletes one, the QPointer turns null and the entry counts
// as free.
std::map<std::pair<CWnd*, int>, QPointer<QShortcut>>& HotKeys() {
  static std::map<std::pair<CWnd*, int>, QPointer<QShortcut>> keys;
  return keys;
}

}  // namespace

BOOL RegisterHotKey(CWnd* wnd, int id, UINT modifiers, UINT key) {
  QWidget* widget = wnd && wnd->IsWindow() ? WindowWidget(*wnd) : nullptr;
  int qtKey = QtKeyOfVirtualKey(int(key));
  if (!widget || !qtKey) return FALSE;
  auto& keys = HotKeys();
  auto at = keys.find({wnd, id});
  if (at != keys.end() && at->second) return FALSE;
  int combination = qtKey;
  if (modifiers & MOD_CONTROL) combination |= Qt::ControlModifier;
  if (modifiers & MOD_SHIFT) combination |= Qt::ShiftModifier;
  if (modifiers & MOD_ALT) combination |= Qt::AltModifier;
  auto* shortcut = new QShortcut(QKeySequence(combination), widget);
  shortcut->setContext(Qt::WindowShortcut);
  QObject::connect(shortcut, &QShortcut::activated, [wnd, id] { PostMessage(wnd, WM_HOTKEY, WPARAM(id), 0); });
  keys[{wnd, id}] = shortcut;
  return TRUE;
}

BOOL UnregisterHotKey(CWnd* wnd, int id) {
  auto& keys = HotKeys();
  auto at = keys.find({wnd, id});
  if (at == keys.end()) return FALSE;
  // Read before the delete, which turns the QPointer null.
  bool existed = !at->second.isNull();
  delete at->second.data();
  keys.erase(at);
  return existed ? TRUE : FALSE;
}
