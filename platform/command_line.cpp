#include "platform/command_line.h"

std::string BuildWindowsCommandLine(const std::vector<std::string>& args) {
  std::string line;
  for (const std::string& arg : args) {
    if (arg.empty()) continue;
    if (!line.empty()) line += ' ';
    bool quoted = arg.find_first_of(" \t") != std::string::npos;
    if (quoted) line += '"';
    for (char c : arg) {
      line += c;
      if (c == '"') line += '"';
    }
    if (quoted) line += '"';
  }
  return line;
}
