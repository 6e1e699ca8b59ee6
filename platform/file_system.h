// File-system access of the player. Paths come in the player's form (Windows-1252, "\" or "/" as
// separators, any letter case); every call resolves them to the native name first.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The native (UTF-8) path of a player path: "\" becomes "/"; when the name does not exist as
// written, each component is looked up ignoring letter case; components that match nothing stay
// as written, so that new files get the name as written.
std::string ResolvePath(std::string_view path);

// A relative player path made absolute against the working directory (still a player path).
std::string AbsolutePath(std::string_view path);

bool FileExists(std::string_view path);       // a file or folder of that name exists
bool DirectoryExists(std::string_view path);  // a folder (symbolic links followed) exists

// The whole file; false when it cannot be read or is larger than maxBytes.
bool ReadFileBytes(std::string_view path, std::vector<uint8_t>& out,
                   uint64_t maxBytes = uint64_t{1} << 32);

// How a whole read of a regular file ended.
enum class FileReadStatus { kRead, kCannotOpen, kTooLarge, kShort };
// Reads a regular file whole. It is opened without blocking, so that a FIFO or a device never
// hangs the player; anything but a regular file is kCannotOpen. A file longer than maxBytes is
// not read (kTooLarge); one found shorter than its length while it is read is kShort. out holds
// the bytes only for kRead.
FileReadStatus ReadRegularFile(std::string_view path, uint64_t maxBytes, std::vector<uint8_t>& out);
FileReadStatus ReadRegularFile(std::string_view path, uint64_t maxBytes, std::string& out);

// The first bytes of a regular file, at most maxBytes, opened without blocking as above; false when
// it is not a regular file or cannot be read.
bool ReadRegularFileStart(std::string_view path, size_t maxBytes, std::vector<uint8_t>& out);

// Creates or replaces a regular file with exactly these bytes. A symbolic link at the name is not
// followed (the write fails instead). A file that cannot be written whole is removed again.
bool WriteFileBytes(std::string_view path, const uint8_t* data, size_t size);

// Removes a file, or the symbolic link itself, never what a link points to.
bool DeleteFile(std::string_view path);

// One entry of a folder; links are followed (a folder behind a link is a folder).
struct DirectoryEntry {
  std::string name;  // Windows-1252
  bool isDirectory = false;
  uint64_t device = 0;
  uint64_t inode = 0;
};
// The entries of a folder but "." and "..", by name ascending ignoring letter case, as NTFS lists
// them; links that lead nowhere are left out. False when the folder cannot be read.
bool ListDirectory(std::string_view path, std::vector<DirectoryEntry>& entries);
// Device and inode of a file or folder (links followed), which name it whatever the path.
bool FileIdentity(std::string_view path, uint64_t& device, uint64_t& inode);
