// The main window's cursors: the document's cursor files, and the cursor of the page shown.
#include "platform/cursor_file.h"
#include "platform/file_system.h"
#include "player/cursor_table.h"
#include "player/player_app.h"
#include "player/player_dlg.h"

void CPlayerDlg::LoadCustomCursors() {
  for (int n = 1; n <= kDocumentCursorFiles; ++n) {
    const std::string name = "CURSOR_" + std::to_string(n) + ".CUR";
    if (!m_pages.m_embeddedSounds.FindByName(name) || theApp.m_strEmbeddedDir.empty()) continue;
    const std::string path = theApp.m_strEmbeddedDir + "/" + name;
    if (FileExists(path)) g_apCursors[kFirstDocumentCursorSlot + n - 2] = LoadCursorFromFile(path);
  }
}

void CPlayerDlg::UpdateCursor() {
  if (!IsWindow()) return;
  if (m_bHandCursor) {
    SetWindowCursor(*this, LoadCursor(kHandCursorResource));
    return;
  }
  const CPage* page = m_pages.GetCurrentPage();
  // A number without a loaded slot leaves the standard arrow.
  SetWindowCursor(*this, page ? CursorForNumber(page->m_nCursor) : CCursor());
}
