// SIGTERM, SIGINT and SIGHUP as a request to end the program, delivered on the user-interface
// thread in whatever loop runs there, so that the program can end the way it ends on request.
// A second signal that arrives before the first has been delivered (the user-interface thread
// is stuck) ends the process at once with that signal's default action.
#pragma once
#include <functional>

// Replaces an earlier handler. Needs the toolkit's application.
bool InstallTerminationRequestHandler(std::function<void(int signalNumber)> handler);
// The three signals get their default action again.
void RemoveTerminationRequestHandler();
