/*
 * Reads the screen from Qt and the memory from /proc/meminfo, anew at each call. The screen
 * functions share PrimaryScreen and answer zero when it finds none. GetMemoryStatus only fetches
 * the text; ParseMemoryStatus does the work on a plain string, with one FindKibibytes search for
 * each line it needs.
 */
#include "platform/system_info.h"

#include <QGuiApplication>
#include <QScreen>
#include <fstream>
#include <sstream>

namespace {

// qGuiApp is null until the application object exists.
QScreen* PrimaryScreen() { return qGuiApp ? QGuiApplication::primaryScreen() : nullptr; }

// "Name:  <number> kB" in kibibytes; false when the line is missing.
bool FindKibibytes(const std::string& text, const std::string& name, uint64_t& bytes) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    // The colon is part of the match, so a longer name that starts the same is passed over.
    if (line.rfind(name + ":", 0) != 0) continue;
    std::istringstream fields(line.substr(name.size() + 1));
    uint64_t kib = 0;
    if (!(fields >> kib)) return false;
    // 16318456 kB gives 16,710,098,944 bytes.
    bytes = kib * 1024;
    return true;
  }
  return false;
}

}  // namespace

SIZE GetScreenSize() {
  QScreen* screen = PrimaryScreen();
  if (!screen) return {};
  return {screen->geometry().width(), screen->geometry().height()};
}

SIZE GetWorkAreaSize() {
  QScreen* screen = PrimaryScreen();
  if (!screen) return {};
  // An empty work area falls back to the whole screen.
  const QRect area = screen->availableGeometry().isEmpty() ? screen->geometry() : screen->availableGeometry();
  return {area.width(), area.height()};
}

int GetScreenBitsPerPixel() {
  QScreen* screen = PrimaryScreen();
  if (!screen) return 0;
  const int depth = screen->depth();
  return depth == 24 ? 32 : depth;
}

bool ParseMemoryStatus(const std::string& meminfo, uint64_t& totalBytes, uint64_t& availableBytes) {
  uint64_t total = 0, available = 0;
  if (!FindKibibytes(meminfo, "MemTotal", total)) return false;
  // Kernels before 3.14 have no estimate of their own: free memory stands in.
  if (!FindKibibytes(meminfo, "MemAvailable", available) && !FindKibibytes(meminfo, "MemFree", available))
    return false;
  // Written only when both values were found, so on failure the caller's values stay as they were.
  totalBytes = total;
  availableBytes = available;
  return true;
}

void GetMemoryStatus(uint64_t& totalBytes, uint64_t& availableBytes) {
  // These zeros are the answer when the file cannot be opened: the text is then empty and the
  // parse fails without touching them.
  totalBytes = availableBytes = 0;
  std::ifstream file("/proc/meminfo");
  std::stringstream text;
  text << file.rdbuf();
  ParseMemoryStatus(text.str(), totalBytes, availableBytes);
}
