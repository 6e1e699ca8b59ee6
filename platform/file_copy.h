// Copying one file over another, as the file-copy service of scripts does it, without its risks.
#pragma once
#include <string_view>

// Copies a regular file to destination, replacing a file that is there. The copy is written to a
// temporary file in the destination's folder and renamed over the destination only once it is
// whole, so a failed copy leaves the old file as it was. False, with nothing changed, when the
// source is not a readable regular file (a FIFO or device never blocks), when the destination is
// the source itself (same device and inode, which a plain copy would empty), a symbolic link (never
// written through) or a folder, or when the folder cannot take the copy.
bool CopyFileReplacing(std::string_view source, std::string_view destination);
