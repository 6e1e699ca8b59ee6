// The classic 15-bit pseudo-random generator that the scripts' arithmetic expects (0 ... 32767).
#pragma once
#include <cstdint>

int Random15();                      // next value, 0 ... 0x7FFF
void SeedRandom15(uint32_t seed);    // fixed seed, for tests and replays
void SeedRandom15FromTimeOnce();     // the first call per process seeds from the clock; later calls do nothing

