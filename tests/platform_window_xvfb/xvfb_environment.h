// The test program's own X server: a private Xvfb started before the first test, on a free display
// number that the server chooses itself; the toolkit runs on it through xcb.
#pragma once
#include <string>
#include <vector>

class CWnd;

// ":N" of the running server.
const std::string& TestDisplayName();
// Runs a program of the test (argument vector, no shell) against the server; its exit status.
int RunOnTestDisplay(const std::vector<std::string>& argv);
// Shows the window and waits until the server has mapped it.
void ShowAndWaitForExposure(CWnd& wnd);
