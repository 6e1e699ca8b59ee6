// What the script commands for files, dialogs and the song list reach of the main window.
#include "objects/my_font_dlg.h"
#include "platform/message_box.h"
#include "player/file_exists.h"
#include "player/player_dlg.h"

// Gives scripts a file check, a font dialog and access to the song list.
BOOL CPlayerDlg::ScriptFileExists(const std::string& path) { return FileExists(path); }

BOOL CPlayerDlg::ChooseFont(LOGFONT& font, BOOL initial) {
  CMyFontDlg dialog(initial ? &font : nullptr, this);
  // On cancel the caller's font stays as it was.
  if (dialog.DoModal() != IDOK) return FALSE;
  font = dialog.GetLogFont();
  return TRUE;
}

bool CPlayerDlg::GetSongListEntry(int number, std::string& entry) const {
  // Numbers start at 1; values below that are refused before the cast could make them huge.
  if (number < 1 || static_cast<size_t>(number) > m_songList.size()) return false;
  entry = m_songList[static_cast<size_t>(number) - 1];
  return true;
}

void CPlayerDlg::FillSongListFromFolder(const std::string& folder, const std::string& extensions) {
  m_songList.clear();
  AddFolderToSongList(folder, extensions);
  m_nSongListIndex = 1;
  // The scan updates the variables only per file found, so an empty folder relies on this call.
  UpdateSongListVariables();
}
