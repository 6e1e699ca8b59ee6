// WAV fixtures: a quiet square tone, 8000 Hz, 8 bits, mono.
#pragma once
#include <cstdint>
#include <vector>

std::vector<uint8_t> WriteTestWave(int milliseconds);
