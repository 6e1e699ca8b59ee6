// The test program's own X server: a private Xvfb started before the first test, on a free display
// number that the server chooses itself; the toolkit runs on it through xcb.
#pragma once
#include <string>
#include <vector>

// ":N" of the running server.
const std::string& TestDisplayName();
// Runs a program of the test (argument vector, no shell) against the server; its exit status.
int RunOnTestDisplay(const std::vector<std::string>& argv);
// Runs this test program again as a child on the same server; before any test, the child calls
// RunChild(what) and exits with its result, running the destructors of the end of a process.
int RunChildOnTestDisplay(const std::string& what);
// Defined by the tests that use RunChildOnTestDisplay.
int RunChild(const std::string& what);

