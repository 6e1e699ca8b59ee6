// Waiting for what another process does: a condition polled until it holds or the time is up, and
// the text of a file that may not exist yet.
#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "support/standalone_copy.h"

// True as soon as the condition holds, false when it still does not after timeoutMs.
inline bool Eventually(const std::function<bool()>& condition, int timeoutMs = 10000) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (std::chrono::steady_clock::now() < end) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return condition();
}

// The file's bytes as text; "" while it does not exist.
inline std::string FileText(const std::string& path) {
  std::vector<uint8_t> bytes = std::filesystem::exists(path) ? ReadTestFile(path) : std::vector<uint8_t>{};
  return std::string(bytes.begin(), bytes.end());
}
