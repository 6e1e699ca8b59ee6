// One toolkit application for every test of this program.
#include "support/toolkit_environment.h"
