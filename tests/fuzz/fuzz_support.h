// What the fuzz targets share: a quiet player (message boxes go to no one) and the toolkit's
// application for the readers that need it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Sends message boxes to /dev/null; call from LLVMFuzzerInitialize.
void QuietMessages();
// The toolkit's application on the offscreen platform, made once.
void StartToolkit();
// A private scratch file for readers that take a path; the same name on every call.
std::string ScratchFile(const char* name);
// Writes the bytes to the path; false on failure.
bool WriteScratch(const std::string& path, const uint8_t* data, size_t size);
