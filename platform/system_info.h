// What the script host tells scripts of the system: the screen, its work area and colour depth, the
// system's version and its memory, in the terms Windows gives them.
#pragma once
#include <cstdint>
#include <string>

#include "platform/win_types.h"

// The primary screen in pixels; (0, 0) without a screen.
SIZE GetScreenSize();
// The window manager's work area of that screen (the screen without panels), else the screen.
SIZE GetWorkAreaSize();
// Bits per pixel: a 24-bit display reports 32, as Windows reports true colour.
int GetScreenBitsPerPixel();

// The player answers as the NT family, version 5.01, build 2600.
constexpr bool kIsWindowsNtFamily = true;
constexpr int kWindowsMajorVersion = 5;
constexpr int kWindowsMinorVersion = 1;
constexpr int kWindowsBuildNumber = 2600;

// Total and available physical memory in bytes from a text of the form of /proc/meminfo
// ("MemTotal:  16318456 kB"); false when either line is missing.
bool ParseMemoryStatus(const std::string& meminfo, uint64_t& totalBytes, uint64_t& availableBytes);
// The same for this system; 0 and 0 when it cannot be read.
void GetMemoryStatus(uint64_t& totalBytes, uint64_t& availableBytes);
