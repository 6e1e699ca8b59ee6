// The test program's own X server, on which this program's toolkit runs and the players it starts
// show their windows.
#include "support/x_server_environment.h"

namespace {

testing::Environment* const g_environment =
    testing::AddGlobalTestEnvironment(new CXServerEnvironment("test_program_commands_xvfb"));

}  // namespace
