// The song-list editor: the caller fills m_list, runs the dialog modally and, when it ends with
// IDOK, takes m_list back. Entries are removed one at a time or all, added by dropping files, and
// lists are loaded from and saved to M3L or M3U files.
#pragma once
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/dialog.h"

class CSongListDlg : public CDialog {
 public:
  explicit CSongListDlg(CWnd* parent) : m_pParent(parent) {}
  ~CSongListDlg() override;

  BOOL OnInitDialog() override;
  // The list box shows the copy, each entry with its index in the copy as item data.
  void FillList();
  void OnRemove();
  void OnRemoveAll();
  void OnDropFiles(WPARAM drop);
  void OnLoad();
  void OnSave();

  std::vector<std::string> m_list;
  CListBox m_listBox;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  CWnd* m_pParent;
  CStatic m_dragLabel;
  CStatic m_listLabel;
  CButton m_remove, m_removeAll, m_load, m_save, m_ok, m_cancel;
};
