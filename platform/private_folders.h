// The player's private folders: "<Temp>" and "<Embedded>", never shared with other users.
#pragma once
#include <string>

// Creates the folder with mode 0700 when it is missing and checks that it is a real folder (not a
// symbolic link) owned by this user and closed to everyone else. A folder of this user with a wider
// mode is narrowed to 0700. On failure `error` says why.
bool EnsurePrivateFolder(const std::string& nativePath, std::string& error);
// The same, keeping the folder open: its descriptor (close it), or -1 on failure. What is checked
// is what the descriptor names, whatever later happens to the path.
int OpenPrivateFolder(const std::string& nativePath, std::string& error);

// The two folders come back as player paths (Windows-1252).

// "<Temp>": $TMPDIR when it is set and names a folder of this user that others cannot write to
// (unless it is sticky), otherwise "qelplayer-<uid>" in the system's temporary folder (created and
// checked). No trailing "/". Empty, with `error` set, when it cannot be made safe.
std::string PrivateTempFolder(std::string& error);

// "<Embedded>": "<Temp>/QELPlayer", created and checked. Empty, with `error` set, on failure.
std::string EmbeddedFolder(std::string& error);

// Files of a folder held open by its descriptor; the name is one component (Windows-1252), and no
// symbolic link at it is followed.
// A regular file created or emptied for writing (never blocking on a FIFO or device at the name):
// its descriptor, or -1 with errno set.
int CreateFileInFolder(int folder, const std::string& name);
bool DeleteFileInFolder(int folder, const std::string& name);
