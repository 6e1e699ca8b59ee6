// The desktop's default web browser: the stand-in for the program registered for ".htm" files.
#pragma once
#include <string>

// The Exec value of the default browser's desktop entry (xdg-settings' "default-web-browser",
// looked up in the applications folders of the XDG data folders), as written; "" when there is
// none.
std::string DefaultBrowserExec();
