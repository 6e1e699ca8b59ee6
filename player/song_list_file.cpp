/*
 * Works out a list file's format, splits its text into lines and turns them into entries, or joins
 * entries into text again. ParseSongList works on views into the caller's bytes and copies text
 * only when it makes an entry, so those bytes have to stay valid during the call. The functions
 * keep no state between calls.
 */
#include "player/song_list_file.h"

#include <algorithm>

#include "platform/ascii_case.h"

namespace {

// Leaves format untouched when no name matches.
bool FormatNamed(std::string_view name, SongListFormat& format) {
  static const std::pair<const char*, SongListFormat> kNames[] = {
      {"M3L", SongListFormat::kM3l}, {"M3U", SongListFormat::kM3u},
      {"PLS", SongListFormat::kPls}, {"TXT", SongListFormat::kText}};
  for (auto [text, f] : kNames)
    if (EqualsIgnoringAsciiCase(name, text)) {
      format = f;
      return true;
    }
  return false;
}

// The lines of the text with CR LF added: the last piece after the final CR LF is not a line.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (;;) {
    size_t end = text.find("\r\n", start);
    if (end == std::string_view::npos) {
      // Text that ends in CR LF therefore yields a last empty line: "a\r\n" gives "a" and "", and
      // an empty text gives one empty line.
      lines.push_back(text.substr(start));  // ended by the added CR LF
      return lines;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
}

// With the folder "/m/", "a.mp3" becomes "/m/a.mp3", while "C:\a.mp3" stays. An empty entry
// becomes the folder itself.
std::string Completed(std::string_view entry, std::string_view folder) {
  if (entry.find(':') != std::string_view::npos || (!entry.empty() && entry[0] == '/'))
    return std::string(entry);
  return std::string(folder) + std::string(entry);
}

}  // namespace

SongListFormat SongListFormatFor(std::string_view path, std::string_view type) {
  SongListFormat format = SongListFormat::kText;
  if (FormatNamed(type, format)) return format;
  size_t dot = path.rfind('.');
  // The cut at three characters makes "list.m3u8" count as M3U. A dot in a folder name is found as
  // well: "/a.b/list" gives "b/l", which names no format.
  std::string_view extension = dot == std::string_view::npos ? "" : path.substr(dot + 1, 3);
  if (FormatNamed(extension, format) && format != SongListFormat::kText) return format;
  return SongListFormat::kText;
}

std::string SongListFolder(std::string_view path) {
  size_t slash = path.find_last_of("\\/");
  return slash == std::string_view::npos ? "" : std::string(path.substr(0, slash + 1));
}

std::vector<std::string> ParseSongList(std::string_view bytes, SongListFormat format,
                                       std::string_view folder) {
  // Without a zero byte find returns npos, the largest size_t, and min falls back to the full
  // size.
  std::string_view text = bytes.substr(0, std::min(bytes.find('\0'), bytes.size()));
  if (format == SongListFormat::kM3u && text.find("#EXTINF:") == std::string_view::npos)
    format = SongListFormat::kM3l;
  std::vector<std::string_view> lines = Lines(text);
  std::vector<std::string> entries;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string_view line = lines[i];
    switch (format) {
      case SongListFormat::kPls: {
        // "File1=a.mp3" gives "a.mp3". The match is case-sensitive and may sit anywhere in the
        // line; each break here leaves the switch and goes on to the next line.
        size_t file = line.find("File");
        if (file == std::string_view::npos) break;
        size_t eq = line.find('=', file + 4);
        if (eq == std::string_view::npos) break;
        entries.push_back(Completed(line.substr(eq + 1), folder));
        break;
      }
      // Taking the path with ++i keeps that line from being examined as a marker itself. A marker
      // on the very last line has no successor and adds nothing.
      case SongListFormat::kM3u:
        // The line after "#EXTINF:", also when it is the empty one the added CR LF makes.
        if (line.find("#EXTINF:") != std::string_view::npos && i + 1 < lines.size())
          entries.push_back(Completed(lines[++i], folder));
        break;
      case SongListFormat::kM3l:
        if (!line.empty()) entries.push_back(Completed(line, folder));
        break;
      // Empty lines become entries here too, including the one after a final CR LF.
      case SongListFormat::kText: entries.emplace_back(line); break;
    }
  }
  return entries;
}

// An empty entry becomes an empty line, which reading as M3L drops again.
std::string FormatM3l(const std::vector<std::string>& entries, bool lineEndAfterLast) {
  std::string text;
  for (size_t i = 0; i < entries.size(); ++i) {
    text += entries[i];
    if (lineEndAfterLast || i + 1 < entries.size()) text += "\r\n";
  }
  return text;
}
