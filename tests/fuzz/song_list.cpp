// Song-list files of every format from the same bytes, the entries written back as M3L and read
// again; the bytes also as a list's path with its type.
#include <string_view>

#include "player/song_list_file.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  SongListFormatFor(bytes, bytes.substr(0, 3));
  SongListFolder(bytes);
  for (SongListFormat format : {SongListFormat::kPls, SongListFormat::kM3u, SongListFormat::kM3l, SongListFormat::kText}) {
    const std::vector<std::string> entries = ParseSongList(bytes, format, "/home/ann/songs/");
    ParseSongList(FormatM3l(entries, format == SongListFormat::kPls), SongListFormat::kM3l, "");
  }
  return 0;
}
