// The folders that stand for the Windows ones behind the path macros "<CD>", "<Windows>" and
// "<System>".
#pragma once
#include <string>

// "<Windows>": shared data of the system (fonts, sounds, icons); "<System>": its libraries.
constexpr char kWindowsFolder[] = "/usr/share";
constexpr char kSystemFolder[] = "/usr/lib";

// "<CD>": the mount point of the first mounted optical medium in a mount table of the form of
// /proc/self/mounts (device, mount point with octal escapes, type, ...); "" when there is none.
std::string FindOpticalMountPoint(const std::string& mountTable);
// The same for this system's mount table.
std::string FirstOpticalMountPoint();
