// The raw baseline of the benchmarks that move a whole 1024 x 768 surface of 32-bit pixels:
// memcpy of the same bytes, registered as BM_Memcpy in the program that includes this header.
#pragma once
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

constexpr int kSurfaceWidth = 1024;
constexpr int kSurfaceHeight = 768;
constexpr size_t kSurfaceBytes = size_t(kSurfaceWidth) * kSurfaceHeight * 4;

inline void BM_Memcpy(benchmark::State& state) {
  std::vector<char> from(kSurfaceBytes, 1), to(kSurfaceBytes, 0);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), kSurfaceBytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kSurfaceBytes));
}
BENCHMARK(BM_Memcpy);
