/*
 * Puts toolkit widgets inside windows of the platform layer and translates between the two. Each
 * control first creates its own window, then a child widget that fills it, and shows the window
 * last. Text crosses the border as Windows-1252 on one side and UTF-16 on the other. Clicks and
 * file drops travel the other way, as WM_COMMAND and WM_DROPFILES messages sent to a window.
 */
#include "platform/controls.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

#include "platform/message_loop.h"
#include "platform/text_codec.h"
#include "platform/window_qt.h"

namespace {

QString FromAnsi(const std::string& text) { return QString::fromStdU16String(AnsiToUtf16(text)); }

// The low word holds the control's id and the high word the notification: 5 and 1 give 0x10005.
constexpr WPARAM MakeWParam(UINT low, UINT high) { return (low & 0xFFFF) | ((high & 0xFFFF) << 16); }

// Turns the toolkit's drops of local files into WM_DROPFILES.
class DropFilter : public QObject {
 public:
  // The object name is how DragAcceptFiles finds an installed filter again.
  DropFilter(CWnd* wnd, QObject* parent) : QObject(parent), m_wnd(wnd) { setObjectName(kName); }
  static constexpr const char* kName = "qel-drop-filter";

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove) {
      // Drag-enter and drag-move events both derive from QDropEvent, so one cast serves for both.
      auto* drag = static_cast<QDropEvent*>(e);
      if (!drag->mimeData()->hasUrls()) return false;
      drag->acceptProposedAction();
      return true;
    }
    if (e->type() != QEvent::Drop) return false;
    auto* drop = static_cast<QDropEvent*>(e);
    CDroppedFiles files;
    for (const QUrl& url : drop->mimeData()->urls()) {
      if (!url.isLocalFile()) continue;
      const QString local = url.toLocalFile();
      std::string path = Utf16ToAnsi(local.toStdU16String());
      // A character outside Windows-1252 does not survive the way there and back, so such a path
      // differs from the original and is skipped.
      if (FromAnsi(path) == local) files.paths.push_back(path);  // names Windows-1252 can hold
    }
    drop->acceptProposedAction();
    // The message carries a pointer to a local object, valid only until SendMessage returns; a
    // receiver has to copy the paths it wants to keep.
    if (!files.paths.empty()) SendMessage(m_wnd, WM_DROPFILES, reinterpret_cast<WPARAM>(&files), 0);
    return true;
  }

 private:
  CWnd* m_wnd;
};

}  // namespace

bool CListBox::Create(CWnd* parent, const RECT& rect) {
  if (!CWnd::Create(parent, rect)) return false;
  m_list = new QListWidget(WindowWidget(*this));
  m_list->setGeometry(0, 0, rect.right - rect.left, rect.bottom - rect.top);
  m_list->setSelectionMode(QAbstractItemView::SingleSelection);
  m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  ShowWindow(SW_SHOW);
  return true;
}

int CListBox::AddString(const std::string& text) {
  if (!m_list) return LB_ERR;
  m_list->addItem(FromAnsi(text));
  // Items are appended, so the new one's index is the count less one.
  return m_list->count() - 1;
}

void CListBox::ResetContent() {
  if (m_list) m_list->clear();
}

int CListBox::GetCount() const { return m_list ? m_list->count() : 0; }

std::string CListBox::GetText(int index) const {
  QListWidgetItem* item = m_list ? m_list->item(index) : nullptr;
  return item ? Utf16ToAnsi(item->text().toStdU16String()) : "";
}

int CListBox::SetItemData(int index, uintptr_t data) {
  QListWidgetItem* item = m_list ? m_list->item(index) : nullptr;
  if (!item) return LB_ERR;
  item->setData(Qt::UserRole, QVariant::fromValue<qulonglong>(data));
  return 0;
}

uintptr_t CListBox::GetItemData(int index) const {
  QListWidgetItem* item = m_list ? m_list->item(index) : nullptr;
  // A missing row gives LB_ERR cast to the unsigned type, which cannot be told from an item that
  // stores that same value.
  return item ? static_cast<uintptr_t>(item->data(Qt::UserRole).toULongLong()) : static_cast<uintptr_t>(LB_ERR);
}

int CListBox::GetCurSel() const {
  if (!m_list) return LB_ERR;
  // The selection is asked, not the current row, because clearSelection in SetCurSel leaves the
  // current row set.
  const QList<QListWidgetItem*> selected = m_list->selectedItems();
  return selected.isEmpty() ? LB_ERR : m_list->row(selected.first());
}

int CListBox::SetCurSel(int index) {
  // -1 is accepted and clears the selection; other indexes must name an existing row.
  if (!m_list || index < -1 || index >= m_list->count()) return LB_ERR;
  if (index < 0)
    m_list->clearSelection();
  else
    m_list->setCurrentRow(index);
  return index;
}

bool CButton::Create(CWnd* parent, const std::string& text, const RECT& rect, UINT id) {
  if (!CWnd::Create(parent, rect)) return false;
  m_button = new QPushButton(FromAnsi(text), WindowWidget(*this));
  m_button->setGeometry(0, 0, rect.right - rect.left, rect.bottom - rect.top);
  // With the button as context object the connection ends when the button is destroyed. The parent
  // pointer is captured as it is, so the parent must outlive the button.
  QObject::connect(m_button, &QPushButton::clicked, m_button, [this, parent, id] {
    ::SendMessage(parent, WM_COMMAND, MakeWParam(id, BN_CLICKED), reinterpret_cast<LPARAM>(this));
  });
  ShowWindow(SW_SHOW);
  return true;
}

void CButton::Click() {
  if (m_button) m_button->click();
}

bool CStatic::Create(CWnd* parent, const std::string& text, const RECT& rect) {
  if (!CWnd::Create(parent, rect)) return false;
  std::string shown;
  for (size_t i = 0; i < text.size(); ++i) {
    // A doubled ampersand is shown as one, while a single one stays: R&&D becomes R&D, and A&B is
    // unchanged.
    if (text[i] == '&' && i + 1 < text.size() && text[i + 1] == '&') ++i;
    shown += text[i];
  }
  auto* label = new QLabel(FromAnsi(shown), WindowWidget(*this));
  label->setGeometry(0, 0, rect.right - rect.left, rect.bottom - rect.top);
  ShowWindow(SW_SHOW);
  return true;
}

void DragAcceptFiles(CWnd& wnd, BOOL accept) {
  QWidget* w = WindowWidget(wnd);
  if (!w) return;
  w->setAcceptDrops(accept != FALSE);
  // Looking for the filter first keeps a repeated accept from installing a second one, which would
  // handle each drop twice.
  QObject* filter = w->findChild<QObject*>(QLatin1String(DropFilter::kName), Qt::FindDirectChildrenOnly);
  if (accept && !filter) w->installEventFilter(new DropFilter(&wnd, w));
  // Destroying a QObject also removes it as an event filter.
  if (!accept && filter) delete filter;
}

UINT DragQueryFile(WPARAM drop, UINT index, std::string& path) {
  const auto* files = reinterpret_cast<const CDroppedFiles*>(drop);
  if (!files) return 0;
  // This index asks for the number of files; other indexes fetch one path and return its length.
  // On a return of 0 for a bad index, path is left unchanged.
  if (index == 0xFFFFFFFF) return static_cast<UINT>(files->paths.size());
  if (index >= files->paths.size()) return 0;
  path = files->paths[index];
  return static_cast<UINT>(path.size());
}
