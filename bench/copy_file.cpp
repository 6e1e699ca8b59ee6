// Copying a 50 MB file as SysCommand "copyfile" does (a temporary file beside the destination,
// renamed over it) against a plain read and write copy onto the destination (target: at most 1.3
// times).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/file_copy.h"
#include "platform/posix_io.h"
#include "support/standalone_copy.h"

namespace {

// Times two ways of copying one source file onto one destination path. Both benchmarks get their
// paths from a shared fixture before their loops start, so making and writing the source is never
// part of a timed pass. Each pass copies the whole file again, and both report the same bytes per
// pass, which makes their rates directly comparable.
constexpr size_t kFileBytes = size_t{50} << 20;
constexpr size_t kChunkBytes = size_t{1} << 20;

// The folder has to stay declared before the paths: members are initialised in declaration order,
// and both paths are asked of it.
struct Fixture {
  CTestFolder folder;
  std::string source = folder.File("source.bin");
  std::string destination = folder.File("destination.bin");

  Fixture() {
    std::vector<uint8_t> bytes(kFileBytes);
    // The shift adds 1 for each 4096 bytes, so neighbouring 4 KB blocks differ: byte 0 is 0, while
    // byte 4096 is 1.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 31 + (i >> 12));
    WriteTestFile(source, bytes);
  }
};

const Fixture& Data() {
  static Fixture f;
  return f;
}

void BM_PlainReadWriteCopy(benchmark::State& state) {
  const Fixture& f = Data();
  std::vector<char> buffer(kChunkBytes);
  for (auto _ : state) {
    const int from = ::open(f.source.c_str(), O_RDONLY | O_CLOEXEC);
    const int to = ::open(f.destination.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // With 1 MiB chunks the 50 MiB file takes 50 full reads, and the next one returns 0 and ends
    // the loop.
    for (long long n; (n = ReadFully(from, buffer.data(), buffer.size())) > 0;)
      WriteFully(to, buffer.data(), static_cast<size_t>(n));
    ::close(to);
    ::close(from);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFileBytes));
}
BENCHMARK(BM_PlainReadWriteCopy)->Unit(benchmark::kMillisecond);

void BM_CopyFileReplacing(benchmark::State& state) {
  const Fixture& f = Data();
  for (auto _ : state) {
    if (!CopyFileReplacing(f.source, f.destination)) state.SkipWithError("copy failed");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFileBytes));
}
BENCHMARK(BM_CopyFileReplacing)->Unit(benchmark::kMillisecond);

}  // namespace
