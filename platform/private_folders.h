// The player's private folders: "<Temp>" and "<Embedded>", never shared with other users.
#pragma once
#include <string>

// Creates the folder with mode 0700 when it is missing and checks that it is a real folder (not a
// symbolic link) owned by this user and closed to everyone else. A folder of this user with a wider
// mode is narrowed to 0700. On failure `error` says why.
bool EnsurePrivateFolder(const std::string& nativePath, std::string& error);

// The two folders come back as player paths (Windows-1252).

// "<Temp>": $TMPDIR when it is set, otherwise "qelplayer-<uid>" in the system's temporary folder
// (created and checked). No trailing "/". Empty, with `error` set, when it cannot be made safe.
std::string PrivateTempFolder(std::string& error);

// "<Embedded>": "<Temp>/QELPlayer", created and checked. Empty, with `error` set, on failure.
std::string EmbeddedFolder(std::string& error);
