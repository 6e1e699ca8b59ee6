/*
 * Builds a complete WAV file in memory, a 44-byte header followed by one unsigned byte per sample.
 */
#include "support/wave_writer.h"

#include <string>

#include "support/archive_writer.h"

std::vector<uint8_t> WriteTestWave(int milliseconds) {
  const uint32_t samples = 8000u * static_cast<uint32_t>(milliseconds) / 1000u;
  std::vector<uint8_t> out = {'R', 'I', 'F', 'F'};
  // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36.
  AppendU32(out, 36 + samples);
  for (char c : std::string("WAVEfmt ")) out.push_back(static_cast<uint8_t>(c));
  AppendU32(out, 16);
  out.insert(out.end(), {1, 0, 1, 0});  // PCM, one channel
  AppendU32(out, 8000);
  AppendU32(out, 8000);
  out.insert(out.end(), {1, 0, 8, 0});  // block align 1, 8 bits
  for (char c : std::string("data")) out.push_back(static_cast<uint8_t>(c));
  AppendU32(out, samples);
  // Ten samples at 108, then ten at 148: a 20-sample period, 400 Hz.
  for (uint32_t i = 0; i < samples; ++i) out.push_back(static_cast<uint8_t>(128 + ((i / 10) % 2 ? 20 : -20)));
  return out;
}
