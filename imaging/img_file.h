// Picture files opened for reading.
#pragma once
#include <cstdio>
#include <memory>

struct CImgFileCloser {
  void operator()(FILE* pFile) const { std::fclose(pFile); }
};
using CImgFile = std::unique_ptr<FILE, CImgFileCloser>;

// Opens the regular file named by a player path (Windows-1252, either separator, any letter case)
// for binary reading; null when it cannot be opened or is not a regular file (a folder, a device or
// a pipe).
CImgFile OpenImageFile(const char* pszPath);
