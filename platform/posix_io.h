// Whole reads and writes on file descriptors, retried across signals and short transfers.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Writes every byte; false on an error.
bool WriteFully(int fd, const void* data, size_t size);

// Reads up to `size` bytes, fewer only at the end of the file; -1 on an error.
long long ReadFully(int fd, void* data, size_t size);

// Opens a regular file for reading. Opened non-blocking, so that a FIFO or a device at the name
// never hangs the caller; those give -1 with errno EINVAL, as if they could not be read.
int OpenRegularFileForReading(const char* native);

// Appends the rest of the file to `out`; false on an error or when more than maxBytes would be read.
bool ReadToEnd(int fd, std::string& out, size_t maxBytes);
