/*
 * Empties the last path, then lets the platform's chooser fill it.
 */
#include "objects/folder_dialog.h"

#include "platform/file_dialog.h"

bool CFolderDialog::DoModal() {
  m_strPath.clear();
  return RunFolderDialog(m_hwndOwner, m_strTitle, m_strRoot, m_strPath);
}
