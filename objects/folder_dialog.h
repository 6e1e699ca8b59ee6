// The folder chooser of the script command "BrowseForFolder".
#pragma once
#include <string>

class CWnd;

class CFolderDialog {
 public:
  // root: the folder that holds every choice ("" none: the choice starts at the user's home folder).
  CFolderDialog(const std::string& title, const std::string& root, CWnd* owner)
      : m_strRoot(root), m_strTitle(title), m_hwndOwner(owner) {}
  virtual ~CFolderDialog() = default;

  // TRUE with m_strPath when a folder was chosen; FALSE on Cancel and when the root is no folder.
  bool DoModal();

  std::string m_strPath;
  std::string m_strRoot;
  std::string m_strTitle;
  CWnd* m_hwndOwner;
};
