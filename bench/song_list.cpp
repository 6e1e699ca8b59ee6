// Song lists: reading a list file of the largest size against reading its bytes and counting its
// lines (target: at most 2 times), and scanning a tree of 10,000 files against a plain recursive
// walk of it (target: at most 4 times).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "player/player_dlg.h"
#include "support/standalone_copy.h"

namespace fs = std::filesystem;

namespace {

// One byte below 1 MiB (2^20 - 1). The fixture writes exactly this many bytes, and both list
// benchmarks report their throughput from it.
constexpr size_t kListBytes = 1048575;
constexpr int kFolders = 100;
constexpr int kFilesPerFolder = 100;

// folder must stay the first member: list and tree are initialised from it, and members are
// initialised in the order of their declaration.
struct Fixture {
  CTestFolder folder;
  std::string list = folder.File("big.m3u");
  std::string tree = folder.File("tree");

  Fixture() {
    std::string text;
    // The loop ends only after an append has reached the size, so text can overshoot by part of an
    // entry. The resize below cuts it to the exact size, which can leave the last entry broken off
    // mid-line.
    for (int i = 0; text.size() < kListBytes; ++i)
      text += "#EXTINF:123,Title " + std::to_string(i) + "\r\nsongs\\song" + std::to_string(i) + ".mp3\r\n";
    text.resize(kListBytes);
    // The stream is a temporary: it is flushed and closed at the end of this statement, before a
    // benchmark opens the file.
    std::ofstream(list, std::ios::binary) << text;
    for (int f = 0; f < kFolders; ++f) {
      const std::string sub = tree + "/album" + std::to_string(f);
      fs::create_directories(sub);
      // Opening the stream is enough to create an empty file; the scans are checked by the number
      // of files.
      for (int i = 0; i < kFilesPerFolder; ++i) std::ofstream(sub + "/track" + std::to_string(i) + ".mp3");
    }
  }
};

// Built on the first call and then shared by the benchmarks of this group. Each calls it before
// its timed loop, so making the files is not measured.
const Fixture& Data() {
  static Fixture f;
  return f;
}

void BM_ReadListAndCountLines(benchmark::State& state) {
  const Fixture& f = Data();
  for (auto _ : state) {
    std::ifstream in(f.list, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t lines = 0;
    // The search resumes 2 bytes on, past the pair just found; a last line without its line end is
    // not counted.
    for (size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at + 2)) ++lines;
    benchmark::DoNotOptimize(lines);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kListBytes));
}
BENCHMARK(BM_ReadListAndCountLines)->Unit(benchmark::kMillisecond);

void BM_LoadSongList(benchmark::State& state) {
  const Fixture& f = Data();
  CPlayerDlg dlg;
  for (auto _ : state) {
    dlg.LoadSongList(f.list, "");
    if (dlg.m_songList.empty()) state.SkipWithError("no entries");
    benchmark::DoNotOptimize(dlg.m_songList.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kListBytes));
}
BENCHMARK(BM_LoadSongList)->Unit(benchmark::kMillisecond);

void BM_RecursiveWalk(benchmark::State& state) {
  const Fixture& f = Data();
  for (auto _ : state) {
    size_t files = 0;
    // The iterator also yields the album folders themselves, so only regular files may add to the
    // count.
    for (const auto& entry : fs::recursive_directory_iterator(f.tree))
      files += entry.is_regular_file() && entry.path().extension() == ".mp3";
    if (files != size_t{kFolders} * kFilesPerFolder) state.SkipWithError("files missing");
  }
}
BENCHMARK(BM_RecursiveWalk)->Unit(benchmark::kMillisecond);

void BM_AddFolderToSongList(benchmark::State& state) {
  const Fixture& f = Data();
  CPlayerDlg dlg;
  for (auto _ : state) {
    // Emptied on every pass, so that the check below sees the entries of one scan: 100 x 100 =
    // 10,000.
    dlg.m_songList.clear();
    dlg.AddFolderToSongList(f.tree, "mp3");
    if (dlg.m_songList.size() != size_t{kFolders} * kFilesPerFolder) state.SkipWithError("files missing");
  }
}
BENCHMARK(BM_AddFolderToSongList)->Unit(benchmark::kMillisecond);

}  // namespace
