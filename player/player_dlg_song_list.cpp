// The song list: list files and folder scans.
#include <algorithm>
#include <utility>

#include "platform/file_system.h"
#include "platform/message_loop.h"
#include "platform/app_message.h"
#include "player/player_dlg.h"
#include "player/song_list_file.h"
#include "script/script_text.h"

namespace {

void DropLeading(std::string& text, char c) { text.erase(0, std::min(text.find_first_not_of(c), text.size())); }

// An item of the extension list without its leading blanks, "*" and "." and its trailing blanks.
std::string TrimmedItem(std::string item) {
  DropLeading(item, ' ');
  DropLeading(item, '*');
  DropLeading(item, '.');
  item.erase(std::min(item.find_last_not_of(' ') + 1, item.size()));
  return item;
}

// Whether a file is taken by the upper-cased extension list.
bool ExtensionListTakes(const std::string& list, const std::string& fullPath) {
  if (list.empty() || list == "*" || list == "*.*") return true;
  size_t dot = fullPath.rfind('.');
  std::string extension = dot == std::string::npos || dot == 0 ? "" : AsciiUpper(fullPath.substr(dot + 1));
  // Each comma is looked for from one character after the start of its item, so an empty item
  // swallows the one that follows it.
  size_t start = 0;
  for (;;) {
    size_t comma = list.find(',', start + 1);
    std::string item = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    if (TrimmedItem(item) == extension) return true;
    if (comma == std::string::npos) return false;
    start = comma + 1;
  }
}

}  // namespace

void CPlayerDlg::LoadSongList(const std::string& path, const std::string& type) {
  m_songList.clear();
  const SongListFormat format = SongListFormatFor(path, type);
  std::vector<uint8_t> bytes;
  switch (ReadRegularFile(path, kMaxSongListBytes, bytes)) {
    case FileReadStatus::kRead: break;
    case FileReadStatus::kTooLarge: AfxMessageBox("The list file is too big"); return;
    default: return;
  }
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  m_songList = ParseSongList(text, format, SongListFolder(path));
  UpdateSongListVariables();
}

void CPlayerDlg::AddFolderToSongList(const std::string& folder, const std::string& extensions) {
  std::vector<std::pair<uint64_t, uint64_t>> path;
  ScanFolder(folder, AsciiUpper(extensions), path);
}

bool CPlayerDlg::ScanFolder(const std::string& folder, const std::string& extensions,
                            std::vector<std::pair<uint64_t, uint64_t>>& path) {
  std::pair<uint64_t, uint64_t> identity;
  if (!FileIdentity(folder, identity.first, identity.second)) return true;
  // A folder already on the way down (through a link) is not entered again.
  if (std::find(path.begin(), path.end(), identity) != path.end()) return true;
  std::vector<DirectoryEntry> entries;
  if (!ListDirectory(folder, entries)) return true;
  path.push_back(identity);
  const bool ended = !folder.empty() && (folder.back() == '\\' || folder.back() == '/');
  const std::string prefix = ended ? folder : folder + "/";
  bool goOn = true;
  for (const DirectoryEntry& entry : entries) {
    const std::string full = prefix + entry.name;
    if (entry.isDirectory) {
      goOn = ScanFolder(full, extensions, path);
    } else if (ExtensionListTakes(extensions, full)) {
      m_songList.push_back(full);
      UpdateSongListVariables();
      const bool wasWindow = IsWindow();
      goOn = PumpWaitingMessages() && (IsWindow() || !wasWindow);
    }
    if (!goOn) break;
  }
  path.pop_back();
  return goOn;
}
