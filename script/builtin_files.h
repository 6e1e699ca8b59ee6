// The text files that script built-ins read and write: bytes, lines ending in CR LF. Paths are
// the player's (Windows-1252, either separator, any letter case). A regular file of the user that
// is rewritten is written whole to a temporary file in its folder first and then renamed over it,
// so that a failure leaves the old file as it was; anything else is written where it is, when it
// can be opened for writing. Only regular files are read.
#pragma once
#include <string>

// 1 plus the number of CR LF pairs; 0 when the file cannot be read.
int CountFileLines(const std::string& path);

enum class FileWriteResult { written, cannotCreate, cannotOpen };

// Replaces the file by text, or appends text (after a CR LF when newLine is set and the file
// is not empty).
FileWriteResult WriteTextToFile(const std::string& path, const std::string& text, bool append,
                                bool newLine);
// Puts text before line n (counted from 1), or in place of line n's characters when replace is
// set; a line that does not exist leaves the file as it was. tempPath names the temporary file.
FileWriteResult WriteTextAsLine(const std::string& path, const std::string& text, double line,
                                bool replace, std::string& tempPath);
// Lines first ... first + count - 1 joined by CR LF; count -1 reads to the end.
std::string ReadFileLines(const std::string& path, int first, int count);
