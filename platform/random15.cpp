/*
 * Steps a 32-bit linear congruential state, shared by the process, and returns its bits 16 to 30.
 */
#include "platform/random15.h"

#include <atomic>
#include <ctime>

namespace {
uint32_t g_state = 1;
std::atomic<bool> g_seeded{false};
}  // namespace

int Random15() {
  g_state = g_state * 214013u + 2531011u;
  // From state 1 the next state is 2745024, which gives 41.
  return static_cast<int>((g_state >> 16) & 0x7FFF);
}

void SeedRandom15(uint32_t seed) { g_state = seed; }

void SeedRandom15FromTimeOnce() {
  if (!g_seeded.exchange(true)) g_state = static_cast<uint32_t>(std::time(nullptr));
}

