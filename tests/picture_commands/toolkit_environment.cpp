// The toolkit's application for the whole test program, on the offscreen platform.
#include "support/toolkit_environment.h"
