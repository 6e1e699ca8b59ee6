// Whole reads and writes on file descriptors, retried across signals and short transfers.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Writes every byte; false on an error.
bool WriteFully(int fd, const void* data, size_t size);

// Reads up to `size` bytes, fewer only at the end of the file; -1 on an error.
long long ReadFully(int fd, void* data, size_t size);

// Appends the rest of the file to `out`; false on an error or when more than maxBytes would be read.
bool ReadToEnd(int fd, std::string& out, size_t maxBytes);
