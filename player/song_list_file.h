// Song-list files: PLS, M3U, M3L and plain text, read into entries; M3L written.
#pragma once
#include <string>
#include <string_view>
#include <vector>

enum class SongListFormat { kPls, kM3u, kM3l, kText };

// The largest list file that is read.
constexpr size_t kMaxSongListBytes = 1048575;

// The format a type names ("M3L", "M3U", "PLS", "TXT", letter case ignored), else the one that
// the path's extension names (up to three characters after its last "."), else plain text.
SongListFormat SongListFormatFor(std::string_view path, std::string_view type);

// The folder of a path: up to and including its last "\" or "/"; "" when it has none.
std::string SongListFolder(std::string_view path);

// The entries of a list file's bytes, which end at the first zero byte. Lines end with CR LF
// (a lone LF does not end one); the last line needs none. An M3U text without "#EXTINF:" is read
// as M3L. Entries of PLS, M3U and M3L that are not complete paths (no ":", no leading "/") get
// the folder in front; plain-text entries stay as written.
std::vector<std::string> ParseSongList(std::string_view bytes, SongListFormat format,
                                       std::string_view folder);

// The M3L form: every entry followed by CR LF, or with none after the last one.
std::string FormatM3l(const std::vector<std::string>& entries, bool lineEndAfterLast);
