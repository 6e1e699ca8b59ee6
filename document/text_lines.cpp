/*
 * Scans the text once from the front, cutting off line after line and then pushing the rest, so
 * even an empty text gives one line.
 */
#include "document/text_lines.h"

std::vector<std::string> SplitTextLines(const std::string& text, bool backslashN) {
  std::vector<std::string> lines;
  size_t pos = 0;
  for (;;) {
    const size_t lf = text.find('\n', pos);
    if (lf != std::string::npos) {
      size_t end = lf;
      if (end > pos && text[end - 1] == '\r') --end;
      lines.push_back(text.substr(pos, end - pos));
      pos = lf + 1;
      continue;
    }
    // With backslashN, a\nb followed by a line feed and c\nd gives three lines: a\nb, c and d.
    const size_t escape = backslashN ? text.find("\\n", pos) : std::string::npos;
    if (escape == std::string::npos) break;
    lines.push_back(text.substr(pos, escape - pos));
    pos = escape + 2;
  }
  lines.push_back(text.substr(pos));
  return lines;
}
