// The test program's own X server, on which this program's toolkit runs (xcb) and the players it
// starts show their windows.
#pragma once
#include <string>
#include <vector>

class CXvfbServer;

CXvfbServer& TestServer();
// The environment of a player started by a test: the server, and the test folder as its temporary
// folder, profile folder and message log.
std::vector<std::string> PlayerEnvironment(const std::string& folder);
