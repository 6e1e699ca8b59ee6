// The test program's own X server, started before the first test; the toolkit runs on it through
// xcb, so that message boxes and the clipboard are the real ones.
#include "support/x_server_environment.h"

namespace {

testing::Environment* const g_environment =
    testing::AddGlobalTestEnvironment(new CXServerEnvironment("test_system_commands_xvfb"));

}  // namespace
