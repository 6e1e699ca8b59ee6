/*
 * Builds a menu on the stack, pops it up without blocking and runs the message loop until it is
 * hidden, so the handlers can write the chosen id into a local variable.
 */
#include "platform/popup_menu.h"

#include <QAction>
#include <QMenu>

#include "platform/message_loop.h"
#include "platform/text_codec.h"
#include "platform/window.h"
#include "platform/window_qt.h"

UINT TrackPopupMenu(const std::vector<CMenuItem>& items, UINT, int x, int y, CWnd* owner) {
  QMenu menu(owner && owner->IsWindow() ? WindowWidget(*owner) : nullptr);
  // Stays 0 unless an item's triggered signal fires.
  UINT chosen = 0;
  for (const CMenuItem& item : items) {
    std::u16string text = AnsiToUtf16(item.text);
    QAction* action = menu.addAction(QString(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size())));
    action->setEnabled(!(item.flags & MF_GRAYED));
    QObject::connect(action, &QAction::triggered, [&chosen, id = item.id] { chosen = id; });
  }
  menu.popup(QPoint(x, y));
  RunMessageLoopUntil([&menu] { return !menu.isVisible(); });
  return chosen;
}
