// Child controls of dialogs: a list box, push buttons and static labels, with the messages they
// send to their parent as Windows does (WM_COMMAND with the control's id and the notification),
// and files dropped on a window (WM_DROPFILES).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/window.h"

constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_DROPFILES = 0x0233;
constexpr WORD BN_CLICKED = 0;
constexpr int LB_ERR = -1;

class QListWidget;
class QPushButton;

// A list box: not sorted, one selection, scroll bars as its contents need them (across to its
// widest item, the extent that Windows is told).
class CListBox : public CWnd {
 public:
  bool Create(CWnd* parent, const RECT& rect);
  int AddString(const std::string& text);  // the new item's index
  void ResetContent();
  int GetCount() const;
  std::string GetText(int index) const;
  int SetItemData(int index, uintptr_t data);
  uintptr_t GetItemData(int index) const;
  int GetCurSel() const;  // LB_ERR without a selection
  int SetCurSel(int index);

 private:
  QListWidget* m_list = nullptr;
};

// A push button; a click sends WM_COMMAND (id, BN_CLICKED) to the parent.
class CButton : public CWnd {
 public:
  bool Create(CWnd* parent, const std::string& text, const RECT& rect, UINT id);
  // What a click with the mouse does.
  void Click();

 private:
  QPushButton* m_button = nullptr;
};

// A label; "&&" shows one "&".
class CStatic : public CWnd {
 public:
  bool Create(CWnd* parent, const std::string& text, const RECT& rect);
};

// Files dropped on a window: the window gets WM_DROPFILES with a CDroppedFiles* as wParam, valid
// during the message.
struct CDroppedFiles {
  std::vector<std::string> paths;  // player paths, in drop order
};
void DragAcceptFiles(CWnd& wnd, BOOL accept);
UINT DragQueryFile(WPARAM drop, UINT index, std::string& path);  // 0xFFFFFFFF: the count
