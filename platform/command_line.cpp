/*
 * Converts between an argument list and one command line, quoting on the way in and undoing it on
 * the way out.
 */
#include "platform/command_line.h"

std::string BuildWindowsCommandLine(const std::vector<std::string>& args) {
  std::string line;
  for (const std::string& arg : args) {
    if (arg.empty()) continue;
    if (!line.empty()) line += ' ';
    bool quoted = arg.find_first_of(" \t") != std::string::npos;
    if (quoted) line += '"';
    // The arguments a b and x"y become "a b" x""y.
    for (char c : arg) {
      line += c;
      if (c == '"') line += '"';
    }
    if (quoted) line += '"';
  }
  return line;
}

std::vector<std::string> SplitWindowsCommandLine(const std::string& text, size_t maxArgs, size_t maxLength) {
  std::vector<std::string> args;
  auto add = [&](const std::string& arg) {
    if (args.size() < maxArgs) args.push_back(arg);
  };
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  const char* p = text.c_str();
  while (blank(*p)) ++p;
  std::string arg;
  bool quoted = false;
  for (; *p; ++p) {
    // The inner loop stops on the last blank of a run, as the outer loop's own step moves past it.
    if (!quoted && blank(*p)) {
      add(arg);
      arg.clear();
      while (blank(p[1])) ++p;
      continue;
    }
    if (*p == '"') {
      if (p[1] == '"') {
        arg += '"';
        ++p;
      } else {
        quoted = !quoted;
      }
    } else {
      arg += *p;
    }
    // With maxLength 3, abcdef yields abc and the rest of the line is ignored.
    if (arg.size() == maxLength) {
      add(arg);
      return args;
    }
  }
  if (!arg.empty()) add(arg);
  return args;
}
